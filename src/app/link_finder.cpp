/*
 * Shows a fixed-size notice in the top right corner of the screen and reports the user's choice as
 * the dialog result. The constructor builds the text, a hidden clip player and two buttons,
 * showEvent places the window and starts the clip, and done stops it. Both buttons go through
 * accept or reject, which end in done, so the clip is closed whichever is pressed.
 */
#include "app/link_finder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/clipplayer.h"
#include "platform/programfolder.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

LinkFinder::LinkFinder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("linkFinder"));
    setWindowTitle(QStringLiteral("Finding Link. Press OK to begin..."));
    auto* column = new QVBoxLayout(this);
    for (const char* line : {"About to launch your default browser.",
                             "If your browser is not currently active, it could take a while to load",
                             "If you are using a web browser, you may want to launch it yourself ",
                             "first, as it can sometimes take an unusually long time to load via link",
                             "If your browser is currently active, you may need to press \"Refresh\"."})
    {
        auto* label = new QLabel(QString::fromLatin1(line), this);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    globeAnimation = named(new platform::ClipPlayer(this), "globeAnimation");
    globeAnimation->hide();
    // The stretch of 1 gives the clip the height left over by the labels and buttons.
    column->addWidget(globeAnimation, 1);
    auto* buttons = new QHBoxLayout;
    okButton = named(new QPushButton(QStringLiteral("Press OK to begin"), this), "okButton");
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton");
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(381, 238);
}

void LinkFinder::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not move the window or reopen the clip.
    if (event->spontaneous())
        return;
    // A frame 390 wide on a screen 1920 wide gets x = 1530, so its right edge meets the screen's.
    move(platform::screenSize().width() - frameGeometry().width(), 0);
    for (int i = 0; i < 501; ++i)
        platform::ui::letRun();
    // When the clip cannot be opened the player stays hidden, and the text and buttons work
    // without it.
    if (globeAnimation->open(platform::programFolder() + QStringLiteral("bin/globe.avi"))) {
        globeAnimation->show();
        globeAnimation->play();
    }
}

void LinkFinder::done(int result)
{
    globeAnimation->close();
    globeAnimation->hide();
    QDialog::done(result);
}
