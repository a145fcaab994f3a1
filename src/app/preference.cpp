/*
 * Builds the Preferences window and keeps the main window's Timer2 in step with the low-colour
 * box. The main window reads the other settings straight from the controls at its first show, so
 * the defaults set here decide that start unless something changes them before.
 */
#include "app/preference.h"

#include <QCheckBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/pbook1.h"
#include "app/windows.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"

namespace {

// Adds the box to the parent's layout, so the parent must already have one.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    parent->layout()->addWidget(box);
    return box;
}

} // namespace

Tpreference::Tpreference(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preference"));
    setWindowTitle(QStringLiteral("Preferences"));
    resize(520, 560);
    // Has to come before the first checkBox call, which adds to this layout.
    new QVBoxLayout(this);
    chklowres = checkBox(this, "chklowres", QStringLiteral("Resolutions less than True Color"), false);
    chktexthint = checkBox(this, "chktexthint",
                           QStringLiteral("Show Text Editor Hint Page on program start"), true);
    Checkcowboy = checkBox(this, "Checkcowboy", QStringLiteral("Show cowboy animation at startup"), true);
    Chkhtmlhint = checkBox(this, "Chkhtmlhint",
                           QStringLiteral("Show Text Hint Page in HTML Editor Start"), true);
    // The order of the captions must agree with the Theme constants, because the item index is
    // compared with them directly.
    RadioGroup2 = new platform::RadioGroup(
        QStringLiteral("Desktop"),
        {QStringLiteral("Classic"), QStringLiteral("XP Style"), QStringLiteral("Standard")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setItemIndex(ThemeXp);
    layout()->addWidget(RadioGroup2);

    platform::centreOnScreen(this);
    followLowColour();
}

void Tpreference::followLowColour()
{
    // This also runs from the constructor, when the main window may not exist yet; the timer is
    // then left alone.
    if (!Pbook1)
        return;
    if (chklowres->isChecked())
        Pbook1->Timer2->start();
    else
        Pbook1->Timer2->stop();
}
