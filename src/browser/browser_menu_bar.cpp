/*
 * Builds the browser's menus and passes their choices on. Most items become a signal of the bar
 * for the browser to act on, while a few open another window, a help page or the news program
 * directly. The menus are built first and connected afterwards from one table of items and
 * signals. The state of the items is set from outside: the bar tells when the File or View menu is
 * about to open, and takes back which items are enabled or checked.
 */
#include "browser/browser_menu_bar.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

#include "animation/in_between_maker.h"
#include "app/help_documents.h"
#include "app/main_frame.h"
#include "platform/ui/menuitem.h"
#include "scrambler/scrambler_window.h"

using platform::ui::addNamedItem;

// The two windows come as references to the places holding their pointers. Nothing is called
// through them here, only when their menu item is chosen, so the windows must exist by then.
BrowserMenuBar::BrowserMenuBar(MainFrame& frame, ScramblerWindow* const& imageScrambler,
                               InBetweenMaker* const& inBetween, QWidget* parent)
    : QMenuBar(parent), frame_(frame), scramblerWindow_(imageScrambler), inBetweenMaker_(inBetween)
{
    setObjectName(QStringLiteral("mainMenu"));
    buildFileAndEditMenus();
    buildViewMenu();
    buildProgramsAndHelpMenus();
    // Has to come last, as it connects the menus and items that the three builders store in the
    // fields.
    connectItems();
}

void BrowserMenuBar::buildFileAndEditMenus()
{
    fileMenu = addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    loadIntoPaintAction = addNamedItem(fileMenu, "loadIntoPaintAction", QStringLiteral("Load Image File into Paint"));
    loadIntoPaintAreaAction = addNamedItem(fileMenu, "loadIntoPaintAreaAction", QStringLiteral("&Load Image into Paint Area"));
    saveAsAction = addNamedItem(fileMenu, "saveAsAction", QStringLiteral("&Save As..."));
    copyFilePathAction = addNamedItem(fileMenu, "copyFilePathAction", QStringLiteral("&Copy File Path to clipboard"));
    fileMenu->addSeparator();
    exitAction = addNamedItem(fileMenu, "exitAction", QStringLiteral("Exit Browser"));

    // Kept in a local variable because nothing needs this menu after it is filled; the menu bar
    // owns it. Programs and Help are handled the same way.
    QMenu* edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    copyImageAction = addNamedItem(edit, "copyImageAction", QStringLiteral("Copy Image"));
    pasteOntoImageAction = addNamedItem(edit, "pasteOntoImageAction", QStringLiteral("&Paste image onto Image"));
    pasteIntoPaintAction = addNamedItem(edit, "pasteIntoPaintAction", QStringLiteral("&Paste Into Paint"));
    clipAction = addNamedItem(edit, "clipAction", QStringLiteral("Clip"));
    // The keys find their items by object name, so these names must match the ones given above,
    // and the items must exist already.
    platform::ui::giveStandardKeys(this, {
                                             {"saveAsAction", QKeySequence::SaveAs},
                                             {"exitAction", QKeySequence::Close},
                                             {"copyImageAction", QKeySequence::Copy},
                                             {"pasteOntoImageAction", QKeySequence::Paste},
                                         });
}

void BrowserMenuBar::buildViewMenu()
{
    viewMenu = addMenu(QStringLiteral("&View"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    sidePanelAction = addNamedItem(viewMenu, "sidePanelAction", QStringLiteral("Side Panel"));
    toolBarAction = addNamedItem(viewMenu, "toolBarAction", QStringLiteral("Tool Bar"));
    resizeAllPanelAction = addNamedItem(viewMenu, "resizeAllPanelAction", QStringLiteral("Resize All Panel"));
    // These three show whether their panel is visible. Qt flips the check mark itself when one is
    // chosen, before triggered is sent.
    for (QAction* item : {sidePanelAction, toolBarAction, resizeAllPanelAction})
        item->setCheckable(true);
    viewMenu->addSeparator();
    fileOptionsMenuAction = addNamedItem(viewMenu, "fileOptionsMenuAction", QStringLiteral("Selected Files &Options  Menu"));
    databaseMenuAction =
        addNamedItem(viewMenu, "databaseMenuAction", QStringLiteral("&View Selected Files Menu - Database Related"));
    slideShowMenuAction = addNamedItem(viewMenu, "slideShowMenuAction", QStringLiteral("&Slide Show Menu..."));
    fileManagerAction = addNamedItem(viewMenu, "fileManagerAction", QStringLiteral("File Manager"));
    usenetAction = addNamedItem(viewMenu, "usenetAction", QStringLiteral("Usenet"));
}

void BrowserMenuBar::buildProgramsAndHelpMenus()
{
    QMenu* programs = addMenu(QStringLiteral("&Programs"));
    programs->setObjectName(QStringLiteral("Programs1"));
    paintAction = addNamedItem(programs, "paintAction", QStringLiteral("&Paint"));
    animationCreationAction = addNamedItem(programs, "animationCreationAction", QStringLiteral("&Animation Creation"));
    listToAnimatedGifAction =
        addNamedItem(programs, "listToAnimatedGifAction", QStringLiteral("&Use file List to create animated gif"));
    segmorphAction = addNamedItem(programs, "segmorphAction", QStringLiteral("&Segmorph"));
    imageScramblerAction = addNamedItem(programs, "imageScramblerAction", QStringLiteral("&Image Scrambler"));
    workgroupReaderAction = addNamedItem(programs, "workgroupReaderAction", QStringLiteral("&Workgroup Reader"));

    QMenu* help = addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    helpIndexAction = addNamedItem(help, "helpIndexAction", QStringLiteral("&Help Index"));
    makingMoviesHelpAction = addNamedItem(help, "makingMoviesHelpAction", QStringLiteral("&Making Movies for the Web"));
}

void BrowserMenuBar::connectItems()
{
    // aboutToShow comes before the menu is drawn, so a receiver can still correct the enabled and
    // checked items in time.
    connect(fileMenu, &QMenu::aboutToShow, this, &BrowserMenuBar::fileMenuOpening);
    connect(viewMenu, &QMenu::aboutToShow, this, &BrowserMenuBar::viewMenuOpening);
    // The two entries for the selected files send the same signal, so its receiver cannot tell
    // which of them was chosen. The signals of the panel items carry no state either: they say
    // that the item was chosen, not whether it is now checked.
    const std::pair<QAction*, void (BrowserMenuBar::*)()> asks[] = {
        {loadIntoPaintAction, &BrowserMenuBar::loadIntoPaintAsked},
        {loadIntoPaintAreaAction, &BrowserMenuBar::loadIntoPaintAreaAsked},
        {saveAsAction, &BrowserMenuBar::saveAsAsked},
        {copyFilePathAction, &BrowserMenuBar::copyFilePathAsked},
        {exitAction, &BrowserMenuBar::exitAsked},
        {copyImageAction, &BrowserMenuBar::copyImageAsked},
        {pasteOntoImageAction, &BrowserMenuBar::pasteOntoImageAsked},
        {pasteIntoPaintAction, &BrowserMenuBar::pasteIntoPaintAsked},
        {clipAction, &BrowserMenuBar::clipAsked},
        {sidePanelAction, &BrowserMenuBar::sidePanelToggled},
        {toolBarAction, &BrowserMenuBar::toolBarToggled},
        {resizeAllPanelAction, &BrowserMenuBar::resizeAllPanelToggled},
        {fileOptionsMenuAction, &BrowserMenuBar::selectedFilesMenuAsked},
        {databaseMenuAction, &BrowserMenuBar::selectedFilesMenuAsked},
        {slideShowMenuAction, &BrowserMenuBar::slideShowMenuAsked},
        {fileManagerAction, &BrowserMenuBar::fileManagerAsked},
        {animationCreationAction, &BrowserMenuBar::animationCreationAsked},
        {listToAnimatedGifAction, &BrowserMenuBar::listToAnimatedGifAsked},
    };
    // The signal is copied into the handler, because the table is gone once this method returns.
    // The checked flag that triggered brings along is dropped.
    for (const auto& [action, signal] : asks)
        connect(action, &QAction::triggered, this, [this, signal] { emit (this->*signal)(); });

    // Handed to the desktop, which starts whatever program is registered for news links.
    connect(usenetAction, &QAction::triggered, this, [] { QDesktopServices::openUrl(QUrl(QStringLiteral("news://"))); });
    // The tab is chosen before the window is shown, so the window comes up with it already in
    // front.
    connect(workgroupReaderAction, &QAction::triggered, this, [this] {
        frame_.showWorkgroupTab();
        frame_.frameWindow()->show();
    });
    // The pointer is read when the item is chosen, not when it is connected. The same holds for
    // the Segmorph item below.
    connect(imageScramblerAction, &QAction::triggered, this, [this] { scramblerWindow_->show(); });
    connect(segmorphAction, &QAction::triggered, this, [this] { inBetweenMaker_->show(); });
    connect(makingMoviesHelpAction, &QAction::triggered, this, [this] { frame_.openContentsPage(); });
    connect(helpIndexAction, &QAction::triggered, this, [this] { showHelpDocument(frame_); });
}

// Turning the item off also turns off its Save As key, as Qt ignores the shortcut of a disabled
// action.
void BrowserMenuBar::enableSaveAs(bool enabled)
{
    saveAsAction->setEnabled(enabled);
}

void BrowserMenuBar::enableClip(bool enabled)
{
    clipAction->setEnabled(enabled);
}

// setChecked sends toggled but not triggered, and only triggered is connected here. So marking the
// items to match the panels does not send the toggle signals back and cannot start a loop.
void BrowserMenuBar::markPanelsShown(bool sidePanel, bool toolBar, bool resizeAllPanel)
{
    sidePanelAction->setChecked(sidePanel);
    toolBarAction->setChecked(toolBar);
    resizeAllPanelAction->setChecked(resizeAllPanel);
}
