/*
 * Keeps the user's choices in step in three places: the controls, settings_.preferences and the
 * file bin/coconfig.fle. A change in a control goes to the settings at once through the handlers
 * joined in keepChoicesOnChange, while saveSettings writes the file and loadSettings reads it. The
 * controls have to exist before a choice is shown or read, so the constructor runs buildControls
 * first. Reading the file also refreshes what goes with it: the frame's low-colour palette, the
 * utilities' links and pictures, and the palette picture.
 */
#include "app/preferences_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/folder_chooser.h"
#include "app/linkholder.h"
#include "app/information_dialog.h"
#include "app/main_frame.h"
#include "platform/keeponscreen.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"
#include "platform/ui/escapekey.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

namespace {

using platform::ui::named;

// The name is joined straight onto the folder, so programFolder() has to end with a separator.
QString configFile()
{
    return platform::programFolder() + QStringLiteral("bin/coconfig.fle");
}

// Calls letRun the given number of times in a row; zero or a negative count does nothing.
void letRunTimes(int times)
{
    for (int i = 0; i < times; ++i)
        platform::ui::letRun();
}

} // namespace

// The two dialogs come as references to pointers, so each use reads what the caller's pointer
// holds at that moment, and those pointer variables must outlive the window.
PreferencesWindow::PreferencesWindow(Settings& settings, MainFrame& frame, InformationDialog* const& informationDialog,
                                     FolderChooser* const& folderChooser, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      frame_(frame),
      informationDialog_(informationDialog),
      folderChooser_(folderChooser)
{
    setObjectName(QStringLiteral("preferencesWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    buildControls();
    // Comes before keepChoicesOnChange, so filling the controls for the first time does not send
    // half-shown choices to the settings; showChoices stores the finished set itself.
    showChoices(settings_.preferences);
    keepChoicesOnChange();
    platform::scrollWhenTooTall(this);
    platform::centreOnScreen(this);
    // Comes last because it needs the line buffer, icon buttons and links from buildControls, and
    // it may replace the choices just shown with those in the file.
    loadSettings();
}

void PreferencesWindow::buildControls()
{
    // Two columns side by side, so the window is low enough to open below the
    // main window's tool bar on a screen of 800 lines: the choices on the
    // left, the folder, the utilities and the buttons on the right.
    auto* columns = new QHBoxLayout(this);
    // grid and row are shared with the two lambdas by reference: row is the next free grid row,
    // and each call of a lambda fills it and moves on by one.
    auto* grid = new QGridLayout;
    columns->addLayout(grid);
    int row = 0;
    auto check = [&](const char* name, const char* caption) {
        auto* box = named(new QCheckBox(QString::fromLatin1(caption), this), name);
        grid->addWidget(box, row++, 0, 1, 4);
        return box;
    };
    // The caption takes column 0 and the field columns 1 to 3 of the same row, so row may move on
    // only with the second addWidget.
    auto labelled = [&](QWidget* field, const char* caption) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(field, row++, 1, 1, 3);
    };

    lowColourCheck = check("lowColourCheck", "Resolutions less than True Color");
    introMusicCheck = check("introMusicCheck", "Play intro music on startup");
    copyTipCheck = check("copyTipCheck", "Show image copy tip at bottom of image preview");
    textHintCheck = check("textHintCheck", "Show Text Editor Hint Page on program start");
    cowboyCheck = check("cowboyCheck", "Show cowboy animation at startup");
    htmlHintCheck = check("htmlHintCheck", "Show Text Hint Page in HTML Editor Start");

    previewWidthField = named(new QSpinBox(this), "previewWidthField");
    thumbnailWidthField = named(new QSpinBox(this), "thumbnailWidthField");
    // A spin box pulls a value into its range, so with these limits a width of 5 is shown as 10
    // and one of 4000 as 1000.
    for (QSpinBox* width : {previewWidthField, thumbnailWidthField})
        width->setRange(10, 1000);
    labelled(previewWidthField, "Image Browser Image Preview Width     (between 10 and 1000)");
    labelled(thumbnailWidthField, "Image Browser Web Page Thumbnail Width");

    dictionaryLinkEdit = named(new QLineEdit(this), "dictionaryLinkEdit");
    spellCheckerEdit = named(new QLineEdit(this), "spellCheckerEdit");
    labelled(dictionaryLinkEdit, "Dictionary Link");
    labelled(spellCheckerEdit, "Spell Checker");
    // The empty row below the last one takes the spare height, so the rows above stay close
    // together.
    grid->setRowStretch(row, 1);

    // From here on grid and row mean the right-hand column. The left grid lives on in the columns
    // layout, which owns it.
    grid = new QGridLayout;
    columns->addLayout(grid);
    row = 0;

    saveExtensionChoice = named(new platform::RadioGroup(QStringLiteral("Default Save Extension in Paint"),
                                                         {QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                                          QStringLiteral(".gif")},
                                                         this),
                                "saveExtensionChoice");
    desktopThemeChoice = named(new platform::RadioGroup(QStringLiteral("Desktop"),
                                                        {QStringLiteral("Classic"), QStringLiteral("Desktop Style"),
                                                         QStringLiteral("Standard")},
                                                        this),
                               "desktopThemeChoice");
    grid->addWidget(saveExtensionChoice, row, 0, 1, 2);
    grid->addWidget(desktopThemeChoice, row++, 2, 1, 2);

    webPageFolderButton = named(new QToolButton(this), "webPageFolderButton");
    webPageFolderButton->setText(QStringLiteral("..."));
    webPageFolderButton->setToolTip(QStringLiteral("Choose the default web page folder"));
    webPageFolderLabel = named(new QLabel(this), "webPageFolderLabel");
    grid->addWidget(new QLabel(QStringLiteral("Default Web Page Folder"), this), row, 0);
    grid->addWidget(webPageFolderLabel, row, 1, 1, 2);
    grid->addWidget(webPageFolderButton, row++, 3);
    connect(webPageFolderButton, &QToolButton::clicked, this, &PreferencesWindow::chooseWebPageFolder);

    // Holds the addresses of the member pointers, so the loop below fills in the members
    // themselves and one body serves the four utilities.
    const struct {
        QLineEdit** name;
        const char* nameBox;
        QToolButton** icon;
        const char* iconButton;
        QToolButton** browse;
        const char* browseButton;
        QCheckBox** made;
        const char* madeBox;
    } utilities[] = {
        {&utility1NameEdit, "utility1NameEdit", &utility1IconButton, "utility1IconButton",
         &utility1BrowseButton, "utility1BrowseButton", &utility1LinkMade, "utility1LinkMade"},
        {&utility2NameEdit, "utility2NameEdit", &utility2IconButton, "utility2IconButton",
         &utility2BrowseButton, "utility2BrowseButton", &utility2LinkMade, "utility2LinkMade"},
        {&utility3NameEdit, "utility3NameEdit", &utility3IconButton, "utility3IconButton",
         &utility3BrowseButton, "utility3BrowseButton", &utility3LinkMade, "utility3LinkMade"},
        {&utility4NameEdit, "utility4NameEdit", &utility4IconButton, "utility4IconButton",
         &utility4BrowseButton, "utility4BrowseButton", &utility4LinkMade, "utility4LinkMade"},
    };
    // k counts from 0 like the table, but the handlers pass k + 1, because the utility methods and
    // file names count from 1. Each handler captures k by value and so keeps its own number.
    for (int k = 0; k < 4; ++k) {
        const auto& u = utilities[k];
        *u.icon = named(new QToolButton(this), u.iconButton);
        (*u.icon)->setIconSize(QSize(32, 32));
        (*u.icon)->setFixedSize(40, 40);
        *u.name = named(new QLineEdit(this), u.nameBox);
        *u.browse = named(new QToolButton(this), u.browseButton);
        (*u.browse)->setText(QStringLiteral("Browse"));
        *u.made = named(new QCheckBox(this), u.madeBox);
        (*u.made)->hide();
        grid->addWidget(*u.icon, row, 0);
        grid->addWidget(*u.name, row, 1, 1, 2);
        grid->addWidget(*u.browse, row++, 3);
        connect(*u.icon, &QToolButton::clicked, this, [this, k] { chooseUtilityIcon(k + 1); });
        connect(*u.browse, &QToolButton::clicked, this, [this, k] { linkUtility(k + 1); });
    }

    clearLinksButton = named(new QPushButton(QStringLiteral("!   Clear all links"), this), "clearLinksButton");
    applyButton = named(new QToolButton(this), "applyButton");
    applyButton->setText(QStringLiteral("Apply"));
    closeButton = named(new QToolButton(this), "closeButton");
    closeButton->setText(QStringLiteral("Close"));
    grid->addWidget(clearLinksButton, row, 0, 1, 2);
    grid->addWidget(applyButton, row, 2);
    grid->addWidget(closeButton, row++, 3);
    grid->setRowStretch(row, 1);
    connect(clearLinksButton, &QPushButton::clicked, this, &PreferencesWindow::clearAllLinks);
    connect(applyButton, &QToolButton::clicked, this, &PreferencesWindow::applySettings);
    connect(closeButton, &QToolButton::clicked, this, &PreferencesWindow::storeAndClose);
    // Escape is tied to the Close button, whose click runs storeAndClose, so leaving this way
    // stores the choices too.
    platform::ui::pressOnEscape(this, closeButton);

    // One list carries the file's lines for both saving and loading, which is why saveSettings
    // empties it before it adds a line.
    lineBuffer = named(new platform::LineListBox(this), "lineBuffer");
    lineBuffer->hide();
    iconImage = named(new platform::ImageControl(this), "iconImage");
    iconImage->hide();
    manualLink = new LinkHolder(QStringLiteral("manualLink"), this);
    utility1Link = new LinkHolder(QStringLiteral("utility1Link"), this);
    utility2Link = new LinkHolder(QStringLiteral("utility2Link"), this);
    utility3Link = new LinkHolder(QStringLiteral("utility3Link"), this);
    utility4Link = new LinkHolder(QStringLiteral("utility4Link"), this);
}

// Gives the values as the controls hold them, so a width comes back already within 10 to 1000. The
// web page folder has no edit field and is read from its label.
PreferenceSettings PreferencesWindow::shownChoices() const
{
    PreferenceSettings s;
    s.lowColour = lowColourCheck->isChecked();
    for (int k = 0; k < 4; ++k)
        s.programNames[k] = programNames()[k]->text();
    s.introMusic = introMusicCheck->isChecked();
    s.previewWidth = previewWidthField->value();
    s.thumbnailWidth = thumbnailWidthField->value();
    s.copyTip = copyTipCheck->isChecked();
    s.dictionaryLink = dictionaryLinkEdit->text();
    s.spellChecker = spellCheckerEdit->text();
    s.textHint = textHintCheck->isChecked();
    s.cowboy = cowboyCheck->isChecked();
    s.saveExtension = saveExtensionChoice->itemIndex();
    s.htmlHint = htmlHintCheck->isChecked();
    s.webPageFolder = webPageFolderLabel->text();
    s.desktop = desktopThemeChoice->itemIndex();
    return s;
}

// Takes a copy: the controls' changes go into the settings while they are set.
void PreferencesWindow::showChoices(PreferenceSettings s)
{
    // Once the handlers are joined, a control that changes here stores the whole set while the
    // later controls still show their old values; the assignment at the end puts that right.
    lowColourCheck->setChecked(s.lowColour);
    for (int k = 0; k < 4; ++k)
        programNames()[k]->setText(s.programNames[k]);
    introMusicCheck->setChecked(s.introMusic);
    previewWidthField->setValue(s.previewWidth);
    thumbnailWidthField->setValue(s.thumbnailWidth);
    copyTipCheck->setChecked(s.copyTip);
    dictionaryLinkEdit->setText(s.dictionaryLink);
    spellCheckerEdit->setText(s.spellChecker);
    textHintCheck->setChecked(s.textHint);
    cowboyCheck->setChecked(s.cowboy);
    saveExtensionChoice->setItemIndex(s.saveExtension);
    htmlHintCheck->setChecked(s.htmlHint);
    webPageFolderLabel->setText(s.webPageFolder);
    desktopThemeChoice->setItemIndex(s.desktop);
    // Stores what the controls accepted, which can differ from s: a preview width of 5 is kept as
    // 10. It also takes in the folder label, which no handler watches.
    settings_.preferences = shownChoices();
}

// One handler serves all these controls and reads the whole set again, so it need not know which
// one changed. The Qt signals used here also come when code sets a control, so a name that
// linkUtility puts in reaches the settings as well.
void PreferencesWindow::keepChoicesOnChange()
{
    const auto keep = [this] { settings_.preferences = shownChoices(); };
    for (QCheckBox* box : {lowColourCheck, introMusicCheck, copyTipCheck, textHintCheck, cowboyCheck, htmlHintCheck})
        connect(box, &QCheckBox::toggled, this, keep);
    for (QLineEdit* edit : programNames())
        connect(edit, &QLineEdit::textChanged, this, keep);
    for (QLineEdit* edit : {dictionaryLinkEdit, spellCheckerEdit})
        connect(edit, &QLineEdit::textChanged, this, keep);
    for (QSpinBox* width : {previewWidthField, thumbnailWidthField})
        connect(width, &QSpinBox::valueChanged, this, keep);
    for (platform::RadioGroup* choice : {saveExtensionChoice, desktopThemeChoice})
        connect(choice, &platform::RadioGroup::itemChosen, this, keep);
}

void PreferencesWindow::loadSettings()
{
    const QString path = configFile();
    // A missing file is first made from the present choices and then read like any other. The
    // second check ends the load if it could not be made.
    if (!platform::localPathExists(path))
        saveSettings();
    if (!platform::localPathExists(path) || !lineBuffer->loadFromFile(path))
        return;
    // The lines are applied to a copy, so a file that applyLines turns down leaves the settings as
    // they were. That file is then written over with them, and the utilities and the palette are
    // not loaded.
    PreferenceSettings s = settings_.preferences;
    if (!coconfig::applyLines(lineBuffer->lines(), s)) {
        lineBuffer->clear();
        saveSettings();
        return;
    }
    showChoices(s);
    // Reads the choice from the settings, so it has to come after showChoices, which puts it
    // there.
    followLowColour();
    lineBuffer->clear();
    loadUtilities();
    letRunTimes(50);
    const QString palette = platform::programFolder() + QStringLiteral("Palette1.bmp");
    // The picture is optional: with no file, or one that reads as a null image, the frame is not
    // called.
    if (platform::localPathExists(palette)) {
        const QImage ribbon = platform::readBmp(palette);
        if (!ribbon.isNull())
            frame_.showPalette(ribbon);
    }
}

// Writes the settings rather than the controls, which is enough because changes are stored as they
// are made. A failed write is told to the user but not to the caller, so storeAndClose still
// closes the window.
void PreferencesWindow::saveSettings()
{
    lineBuffer->clear();
    for (const QString& line : coconfig::linesOf(settings_.preferences))
        lineBuffer->addLine(line);
    const bool written = lineBuffer->saveToFile(configFile());
    lineBuffer->clear();
    if (!written)
        informationDialog_->mbox(QStringLiteral("Unable to write to file"), QString(), QString(), QString(),
                                 QString(), InformationDialog::OkOnly);
}

void PreferencesWindow::followLowColour()
{
    frame_.setLowColourPalette(settings_.preferences.lowColour);
}

// Close and Apply both store the settings; Close keeps the user's low-colour
// choice (and its palette timer) rather than taking it back.
void PreferencesWindow::storeSettingsClosing()
{
    saveSettings();
    platform::ui::letRun();
    followLowColour();
}

// The frame is told about the pictures here because chooseUtilityIcon changes only this window's
// own button.
void PreferencesWindow::storeAndClose()
{
    storeSettingsClosing();
    frame_.showUtilityPictures();
    close();
}

// Reads the file back straight after writing it, so the controls, links and pictures follow what
// was stored. The theme goes to the frame last, once the settings are final; storeAndClose has no
// such step.
void PreferencesWindow::applySettings()
{
    storeSettingsClosing();
    loadSettings();
    frame_.applyDesktopTheme();
}

// An empty result keeps the former folder. A label sends no change signal, so the new folder is
// put into the settings by hand; it reaches the file at the next save.
void PreferencesWindow::chooseWebPageFolder()
{
    folderChooser_->exec();
    const QString folder = folderChooser_->chosenFolder();
    if (!folder.isEmpty()) {
        webPageFolderLabel->setText(folder);
        settings_.preferences.webPageFolder = folder;
    }
}
