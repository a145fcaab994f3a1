// The four user utilities: their links, their button pictures and the reset
// of both.
#include "app/preferences_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include "app/linkholder.h"
#include "app/information_dialog.h"
#include "app/main_frame.h"
#include "app/utilityicon.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/picturereader.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

namespace {

QString binFile(const QString& name)
{
    return platform::programFolder() + QStringLiteral("bin/") + name;
}

// One glyph, read from the file itself so the button shows what was stored.
void showGlyph(QToolButton* button, const QString& file)
{
    button->setIcon(QIcon(QPixmap::fromImage(platform::readBmp(file))));
}

} // namespace

// Utility 3 has bin/link3.txt. The number is used as given, so the caller has to keep it within 1
// to 4.
QString PreferencesWindow::linkFile(int utility)
{
    return binFile(QStringLiteral("link%1.txt").arg(utility));
}

QString PreferencesWindow::iconFile(int utility)
{
    return binFile(QStringLiteral("but%1.bmp").arg(utility));
}

QString PreferencesWindow::defaultIconFile(int utility)
{
    return binFile(QStringLiteral("userdefined%1.bmp").arg(utility));
}

// Only "Clear all links" and a chosen picture write the icon file, so a fresh
// program folder has none and its buttons show the shipped default tiles.
QString PreferencesWindow::tileFile(int utility)
{
    // The default's path is returned without a check, so a caller that needs the file to be there
    // must look for it, as loadUtilities does.
    return platform::localPathExists(iconFile(utility)) ? iconFile(utility) : defaultIconFile(utility);
}

// Goes over the utilities twice, because link and picture do not depend on each other: a utility
// with no link file still gets its button picture. Files and the frame count from 1, the arrays
// from 0, hence k - 1.
void PreferencesWindow::loadUtilities()
{
    for (int k = 1; k <= 4; ++k)
        if (platform::localPathExists(linkFile(k))) {
            frame_.enableUtilityItem(k);
            utilityLinks()[k - 1]->loadFromFile(linkFile(k));
        }
    for (int k = 1; k <= 4; ++k) {
        if (!platform::localPathExists(tileFile(k)))
            continue;
        const QImage icon = platform::readBmp(tileFile(k));
        // A picture that is missing or cannot be read leaves that button as it was, and the loop
        // goes on to the next utility.
        if (icon.isNull())
            continue;
        iconImage->setBitmap(icon);
        iconButtons()[k - 1]->setIcon(QIcon(QPixmap::fromImage(icon)));
    }
}

// Makes the chosen picture the utility's stored icon: it is read, passed through utilityIcon and
// written to iconFile, and the button is then drawn from that file. Cancelling, or a picture that
// cannot be read, ends the method before the write, so the button keeps its picture.
void PreferencesWindow::chooseUtilityIcon(int utility)
{
    linkMade()[utility - 1]->setChecked(true);
    const QString file = platform::ui::getOpenFileName(
        this, QString(), QString(),
        QStringLiteral("All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|"
                       "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf"));
    if (file.isEmpty())
        return;
    const platform::PictureFile picture = platform::readPicture(file);
    if (!picture.ok() || picture.bitmap.isNull()) {
        platform::ui::messageBox(this, picture.result.message, QStringLiteral("Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    // The hidden holder gets the picture as chosen, while the file gets what utilityIcon makes of
    // it.
    iconImage->setBitmap(picture.bitmap);
    if (!platform::writeBmp(utilityIcon(picture.bitmap), iconFile(utility))) {
        platform::ui::messageBox(this, QStringLiteral("Unable to save bitmap to bin folder"),
                                 QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    platform::ui::letRun();
    showGlyph(iconButtons()[utility - 1], iconFile(utility));
}

void PreferencesWindow::linkUtility(int utility)
{
    const QString file = platform::ui::getOpenFileName(this, QString(), QString(),
                                                       QStringLiteral("All files (*)|*"));
    if (file.isEmpty())
        return;
    // repaint draws at once instead of queueing, so the window is whole again before the message
    // opens.
    repaint();
    informationDialog_->mbox(QStringLiteral("About to create a link to your file"), QString(),
                             QStringLiteral("This could take a short while"),
                             QStringLiteral("depending on the type of file."),
                             QStringLiteral("Press OK to create link"), InformationDialog::OkOnly);
    repaint();
    for (int i = 0; i < 500; ++i)
        platform::ui::letRun();
    LinkHolder* link = utilityLinks()[utility - 1];
    // The holder changes before the file does. If the write fails, the frame's item, the name and
    // the tick are left alone, and openUtility reads the link from the file again before it uses
    // it.
    link->linkTo(file);
    if (!link->saveToFile(linkFile(utility))) {
        informationDialog_->mbox(QStringLiteral("Unable to write to file"), QString(), QString(), QString(),
                                 QString(), InformationDialog::OkOnly);
        return;
    }
    // The result is not used, so the link is kept even when its file does not open.
    openLinked(link);
    frame_.enableUtilityItem(utility);
    // Sets off textChanged, which stores the path in the settings as the utility's name; the
    // configuration file gets it at the next save.
    programNames()[utility - 1]->setText(file);
    linkMade()[utility - 1]->setChecked(true);
}

// Points the four links at LINKS.html instead of removing them, so their link files are written
// anew rather than deleted. The default pictures are then copied over the icon files, and the
// names are emptied last, provided that all four copies worked.
void PreferencesWindow::clearAllLinks()
{
    // The manual pages are linked again, and their boxes ticked, at their next opening.
    frame_.forgetManualLinks();
    for (LinkHolder* held : {manualLink, utility1Link})
        held->close();
    const QString linksPage = binFile(QStringLiteral("LINKS.html"));
    for (int k = 1; k <= 4; ++k) {
        linkMade()[k - 1]->setChecked(false);
        LinkHolder* link = utilityLinks()[k - 1];
        link->close();
        link->linkTo(linksPage);
        link->saveToFile(linkFile(k));
    }
    // The defaults are reset in order; the first one missing ends the reset.
    int reset = 0;
    // reset counts the pictures done. With userdefined3.bmp missing the loop ends at 2: utilities
    // 1 and 2 have their defaults back, 3 and 4 keep their pictures, and the names stay.
    while (reset < 4 && platform::localPathExists(defaultIconFile(reset + 1))) {
        const int k = reset + 1;
        const QImage icon = platform::readBmp(defaultIconFile(k));
        // A default that is there but cannot be read or copied ends the whole method, so the names
        // stay in this case too.
        if (icon.isNull() || !platform::writeBmp(icon, iconFile(k))) {
            platform::ui::messageBox(this, QStringLiteral("Unable to load bitmap from bin folder"),
                                     QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                     platform::ui::Icon::Error);
            return;
        }
        showGlyph(iconButtons()[k - 1], iconFile(k));
        ++reset;
    }
    if (reset == 4)
        for (QLineEdit* name : programNames())
            name->clear();
}

// When the link file cannot be loaded, && stops there: nothing is opened and the result is false.
bool PreferencesWindow::openUtility(int utility)
{
    linkMade()[utility - 1]->setChecked(true);
    LinkHolder* link = utilityLinks()[utility - 1];
    // The link file is the truth: the Preferences may have relinked it.
    return link->loadFromFile(linkFile(utility)) && openLinked(link);
}

bool PreferencesWindow::openLinked(LinkHolder* link)
{
    // Copied before the opening because the handler may run later, when the link may hold another
    // file. The handler also needs this window, as the message's parent when no window is active.
    const QString file = link->target();
    return link->open([this, file] {
        platform::ui::messageBox(QApplication::activeWindow() ? QApplication::activeWindow() : this,
                                 tr("The desktop could not open \"%1\": no program is set up to open it.")
                                     .arg(QDir::toNativeSeparators(file)),
                                 tr("Utility"), platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
    });
}
