// The main menu. Entries whose commands are not wired here are connected by
// the windows and commands that own them, found by their objectNames.
#include "app/main_window.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include "animation/animation_manager.h"
#include "animation/in_between_maker.h"
#include "app/about_box.h"
#include "app/addons_tab.h"
#include "app/clipboard_unavailable_dialog.h"
#include "app/help_documents.h"
#include "app/jpeg_quality_dialog.h"
#include "app/information_dialog.h"
#include "app/preferences_window.h"
#include "browser/image_browser.h"
#include "paint/capture_box.h"
#include "paint/color_bar.h"
#include "paint/page_area.h"
#include "paint/tools_window.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/ui/menuitem.h"
#include "scrambler/scrambler_window.h"
#include "text/text_tab.h"
#include "text/rich_text_pane.h"
#include "platform/localfiles.h"

namespace {

// The caption's ampersand marks the access key, while the object name is what other code searches
// for, so a caption can change without breaking a lookup.
QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// Returns the new action so that the caller can connect it or keep it in a member; nothing is
// connected here.
QAction* addItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}

// Qt flips a checkable action's mark before it emits triggered, so a handler already sees the new
// state.
QAction* addCheckItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = addItem(menu, name, caption);
    action->setCheckable(true);
    return action;
}

} // namespace

// Runs while the frame is being built, before buildHiddenParts() makes parts such as richTextPane.
// The lambdas capture this and read the member pointers only when an item is chosen, so those
// parts may be made later; using them directly in this method would be too early.
void MainWindow::buildMainMenu()
{
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    setMenuBar(mainMenu);
    // Connects to triggered, which comes from the user choosing an item and not from setChecked().
    // The generic handler parameter takes a lambda or a member function alike.
    const auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };

    QMenu* file = addMenu(mainMenu, "FileMenu", "&File");
    addItem(file, "NewImagePage1", "&New Image Page");
    addItem(file, "OpenImageFile1", "&Open Image File ...");
    addItem(file, "BrowseImages1", "&Browse Images");
    addItem(file, "SaveImage1", "&Save Image");
    addItem(file, "SaveImageAs1", "Save Image &As...");
    on(addItem(file, "LoadBitmapPalette1", "&Load Bitmap Palette"), &MainWindow::loadBitmapPalette);
    on(addItem(file, "JPEGOptions1", "&JPEG Options"), [this] { windows_.jpegQualityDialog->show(); });
    on(addItem(file, "PrintOptions1", "&Print Options"), &MainWindow::showPrintPreview);
    on(addItem(file, "Preferences1", "P&references"), [this] { windows_.preferencesWindow->show(); });
    on(addItem(file, "Exit1", "E&xit"), &MainWindow::close);

    QMenu* edit = addMenu(mainMenu, "EditMenu", "&Edit");
    on(addItem(edit, "Undo1", "&Undo"), [this] { pageArea_->undoPage(); });
    on(addItem(edit, "Redo1", "&Redo"), [this] { pageArea_->redoPage(); });
    // The mark has no handler here: connectHolderCommands() ties the item to showHolderPanel(),
    // and showHoldPastePage() and untickHoldersItem() set it from code.
    extraClipboardHoldersAction = addCheckItem(edit, "extraClipboardHoldersAction", " Extra Clipboard &Holders");
    addItem(edit, "Cut1", "Cu&t");
    addItem(edit, "Copy1", "&Copy");
    addItem(edit, "Paste1", "&Paste");
    addItem(edit, "GhostPaste1", "&Ghost Paste");
    addItem(edit, "TextBlending1", "Disable/Enable Text Blending");
    on(addItem(edit, "PasteToFile1", "P&aste To File"), &MainWindow::pasteToFile);
    addItem(edit, "PasteFromFile1", "Paste &From File");
    addItem(edit, "PasteAsNewPage1", "Paste as &New Page");
    on(addItem(edit, "CaptureBox1", "Capture &Box"), [this] { windows_.captureBox->show(); });

    QMenu* image = addMenu(mainMenu, "ImageMenu", "&Image");
    addItem(image, "ResizeImage1", "&Resize Image");
    addItem(image, "ResizeCanvas1", "Resize &Canvas");
    addItem(image, "FlipVertical1", "&Flip vertical");
    addItem(image, "MirrorHorizontal1", "&Mirror horizontal");
    addItem(image, "Rotate90Degrees1", "Rotate 90 Degrees");

    QMenu* tools = addMenu(mainMenu, "ToolsMenu", "&Tools");
    // This item and the next four get their effect in wireHiddenParts(), where toggled drives each
    // pane's setVisible(). A setChecked() from code therefore moves the pane too, unless the
    // action's signals are blocked.
    upperToolbarAction = addCheckItem(tools, "upperToolbarAction", "Upper Toolba&r");
    innerToolbarsAction = addCheckItem(tools, "innerToolbarsAction", "Inner &Toolbars");
    innerColorbarAction = addCheckItem(tools, "innerColorbarAction", "Inner &Colorbar");
    sidePanelAction = addCheckItem(tools, "sidePanelAction", "&Side Panel");
    textPanelAction = addCheckItem(tools, "textPanelAction", "T&ext Panel");
    textEditorAction = addCheckItem(tools, "textEditorAction", "Text &Editor");
    toolPaletteAction = addCheckItem(tools, "toolPaletteAction", "Tool &Palette");
    imageEditorAction = addCheckItem(tools, "imageEditorAction", "&Image Editor");
    on(addItem(tools, "SaveConfiguration1", "&Save Configuration"), &MainWindow::saveConfiguration);
    // By now the click has flipped the mark, but the mark is set again from the pane itself, so it
    // shows what toggleTextArea() really did.
    connect(textEditorAction, &QAction::triggered, this, [this] {
        toggleTextArea();
        textEditorAction->setChecked(!richTextPane->isHidden());
    });
    // The checked value is the state after the click, so it says directly whether the window
    // should be shown.
    connect(toolPaletteAction, &QAction::triggered, this, [this](bool checked) {
        if (checked)
            windows_.toolsWindow->show();
        else if (windows_.toolsWindow->isVisible())
            windows_.toolsWindow->hide();
    });
    // The page area is flipped first and the other two follow its new state. With the area shown,
    // isHidden() is false, so setVisible(false) hides it; the inner tool bar is then hidden as
    // well and the mark cleared.
    connect(imageEditorAction, &QAction::triggered, this, [this] {
        pageArea_->setVisible(pageArea_->isHidden());
        innerToolBar->setVisible(!pageArea_->isHidden());
        imageEditorAction->setChecked(!pageArea_->isHidden());
    });
    // Panes can also change without their menu item, as when showHolderPanel() shows the side
    // panel, so the marks are read afresh each time the menu opens.
    connect(tools, &QMenu::aboutToShow, this, &MainWindow::updateToolsMenu);

    textMenu = addMenu(mainMenu, "textMenu", "Text");

    QMenu* other = addMenu(mainMenu, "OtherAreasMenu", "&Other Areas");
    on(addItem(other, "AnimationManager1", "&Animation Manager - Previews"), [this] { windows_.animationManager->show(); });
    on(addItem(other, "ImageBrowser1", "&Image Browser"), [this] { windows_.imageBrowser->show(); });
    on(addItem(other, "AnimationCreation1", "&Animation Creation"), &MainWindow::openAnimationCreation);
    on(addItem(other, "Segmorph1", "&Segmorph"), [this] { windows_.inBetweenMaker->show(); });
    on(addItem(other, "ImageScrambler1", "&Image Scrambler"), [this] { windows_.scramblerWindow->show(); });
    addItem(other, "UsenetNews1", "Usenet News");

    QMenu* movies = addMenu(mainMenu, "MakingMoviesMenu", "Making Movies");
    on(addItem(movies, "ExampleMovieScript1", "Example Movie Script"),
       [this] { textTab->openExampleMovieScript(); });
    on(addItem(movies, "MoviesOnTheWWW1", "&Movies on the WWW"), &MainWindow::openMoviesPage);
    on(addItem(movies, "CreatingAnimation1", "&Creating Animation"), [this] { addonsTab->openAnimationPage(); });

    QMenu* addons = addMenu(mainMenu, "AddonsMenu", "&Add ons");
    utility1Action = addItem(addons, "utility1Action", "Utility &1");
    utility2Action = addItem(addons, "utility2Action", "Utility &2");
    utility3Action = addItem(addons, "utility3Action", "Utility &3");
    utility4Action = addItem(addons, "utility4Action", "Utility &4");
    // The array runs from 0 while the utilities are numbered from 1, so k = 1 connects
    // utilities[0] and calls openUtility(1). Each lambda holds its own copy of k; a reference
    // would dangle once the loop ended.
    QAction* const utilities[] = {utility1Action, utility2Action, utility3Action, utility4Action};
    for (int k = 1; k <= 4; ++k)
        on(utilities[k - 1], [this, k] { addonsTab->openUtility(k); });
    // Checked again at every opening, so a link file added or removed while the program runs is
    // noticed.
    connect(addons, &QMenu::aboutToShow, this, &MainWindow::updateAddonsMenu);

    QMenu* help = addMenu(mainMenu, "HelpMenu", "&Help");
    on(addItem(help, "HelpText1", "&Help Text"), [this] { showHelpDocument(*this); });
    on(addItem(help, "OnlineManual1", "&On-line Manual"), &MainWindow::openContentsPage);
    on(addItem(help, "SupportServicesWebsite1", "&Support Services Website"), &MainWindow::openContentsPage);
    on(addItem(help, "About1", "&About"), [this] { windows_.aboutBox->exec(); });

    QMenu* window = addMenu(mainMenu, "WindowMenu", "&Window");
    on(addItem(window, "RollUp1", "&Roll Up"), &MainWindow::rollUp);
    on(addItem(window, "RollDown1", "Roll &Down"), &MainWindow::rollDown);
    on(addItem(window, "FreeTheClipboard1", "&Free the clipboard..."), [this] { windows_.clipboardUnavailableDialog->show(); });
    on(addItem(window, "NoneStayOnTop1", "&None Stay on Top"), &MainWindow::noneStayOnTop);
}

// The strings are the object names given in buildMainMenu(), so this has to run after it, and an
// item renamed there must be renamed here too.
void MainWindow::giveStandardKeys()
{
    // The keys a user of this desktop presses for these commands everywhere.
    platform::ui::giveStandardKeys(mainMenu, {
                                                  {"NewImagePage1", QKeySequence::New},
                                                  {"OpenImageFile1", QKeySequence::Open},
                                                  {"SaveImage1", QKeySequence::Save},
                                                  {"SaveImageAs1", QKeySequence::SaveAs},
                                                  {"PrintOptions1", QKeySequence::Print},
                                                  {"Undo1", QKeySequence::Undo},
                                                  {"Redo1", QKeySequence::Redo},
                                                  {"Cut1", QKeySequence::Cut},
                                                  {"Copy1", QKeySequence::Copy},
                                                  {"Paste1", QKeySequence::Paste},
                                                  {"Exit1", QKeySequence::Quit},
                                              });
}

// Brings the marks into line with the panes without changing any pane. It reads colorBar and
// richTextPane directly, so those must exist before the menu is first opened or the configuration
// saved.
void MainWindow::updateToolsMenu()
{
    // The panes are asked isHidden() and not isVisible(), because a pane on a tab that is not in
    // front is not visible although nobody has hidden it. The tools window is tested with
    // isVisible().
    const std::pair<QAction*, bool> marks[] = {
        {upperToolbarAction, !pageToolBar->isHidden()},   {innerToolbarsAction, !innerToolBar->isHidden()},
        {innerColorbarAction, !colorBar->isHidden()}, {sidePanelAction, !sidePanel->isHidden()},
        {textPanelAction, !textPanel->isHidden()},   {textEditorAction, !richTextPane->isHidden()},
        {toolPaletteAction, windows_.toolsWindow->isVisible()},     {imageEditorAction, !pageArea_->isHidden()},
    };
    for (const auto& [action, on] : marks) {
        // Setting a mark must not toggle its pane a second time.
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
}

// A utility can be chosen only while its link file exists in the bin folder: index 0 looks for
// link1.txt and index 3 for link4.txt.
void MainWindow::updateAddonsMenu()
{
    QAction* const utilities[] = {utility1Action, utility2Action, utility3Action, utility4Action};
    const QString bin = platform::programFolder() + QStringLiteral("bin/");
    for (int k = 0; k < 4; ++k)
        utilities[k]->setEnabled(platform::localPathExists(bin + QStringLiteral("link%1.txt").arg(k + 1)));
}

// Written in the order the first show reads the panes back.
void MainWindow::saveConfiguration()
{
    // The marks may be out of date since the menu was last opened, and the lines below are taken
    // from the marks, so they are refreshed first.
    updateToolsMenu();
    // The line buffer belongs to the animation manager and is shared, so it is emptied before use
    // and again at the end. Lines another user left in it do not survive a save.
    platform::LineListBox* buffer = windows_.animationManager->sharedLineBuffer();
    buffer->clear();
    // The file holds one bare true or false per line with no names, so position alone tells which
    // pane is meant, and this order differs from the menu's. With only the upper toolbar and the
    // image editor shown, the second and eighth lines are true and the other six false.
    for (const QAction* mark : {toolPaletteAction, upperToolbarAction, innerToolbarsAction, innerColorbarAction,
                                sidePanelAction, textPanelAction, textEditorAction, imageEditorAction})
        buffer->addLine(mark->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    const QString file = platform::programFolder() + QStringLiteral("bin/tools.cfg");
    // A failed write is reported but does not return early, so the shared buffer is still emptied
    // below.
    if (!buffer->saveToFile(file))
        windows_.informationDialog->mbox(tr("Unable to write to file"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
    buffer->clear();
}

// Clears the mark only: setChecked() does not emit triggered, so showHolderPanel() is not run by
// it.
void MainWindow::untickHoldersItem()
{
    extraClipboardHoldersAction->setChecked(false);
}
