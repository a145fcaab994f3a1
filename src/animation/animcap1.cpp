/*
 * Sets up a bare window whose one child, a hidden list box, is given the window as its parent.
 */
#include "animation/animcap1.h"

#include "platform/linelistbox.h"

TAnimCap1::TAnimCap1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AnimCap1"));
    setWindowTitle(QStringLiteral("Animation Manager"));
    resize(760, 560);
    ListBox2 = new platform::LineListBox(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
}
