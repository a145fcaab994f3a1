// The main window's creation, page reset, first show and opening animation.
#include "app/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QShowEvent>

#include "animation/animation_manager.h"
#include "app/addons_tab.h"
#include "app/buttonicons.h"
#include "app/mainwindowplacement.h"
#include "browser/image_browser.h"
#include "browser/startpage.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "paint/segmorph_about_box.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"
#include "text/text_tab.h"
#include "text/rich_text_pane.h"
#include "platform/localfiles.h"

// Builds the frame first, because the later steps work on its parts, and ends with finishCreation,
// which sizes the window and readies the page.
MainWindow::MainWindow(PaintTools& tools, const OpenedWindows& windows, QWidget* parent)
    : QMainWindow(parent), paintTools_(tools), windows_(windows)
{
    setObjectName(QStringLiteral("mainWindow"));
    buildFrame();
    applyIcons(this);
    // The tool panes' hints show while the Tools window has the focus too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    connectPageCommands();
    connectClipCommands();
    // closeEvent asks in the order added: the text area, the Text tab's document, then the page.
    // Queries added after construction come behind these three.
    addCloseQuery([this] { return richTextPane->askToSaveChanges(); });
    addCloseQuery([this] { return textTab->askToSaveDocument(); });
    addCloseQuery([this] { return pageArea_->askToSaveChanges(); });
    finishCreation();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::frameWindow()
{
    return this;
}

void MainWindow::finishCreation()
{
    // This size and place are provisional: startUp sets both again from the screen size.
    resize(600, 590);
    platform::centreOnScreen(this);
    settings_.tempFolder = platform::programFolder();
    platform::makeLocalPath(platform::programFolder() + QStringLiteral("clpcache"));
    startUp();
    // Marks the first show as still to come; firstShowSequence clears it when it has finished.
    firstshow = true;
}

void MainWindow::startUp()
{
    page_->markSaved();
    // The size is settled for width and height separately: a start of 800 x 600 with a content
    // minimum of 900 x 500 on a 1024 x 768 screen gives 900 x 600.
    const QRect start = mainWindowStartRect(platform::screenSize());
    move(start.topLeft());
    // Never smaller than the controls need, as far as the screen allows.
    resize(start.size().expandedTo(contentMinimum().boundedTo(platform::screenSize())));
    page_->setName(QStringLiteral("TEMP.BMP"));
    pageArea_->pageReady = true;
    tabs->setCurrentWidget(addonsPage);
    pageArea_->refitPage();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        prepareForShow();
}

// The first show needs both flags. If the window appears before the other windows are made,
// nothing more happens here and otherWindowsMade runs the sequence; if it appears after them, this
// call does. Later shows find firstshow false and only accept drops again.
void MainWindow::prepareForShow()
{
    setAcceptDrops(true);
    if (firstshow && otherWindowsMade_)
        firstShowSequence();
}

void MainWindow::otherWindowsMade()
{
    otherWindowsMade_ = true;
    if (firstshow && isVisible())
        firstShowSequence();
}

// Fills in what depends on the preferences, the program folder's files and the other windows. The
// optional pictures are skipped when absent, so the steps after them still run.
void MainWindow::firstShowSequence()
{
    const QString bin = platform::programFolder() + QStringLiteral("bin/");
    textTab->showStartText();
    if (settings_.preferences.textHint)
        richTextPane->showHintFile(bin + QStringLiteral("texthint.rtf"));
    if (settings_.preferences.cowboy)
        showSplashAnimation();
    applyColourTheme();
    const QString logo = bin + QStringLiteral("stamplogo.bmp");
    if (platform::localPathExists(logo)) {
        const QImage image = platform::readBmp(logo);
        // A file that exists but cannot be decoded gives a null image, and the box keeps the logo
        // it has.
        if (!image.isNull())
            windows_.segmorphAboutBox->setLogo(image);
    }
    loadConfiguration();
    addonsTab->listHelpClips();
    addonsTab->showUtilityPictures();
    startImageBrowser();
    firstshow = false;
}

bool MainWindow::showSplashAnimation()
{
    const QString splash = platform::programFolder() + QStringLiteral("bin/splash.gif");
    if (!platform::localPathExists(splash))
        return false;
    // The picture plays in the Add ons tab, which startUp has brought to the front.
    addonsTab->showAnimatedPicture(splash);
    return true;
}

void MainWindow::applyColourTheme()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // The plain button colour goes on first, so the slide panel has a defined colour at each early
    // return below: another desktop choice, no banner file, or one that cannot be read.
    windows_.imageBrowser->setSlidePanelColour(buttonFace);

    QString banner;
    QColor colour;
    switch (settings_.preferences.desktop) {
    case PreferenceSettings::ThemeXp:
        banner = QStringLiteral("bin/paneltopblue.bmp");
        colour = QColor(166, 202, 240);
        break;
    case PreferenceSettings::ThemeClassic:
        banner = QStringLiteral("bin/paneltopgreen.bmp");
        colour = QColor(192, 220, 192);
        break;
    default:
        return;
    }
    const QString path = platform::programFolder() + banner;
    if (!platform::localPathExists(path))
        return;
    const QImage picture = platform::readBmp(path);
    if (picture.isNull())
        return;
    // The banner and its matching colour are applied together, and only once the picture has
    // loaded.
    toolBarBanner->setBitmap(picture);
    windows_.imageBrowser->showBanner(picture);
    toolBarBanner->repaint();
    platform::ui::letRun();
    windows_.imageBrowser->setSlidePanelColour(colour);
    platform::ui::letRun();
}

// The start page comes from "bin/psttrt.fle"; without that file the default
// is used and written there, so the user has a file to edit.
void MainWindow::startImageBrowser()
{
    // Set before the file is tried, so a file that is unreadable or has no lines leaves the
    // default in place.
    windows_.imageBrowser->startPage = defaultStartAddress();
    const QString file = platform::programFolder() + QStringLiteral("bin/psttrt.fle");
    // The list belongs to the animation manager and is only borrowed: it is emptied before use, so
    // that item 0 is the file's first line, and again afterwards.
    platform::LineListBox* buffer = windows_.animationManager->sharedLineBuffer();
    buffer->clear();
    if (platform::localPathExists(file)) {
        if (buffer->loadFromFile(file, platform::LineText::Names) && buffer->count() >= 1)
            windows_.imageBrowser->startPage = buffer->item(0)->text();
    } else {
        buffer->addLine(windows_.imageBrowser->startPage);
        // A failed write is reported but does not stop the start page from being shown.
        if (QString reason; !buffer->saveToFile(file, &reason))
            platform::ui::showCannotCreate(this, file, reason);
    }
    buffer->clear();
    windows_.imageBrowser->showStartPage();
}
