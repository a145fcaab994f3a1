// The Text tab in the frame: where it sits, the Text menu that drives it, and
// what the tab's hand-overs ask of the page, the Paint tab and the Workgroup
// tab.
#include "app/main_window.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/clipboard_unavailable_dialog.h"
#include "app/help_documents.h"
#include "paint/page_area.h"
#include "paint/tools/toolcodes.h"
#include "paint/tools_window.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/menuitem.h"
#include "platform/webview.h"
#include "text/rich_text_pane.h"
#include "text/text_tab.h"

// Seats the Text tab in its page and answers its signals: the tab asks, and the frame does what
// concerns the page, the other tabs or the text pane. The pane and the menus must exist first, and
// buildTextMenu must follow this method, since its items connect straight to textTab. Whether text
// is blended is kept in the page area's textBlend, and the Edit menu's tick is drawn from that
// flag. fadeForBackground turns the page into a pale copy of itself by way of the clipboard.
void MainWindow::buildTextTab()
{
    const TextReach textReach{.browser = windows_.imageBrowser,
                              .imageScrambler = windows_.scramblerWindow,
                              .fontTags = windows_.fontTagsDialog,
                              .information = windows_.informationDialog,
                              .clipboardUnavailable = windows_.clipboardUnavailableDialog};
    // The tab gets a function to ask, not a value, so it learns whether the Paint tab is in front
    // at the moment of asking.
    textTab = new TextTab(*pageArea_, settings_, textReach, richTextPane->editor(),
                          textFileDialog(TextFileDialog::Kind::Save),
                          [this] { return tabs->currentWidget() == paintPage; }, textPage);
    auto* sheet = new QVBoxLayout(textPage);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->addWidget(textTab);
    textTab->addPaneButtons(richTextPane->toolBar(), textPanel);

    connect(textTab, &TextTab::showTabRequested, this, [this] { tabs->setCurrentWidget(textPage); });
    connect(textTab, &TextTab::paintTabRequested, this, &MainWindow::showPaintTab);
    connect(textTab, &TextTab::pasteRequested, this, [this] { pageArea_->pasteFloatingClip(); });
    connect(textTab, &TextTab::textBlendChosen, this, [this](bool on) { pageArea_->textBlend = on; });
    // A chosen shade comes with white as the transparent colour, so the two values are set
    // together.
    connect(textTab, &TextTab::blendShadeChosen, this, [this](platform::TColor shade) {
        pageArea_->blendTransparent = platform::colors::white;
        pageArea_->blendShade = shade;
    });
    // Sets the side panel and the Text menu afresh for the tab in front, even if the tab did not
    // change.
    connect(textTab, &TextTab::htmlCopiedToPaint, this, &MainWindow::tabChanged);
    connect(textTab, &TextTab::paneFocusAwayRequested, this, [this] { richTextPane->moveFocusOffEditor(); });
    connect(textTab, &TextTab::pageForWorkgroup, this, &MainWindow::showInWorkgroupBrowser);
    connect(textTab, &TextTab::fadeBackgroundRequested, this, &MainWindow::fadeForBackground);
    connect(textTab, &TextTab::letterPageRequested, this, &MainWindow::newStandardPage);
    connect(textTab, &TextTab::paneSaveAsRequested, this, [this] { richTextPane->saveAs(); });
    // The tick is read from the pane after the toggle, so it is on just when the pane is shown,
    // whichever way the toggle went.
    connect(textTab, &TextTab::hideViewRequested, this, [this] {
        toggleTextArea();
        textEditorAction->setChecked(!richTextPane->isHidden());
    });
    connect(textTab, &TextTab::helpRequested, this, [this](const QString& document) { showHelpDocument(*this, document); });

    QAction* blending = mainMenu->findChild<QAction*>(QStringLiteral("TextBlending1"));
    blending->setCheckable(true);
    connect(blending, &QAction::triggered, this, [this, blending] {
        // The new state is the reverse of the flag, not of the tick, because textBlendChosen and
        // pasteFromFile change the flag without touching the tick. With the flag on and the tick
        // stale, a click still turns blending off, and setChecked then puts the tick right. Note
        // that the tab's setter takes the opposite sense.
        const bool on = !pageArea_->textBlend;
        textTab->setTextBlendingDisabled(!on);
        pageArea_->textBlend = on;
        blending->setChecked(on);
    });
    // Brings the tick up to date as the menu opens, for changes of the flag made elsewhere.
    connect(mainMenu->findChild<QMenu*>(QStringLiteral("EditMenu")), &QMenu::aboutToShow, this,
            [this, blending] { blending->setChecked(pageArea_->textBlend); });
}

void MainWindow::buildTextMenu()
{
    const auto item = [this](const char* name, const char* caption) {
        return platform::ui::addNamedItem(textMenu, name, QString::fromLatin1(caption));
    };
    wordWrapAction = item("wordWrapAction", "&Wordwrap");
    wordWrapAction->setCheckable(true);
    connect(wordWrapAction, &QAction::triggered, this, [this] { textTab->setWrap(wordWrapAction->isChecked()); });
    // setChecked does not send triggered, so a wrap change coming from the tab moves the tick
    // without calling setWrap again.
    connect(textTab, &TextTab::wrapChanged, wordWrapAction, &QAction::setChecked);
    connect(item("FontColor1", "&Font Color"), &QAction::triggered, textTab, &TextTab::chooseColor);
    connect(item("FontType1", "F&ont Type"), &QAction::triggered, textTab, &TextTab::chooseFont);
    connect(item("CopyTexttoClipboard1", "Copy &Text to Clipboard"), &QAction::triggered, textTab,
            &TextTab::copySelectedText);
    connect(item("PasteTextFromClipboard1", "Paste Text Fro&m Clipboard"), &QAction::triggered, textTab,
            &TextTab::pasteClipboardText);
    // Reading the tab at each opening also covers the wrap it started with, before any wrapChanged
    // was sent.
    connect(textMenu, &QMenu::aboutToShow, this, [this] { wordWrapAction->setChecked(textTab->wraps()); });
    connect(item("CopytoPaint1", "&Copy to Paint"), &QAction::triggered, textTab, &TextTab::copyPaneToPaint);
    // The same call, with the same name, as the main menu's Save As makes when the Text tab is in
    // front.
    connect(item("SaveTextFIle1", "&Save Text FIle"), &QAction::triggered, this,
            [this] { textTab->saveHtmlAs(QStringLiteral("TEMP.RTF")); });
    connect(item("OpenTextFile1", "Ope&n Text File"), &QAction::triggered, textTab, &TextTab::openHtmlFile);
    connect(item("PrintText2", "&Print Text"), &QAction::triggered, textTab, &TextTab::printHtml);
}

void MainWindow::showFontTag(const QString& text)
{
    textTab->showFontTag(text);
}

// Copies the page to the clipboard, clears the page and pastes the copy back very light. What the
// clipboard held before is replaced by the copy. The question about unsaved changes comes first,
// and an answer that stops the command leaves both page and clipboard alone.
void MainWindow::fadeForBackground()
{
    if (!pageArea_->askToSaveChanges())
        return;
    // click sends pressed and then clicked, so it ends mover mode and runs copyPage, both before
    // it returns.
    copyPageButton->click();
    const platform::ClipboardBitmap copied = platform::readClipboardBitmap();
    // Checked before the page is cleared, because from then on the clipboard supplies the picture.
    // The sizes have to agree as well: if the page is 300 by 200 and the clipboard holds 120 by
    // 80, that is not a copy of the whole page, and the page is kept.
    if (copied.status != platform::ClipboardBitmap::Status::Ok || copied.bitmap.size() != pageArea_->pageView()->bitmap().size()) {
        windows_.clipboardUnavailableDialog->setMessage(QStringLiteral("Clipboard Not Available or Empty"));
        windows_.clipboardUnavailableDialog->show();
        return;
    }
    pageArea_->clearPage();
    // The action belongs to the page area and is found by name, so renaming it there would break
    // this line.
    pageArea_->findChild<QAction*>(QStringLiteral("PasteVeryLight1"))->trigger();
    windows_.toolsWindow->selectOutlineTool(toolcodes::FilledPolygon);
}
