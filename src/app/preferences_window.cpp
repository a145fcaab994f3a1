#include "app/preferences_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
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
#include "app/main_window.h"
#include "app/windows.h"
#include "platform/keeponscreen.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

namespace {

using platform::ui::named;

QString configFile()
{
    return platform::programFolder() + QStringLiteral("bin/coconfig.fle");
}

void letRunTimes(int times)
{
    for (int i = 0; i < times; ++i)
        platform::ui::letRun();
}

} // namespace

PreferencesWindow::PreferencesWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preferencesWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    buildControls();
    platform::scrollWhenTooTall(this);
    platform::centreOnScreen(this);
    loadconfig();
}

void PreferencesWindow::buildControls()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto check = [&](const char* name, const char* caption, bool on) {
        auto* box = named(new QCheckBox(QString::fromLatin1(caption), this), name);
        box->setChecked(on);
        grid->addWidget(box, row++, 0, 1, 4);
        return box;
    };
    auto labelled = [&](QWidget* field, const char* caption) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(field, row++, 1, 1, 3);
    };

    chklowres = check("chklowres", "Resolutions less than True Color", false);
    chkmusic = check("chkmusic", "Play intro music on startup", true);
    chkshowhint = check("chkshowhint", "Show image copy tip at bottom of image preview", true);
    chktexthint = check("chktexthint", "Show Text Editor Hint Page on program start", true);
    Checkcowboy = check("Checkcowboy", "Show cowboy animation at startup", true);
    Chkhtmlhint = check("Chkhtmlhint", "Show Text Hint Page in HTML Editor Start", true);

    spinedit1 = named(new QSpinBox(this), "spinedit1");
    SpinEdit2 = named(new QSpinBox(this), "SpinEdit2");
    for (QSpinBox* width : {spinedit1, SpinEdit2})
        width->setRange(10, 1000);
    spinedit1->setValue(300);
    SpinEdit2->setValue(200);
    labelled(spinedit1, "Image Browser Image Preview Width     (between 10 and 1000)");
    labelled(SpinEdit2, "Image Browser Web Page Thumbnail Width");

    Edit1 = named(new QLineEdit(QStringLiteral("https://en.wiktionary.org/"), this), "Edit1");
    Edit2 = named(new QLineEdit(QStringLiteral("https://languagetool.org/"), this), "Edit2");
    labelled(Edit1, "Dictionary Link");
    labelled(Edit2, "Spell Checker");

    RadioGroup1 = named(new platform::RadioGroup(QStringLiteral("Default Save Extension in Paint"),
                                                 {QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                                  QStringLiteral(".gif")},
                                                 this),
                        "RadioGroup1");
    RadioGroup1->setItemIndex(PreferenceSettings::SaveBmp);
    RadioGroup2 = named(new platform::RadioGroup(QStringLiteral("Desktop"),
                                                 {QStringLiteral("Classic"), QStringLiteral("XP Style"),
                                                  QStringLiteral("Standard")},
                                                 this),
                        "RadioGroup2");
    RadioGroup2->setItemIndex(ThemeXp);
    grid->addWidget(RadioGroup1, row, 0, 1, 2);
    grid->addWidget(RadioGroup2, row++, 2, 1, 2);

    SpeedButton2 = named(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Choose the default web page folder"));
    Label14 = named(new QLabel(this), "Label14");
    grid->addWidget(new QLabel(QStringLiteral("Default Web Page Folder"), this), row, 0);
    grid->addWidget(Label14, row, 1, 1, 2);
    grid->addWidget(SpeedButton2, row++, 3);
    connect(SpeedButton2, &QToolButton::clicked, this, &PreferencesWindow::SpeedButton2Click);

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
        {&eprog1, "eprog1", &butpref1, "butpref1", &SpeedButton39, "SpeedButton39", &chkbut1, "chkbut1"},
        {&eprog2, "eprog2", &butpref2, "butpref2", &SpeedButton34, "SpeedButton34", &chkbut2, "chkbut2"},
        {&eprog3, "eprog3", &butpref3, "butpref3", &SpeedButton40, "SpeedButton40", &chkbut3, "chkbut3"},
        {&eprog4, "eprog4", &butpref4, "butpref4", &SpeedButton41, "SpeedButton41", &chkbut4, "chkbut4"},
    };
    for (int k = 0; k < 4; ++k) {
        const auto& u = utilities[k];
        *u.icon = named(new QToolButton(this), u.iconButton);
        (*u.icon)->setIconSize(QSize(32, 32));
        (*u.icon)->setFixedSize(40, 40);
        *u.name = named(new QLineEdit(coconfig::defaultProgramName(k + 1), this), u.nameBox);
        *u.browse = named(new QToolButton(this), u.browseButton);
        (*u.browse)->setText(QStringLiteral("Browse"));
        *u.made = named(new QCheckBox(this), u.madeBox);
        (*u.made)->hide();
        grid->addWidget(*u.icon, row, 0);
        grid->addWidget(*u.name, row, 1, 1, 2);
        grid->addWidget(*u.browse, row++, 3);
        connect(*u.icon, &QToolButton::clicked, this, [this, k] { iconButtonClick(k + 1); });
        connect(*u.browse, &QToolButton::clicked, this, [this, k] { linkButtonClick(k + 1); });
    }

    BitBtn1 = named(new QPushButton(QStringLiteral("!   Clear all links"), this), "BitBtn1");
    SpeedButton3 = named(new QToolButton(this), "SpeedButton3");
    SpeedButton3->setText(QStringLiteral("Apply"));
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Close"));
    grid->addWidget(BitBtn1, row, 0, 1, 2);
    grid->addWidget(SpeedButton3, row, 2);
    grid->addWidget(SpeedButton1, row++, 3);
    connect(BitBtn1, &QPushButton::clicked, this, &PreferencesWindow::BitBtn1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &PreferencesWindow::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &PreferencesWindow::SpeedButton1Click);

    ListBox1 = named(new platform::LineListBox(this), "ListBox1");
    ListBox1->hide();
    Image1 = named(new platform::ImageControl(this), "Image1");
    Image1->hide();
    OleContainer3 = new LinkHolder(QStringLiteral("OleContainer3"), this);
    OleContainer4 = new LinkHolder(QStringLiteral("OleContainer4"), this);
    OleContainer5 = new LinkHolder(QStringLiteral("OleContainer5"), this);
    OleContainer6 = new LinkHolder(QStringLiteral("OleContainer6"), this);
    OleContainer7 = new LinkHolder(QStringLiteral("OleContainer7"), this);
}

PreferenceSettings PreferencesWindow::settings() const
{
    PreferenceSettings s;
    s.lowColour = chklowres->isChecked();
    for (int k = 0; k < 4; ++k)
        s.programNames[k] = programNames()[k]->text();
    s.introMusic = chkmusic->isChecked();
    s.previewWidth = spinedit1->value();
    s.thumbnailWidth = SpinEdit2->value();
    s.copyTip = chkshowhint->isChecked();
    s.dictionaryLink = Edit1->text();
    s.spellChecker = Edit2->text();
    s.textHint = chktexthint->isChecked();
    s.cowboy = Checkcowboy->isChecked();
    s.saveExtension = RadioGroup1->itemIndex();
    s.htmlHint = Chkhtmlhint->isChecked();
    s.webPageFolder = Label14->text();
    s.desktop = RadioGroup2->itemIndex();
    return s;
}

void PreferencesWindow::setSettings(const PreferenceSettings& s)
{
    chklowres->setChecked(s.lowColour);
    for (int k = 0; k < 4; ++k)
        programNames()[k]->setText(s.programNames[k]);
    chkmusic->setChecked(s.introMusic);
    spinedit1->setValue(s.previewWidth);
    SpinEdit2->setValue(s.thumbnailWidth);
    chkshowhint->setChecked(s.copyTip);
    Edit1->setText(s.dictionaryLink);
    Edit2->setText(s.spellChecker);
    chktexthint->setChecked(s.textHint);
    Checkcowboy->setChecked(s.cowboy);
    RadioGroup1->setItemIndex(s.saveExtension);
    Chkhtmlhint->setChecked(s.htmlHint);
    Label14->setText(s.webPageFolder);
    RadioGroup2->setItemIndex(s.desktop);
}

void PreferencesWindow::loadconfig()
{
    const QString path = configFile();
    if (!QFileInfo::exists(path))
        saveconfig();
    if (!QFileInfo::exists(path) || !ListBox1->loadFromFile(path))
        return;
    PreferenceSettings s = settings();
    if (!coconfig::applyLines(ListBox1->lines(), s)) {
        ListBox1->clear();
        saveconfig();
        return;
    }
    setSettings(s);
    followLowColour();
    ListBox1->clear();
    loadutilities();
    letRunTimes(50);
    const QString palette = platform::programFolder() + QStringLiteral("Palette1.bmp");
    if (QFileInfo::exists(palette)) {
        const QImage ribbon = platform::readBmp(palette);
        if (!ribbon.isNull())
            mainWindow->Image6->setBitmap(ribbon);
    }
}

void PreferencesWindow::saveconfig()
{
    ListBox1->clear();
    for (const QString& line : coconfig::linesOf(settings()))
        ListBox1->addLine(line);
    const bool written = ListBox1->saveToFile(configFile());
    ListBox1->clear();
    if (!written)
        informationDialog->mbox(QStringLiteral("Unable to write to file"), QString(), QString(), QString(),
                        QString(), InformationDialog::OkOnly);
}

void PreferencesWindow::followLowColour()
{
    if (!mainWindow)
        return;
    if (chklowres->isChecked())
        mainWindow->Timer2->start();
    else
        mainWindow->Timer2->stop();
}

// Close and Apply both store the settings; Close keeps the user's low-colour
// choice (and its palette timer) rather than taking it back.
void PreferencesWindow::storeSettingsClosing()
{
    saveconfig();
    platform::ui::letRun();
    followLowColour();
}

void PreferencesWindow::SpeedButton1Click()
{
    storeSettingsClosing();
    mainWindow->showUtilityGlyphs();
    close();
}

void PreferencesWindow::SpeedButton3Click()
{
    storeSettingsClosing();
    loadconfig();
    mainWindow->applyDesktopTheme();
}

void PreferencesWindow::SpeedButton2Click()
{
    folderChooser->exec();
    const QString folder = folderChooser->chosenFolderLabel->text();
    if (!folder.isEmpty())
        Label14->setText(folder);
}
