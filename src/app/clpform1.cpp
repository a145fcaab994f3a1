/*
 * Builds a bare notice window around one centred, word-wrapped label, which stays empty until a
 * caller sets its text through the public pointer.
 */
#include "app/clpform1.h"

#include <QLabel>
#include <QVBoxLayout>

Tclpform1::Tclpform1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clpform1"));
    setWindowTitle(QStringLiteral("Clipboard unavailable"));
    resize(360, 160);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
}
