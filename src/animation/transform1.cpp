#include "animation/transform1.h"

TTransform1::TTransform1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Transform1"));
    setWindowTitle(QStringLiteral("Segmorph: Add Frames Between Two Segments"));
    resize(760, 560);
}
