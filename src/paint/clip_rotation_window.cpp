/*
 * Gives a plain window its object name, title and starting size.
 */
#include "paint/clip_rotation_window.h"

ClipRotationWindow::ClipRotationWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clipRotation"));
    setWindowTitle(QStringLiteral("Rotate image"));
    resize(320, 240);
}
