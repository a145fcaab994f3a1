/*
 * Shows a modal Qt message box and turns the button pressed into an Answer. The button set and
 * icon are first mapped to Qt's values, then the box runs, and the clicked button is looked up in
 * the same table that gave the buttons their names. The confirmation and the two file error boxes
 * go through the same function, so they share its naming and its closing rules.
 */
#include "platform/ui/messagebox.h"

#include "platform/safewrite.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>

namespace platform::ui {

namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct NamedButton {
    QMessageBox::StandardButton button;
    const char* name;
    Answer answer;
};

// Needs a row for each button standardButtons() can ask for: one without a row would get no name,
// and its click would be answered as if the box had been closed.
const NamedButton kNamedButtons[] = {
    {QMessageBox::Ok, "OK", Answer::Ok},
    {QMessageBox::Yes, "Yes", Answer::Yes},
    {QMessageBox::No, "No", Answer::No},
    {QMessageBox::Cancel, "Cancel", Answer::Cancel},
};

} // namespace

Answer messageBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons,
                  Icon icon)
{
    QMessageBox box(boxIcon(icon), title, text, standardButtons(buttons), parent);
    // box.button() gives null for a button this box lacks, so a Yes/No box names just those two.
    for (const NamedButton& named : kNamedButtons)
        if (QAbstractButton* b = box.button(named.button))
            b->setObjectName(QString::fromLatin1(named.name));
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    // The null check matters: with no button clicked, null would equal the first button the box
    // lacks, and a Yes/No box would answer Ok.
    for (const NamedButton& named : kNamedButtons)
        if (clicked && clicked == box.button(named.button))
            return named.answer;
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

Answer confirm(QWidget* parent, const QString& text, Buttons buttons)
{
    return messageBox(parent, text, QStringLiteral("Confirmation"), buttons, Icon::Question);
}

void showCannotCreate(QWidget* parent, const QString& path, const QString& reason)
{
    messageBox(parent, cannotCreateFileText(QDir::toNativeSeparators(path), reason), QStringLiteral("Error"),
               Buttons::Ok, Icon::Error);
}

void showCannotOpen(QWidget* parent, const QString& path, const QString& reason)
{
    messageBox(parent, QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason),
               QStringLiteral("Error"), Buttons::Ok, Icon::Error);
}

} // namespace platform::ui
