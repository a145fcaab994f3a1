// What the text editors hand to the rest of the program: text drawn onto the
// page, the HTML document saved, opened and shown in a browser, look-ups in
// the image browser, and the page sent on for e-mail.
#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>

#include "app/clipboard_unavailable_dialog.h"
#include "app/framebuilding.h"
#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "paint/tools_window.h"
#include "paint/tools/toolcodes.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "platform/ui/printdialog.h"
#include "platform/webview.h"
#include "scrambler/scrambler_window.h"
#include "text/handovernames.h"
#include "text/rich_text_pane.h"
#include "text/textpicture.h"

using platform::ui::named;

namespace {

// The order of the filters fixes the index that dosavedit passes to savedTextName: 1 web pages, 2
// text, 3 all files, 4 rich text. Moving an entry means changing the cases of that switch too.
const QString kTextSaveFilter = QStringLiteral(
    "Web Pages - Appended (*.html,*.htm)|*.html;*.htm|Text Files - Appended (*.txt)|*.txt|"
    "All Files (*.*)|*.*|Rich Text - Appended (*.rtf)|*.rtf");

QString webPageFolder()
{
    // Read afresh on each call, so a folder changed in the preferences counts from the next dialog
    // on. The fallback joins the program folder and the name directly, which needs the folder to
    // end in a separator.
    const QString folder = preferencesWindow->webPageFolderLabel->text();
    return folder.isEmpty() ? platform::programFolder() + QStringLiteral("Web Pages") : folder;
}

// The picture written to the clipboard is read back: a clipboard that did not
// take it must not have whatever it held before pasted in its place.
bool clipboardTook(const QImage& bitmap)
{
    platform::writeClipboardBitmap(bitmap);
    const platform::ClipboardBitmap back = platform::readClipboardBitmap();
    // Compares the status and the size, not the pixels. On a mismatch the message window is opened
    // with show(), which does not wait, and the false result tells the caller to stop.
    if (back.status == platform::ClipboardBitmap::Status::Ok && back.bitmap.size() == bitmap.size())
        return true;
    clipboardUnavailableDialog->messageLabel->setText(QStringLiteral("Clipboard Not Available or Empty"));
    clipboardUnavailableDialog->show();
    return false;
}

} // namespace

// Runs after buildHtmlEditor, whose tool bar and layouts it extends. The panes, the menus and the
// named actions looked up below must exist as well, because they are used as soon as they are
// found.
void MainWindow::buildHandoverControls()
{
    QWidget* bar = richTextPane->toolBar();
    // The buttons join the bar's layout in the order of the calls, so moving a call moves the
    // button on screen.
    const auto paneButton = [bar](const char* name, const char* caption, const char* hint) {
        QToolButton* button = speedButton(bar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
        bar->layout()->addWidget(button);
        return button;
    };
    ToolButton28 = paneButton("ToolButton28", "To Paint", "Copy WSIWYG and Paste into Paint");
    ToolButton34 = paneButton("ToolButton34", "No Blend", "Paste Text Without Text Blending");
    // The Paint tab's text strip above the page.
    chktextclear = named(new QCheckBox(tr("Disable Text Blending"), paneltext), "chktextclear");
    chktextclear->setToolTip(tr("Disable text blending for smaller text"));
    // A widget holds one layout, so an existing one is reused along with what it contains. The
    // cast further down needs it to be a box layout.
    if (!paneltext->layout())
        new QHBoxLayout(paneltext);
    paneltext->layout()->setContentsMargins(4, 0, 4, 0);
    paneltext->layout()->addWidget(chktextclear);
    static_cast<QBoxLayout*>(paneltext->layout())->addStretch(1);
    ToolButton32 = paneButton("ToolButton32", "Dictionary", "Dictionary");
    ToolButton33 = paneButton("ToolButton33", "Spell", "Spell Checker");
    ToolButton29 = paneButton("ToolButton29", "Scramble", "Scramble Above Image for secure email");
    ToolButton30 = paneButton("ToolButton30", "Email", "Prepare for email unscrambled");
    ToolButton31 = paneButton("ToolButton31", "Fade",
                              "Selct background color, Fade the image above to use as an email or webpage "
                              "background - repeat for lighter");
    ToolButton35 = paneButton("ToolButton35", "Letter Page", "New Standard Print Size Image Page Above ");

    // The capture-box corner boxes; nothing shows them.
    Edit8 = named(new QLineEdit(this), "Edit8");
    // Hidden, yet still written to: CopytoPaint1Click stores the width of the pane's visible area
    // here and the height in Edit9.
    Edit8->hide();
    Edit9 = named(new QLineEdit(this), "Edit9");
    Edit9->hide();

    // A row of its own under the tab's buttons, so none hides behind the
    // tool bar's overflow at the window's default width.
    auto* textBar = named(new QToolBar(TabSheet4), "TextHandoverButtons");
    textBar->setIconSize(QSize(16, 16));
    textBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QWidget* buttons = TabSheet4->findChild<QToolBar*>(QStringLiteral("TextTabButtons"));
    // Looks through the tab's nested layouts for the column that holds the button bar. Plain
    // widgets have no layout and are passed over. In the column from buildHtmlEditor the tag bar
    // is at 0 and the buttons at 1, so the new bar goes in at 2, above the file name label.
    for (int i = 0; i < TabSheet4->layout()->count(); ++i)
        if (auto* column = qobject_cast<QBoxLayout*>(TabSheet4->layout()->itemAt(i)->layout());
            column && column->indexOf(buttons) >= 0) {
            column->insertWidget(column->indexOf(buttons) + 1, textBar);
            break;
        }
    const auto textButton = [textBar](const char* name, const char* caption, const char* hint) {
        QToolButton* button =
            speedButton(textBar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
        textBar->addWidget(button);
        return button;
    };
    BitBtn38 = textButton("BitBtn38", "Paint", "Click to copy and paste into the Paint Area.");
    SpeedButton19 = textButton("SpeedButton19", "Open", "File Open");
    SpeedButton27 = textButton("SpeedButton27", "Save As", "Save As");
    SpeedButton93 = textButton("SpeedButton93", "HTML", "View Page in Browser Window");
    SpeedButton15 = textButton("SpeedButton15", "Print", "Print text");

    const auto textItem = [this](const char* name, const char* caption) {
        return platform::ui::addNamedItem(TextMenu, name, QString::fromLatin1(caption));
    };
    connect(textItem("CopytoPaint1", "&Copy to Paint"), &QAction::triggered, this, &MainWindow::CopytoPaint1Click);
    connect(textItem("SaveTextFIle1", "&Save Text FIle"), &QAction::triggered, this,
            [this] { dosavedit(QStringLiteral("TEMP.RTF")); });
    connect(textItem("OpenTextFile1", "Ope&n Text File"), &QAction::triggered, this, &MainWindow::openTextFile);
    connect(textItem("PrintText2", "&Print Text"), &QAction::triggered, this, &MainWindow::printHtmlText);

    const auto lookupItem = [this](const char* name, const char* caption) {
        return platform::ui::addNamedItem(PopupMenu4, name, QString::fromLatin1(caption));
    };
    connect(lookupItem("SpellCheckSelectedText1", "Spell &Check Selected Text"), &QAction::triggered, this,
            &MainWindow::spellCheckSelection);
    connect(lookupItem("LookupwordinDictionary1", "&Look up word in Dictionary"), &QAction::triggered, this,
            &MainWindow::lookUpSelection);
    // The pane's own "Save As" item, on the Text tab, saves the HTML document
    // under its name.
    QAction* saveAs2 = PopupMenu4->findChild<QAction*>(QStringLiteral("SaveAs2"));
    // Cuts every connection from this action to the main window before the new one is made.
    // Otherwise one click would run the earlier handler as well as this one.
    saveAs2->disconnect(this);
    // The tab is looked at when the item is clicked, not now, since the same menu serves both
    // editors.
    connect(saveAs2, &QAction::triggered, this, [this] {
        if (PageControl1->currentWidget() == TabSheet1)
            richTextPane->saveAs();
        else
            dosavedit(Label66->text());
    });

    // The blending flag is taken from the box before the copy starts, because CopytoPaint1Click
    // goes on to paste. Focus leaves the editor first too, so the grabbed picture shows it without
    // focus.
    connect(ToolButton28, &QToolButton::clicked, this, [this] {
        textblend = !chktextclear->isChecked();
        richTextPane->moveFocusOffEditor();
        CopytoPaint1Click();
    });
    connect(ToolButton34, &QToolButton::clicked, this, [this] {
        // Ticking the box already clears textblend through the toggled handler, but a box that was
        // ticked before sends no signal. The next line covers that case.
        chktextclear->setChecked(true);
        textblend = false;
        richTextPane->moveFocusOffEditor();
        CopytoPaint1Click();
    });
    // Unlike the two pane buttons, this one takes the text of RichEdit2 and has it drawn anew
    // instead of grabbing the screen.
    connect(BitBtn38, &QToolButton::clicked, this, [this] {
        textblend = !chktextclear->isChecked();
        CopytoPaint1R();
        PageControl1Change();
    });
    // toggled comes for clicks and for setChecked alike, so the flag follows the box however it
    // was changed. The flag is the opposite of the tick.
    connect(chktextclear, &QCheckBox::toggled, this, [this](bool ticked) { textblend = !ticked; });
    QAction* blending = MainMenu1->findChild<QAction*>(QStringLiteral("TextBlending1"));
    blending->setCheckable(true);
    connect(blending, &QAction::triggered, this, [this, blending] {
        // Flips the flag itself and not the action's check mark, which may be out of date. With
        // textblend true, "on" becomes false, the box gets ticked, the flag is cleared and the
        // mark is removed.
        const bool on = !textblend;
        chktextclear->setChecked(!on);
        textblend = on;
        blending->setChecked(on);
    });
    // The box and the pane buttons change textblend without touching this action, so its mark is
    // brought up to date each time the menu opens.
    connect(MainMenu1->findChild<QMenu*>(QStringLiteral("EditMenu")), &QMenu::aboutToShow, this,
            [this, blending] { blending->setChecked(textblend); });

    connect(SpeedButton27, &QToolButton::clicked, this, [this] { dosavedit(Label66->text()); });
    connect(SpeedButton19, &QToolButton::clicked, this, &MainWindow::openTextFile);
    connect(SpeedButton93, &QToolButton::clicked, this, &MainWindow::viewPageInBrowser);
    connect(SpeedButton15, &QToolButton::clicked, this, &MainWindow::printHtmlText);
    // Opens the dictionary's address as it stands; lookUpSelection is the one that adds a word to
    // it.
    connect(ToolButton32, &QToolButton::clicked, this,
            [this] { showInImageBrowser(preferencesWindow->dictionaryLinkEdit->text()); });
    connect(ToolButton33, &QToolButton::clicked, this,
            [this] { showInImageBrowser(preferencesWindow->spellCheckerEdit->text()); });
    connect(ToolButton29, &QToolButton::clicked, this, [this] {
        // The scrambler gets a copy of the page, so work on the picture there leaves the page
        // alone.
        scramblerWindow->sourceImage->setBitmap(ptbox1->bitmap().copy());
        scramblerWindow->show();
    });
    connect(ToolButton30, &QToolButton::clicked, this, &MainWindow::prepareEmailPicture);
    connect(ToolButton31, &QToolButton::clicked, this, &MainWindow::fadeForBackground);
    connect(ToolButton35, &QToolButton::clicked, this, &MainWindow::NewStandardPage);
}

// Expects the caller to have set one override cursor and takes it off again, whether or not the
// clipboard took the picture. Override cursors form a stack, so each set needs one restore.
void MainWindow::pasteTextPicture(const QImage& bitmap)
{
    const bool took = clipboardTook(bitmap);
    QGuiApplication::restoreOverrideCursor();
    // The Paint tab comes to the front before the paste, and does so even when the clipboard
    // failed.
    PageControl1->setCurrentWidget(TabSheet1);
    platform::ui::letRun();
    if (!took)
        return;
    // A second cursor for the length of the paste, with its own restore below.
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    doapaste();
    QGuiApplication::restoreOverrideCursor();
}

void MainWindow::CopytoPaint1Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QImage bitmap(850, 1100, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // Grabs only what is visible in the pane; text scrolled out of view is not in the picture.
    const QImage shown = richTextPane->editor()->viewport()->grab().toImage();
    const QSize size = richTextPane->editor()->viewport()->size();
    {
        // The inner block ends the painter before the image is handed on. Drawing into the view's
        // logical size undoes display scaling: a 600 x 400 view grabbed at 1200 x 800 lands as 600
        // x 400 in the top left corner. What goes beyond 850 x 1100 is cut off.
        QPainter painter(&bitmap);
        painter.drawImage(QRect(QPoint(0, 0), size), shown);
    }
    Edit8->setText(QString::number(size.width()));
    Edit9->setText(QString::number(size.height()));
    pasteTextPicture(bitmap);
}

void MainWindow::CopytoPaint1R()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList lines;
    for (QTextBlock block = RichEdit2->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    // A document has at least one block even without text, which would give one empty line.
    // Clearing the list makes an empty editor count as no lines.
    if (RichEdit2->document()->isEmpty())
        lines.clear();
    const QColor colour = RichEdit2->editorColor();
    const TextPicture picture = textLinesPicture(lines, RichEdit2->editorFont(), colour);
    // Checked before the null test, so that an oversized text is explained to the user while a
    // missing picture ends quietly. Both exits must take off the wait cursor, since
    // pasteTextPicture is not reached.
    if (picture.tooLarge) {
        QGuiApplication::restoreOverrideCursor();
        platform::ui::messageBox(this,
                                 tr("The text makes a picture of %1 x %2 pixels; at most %3 pixels a side can be "
                                    "pasted.")
                                     .arg(picture.size.width())
                                     .arg(picture.size.height())
                                     .arg(kMaxTextPictureSide),
                                 tr("Error"));
        return;
    }
    if (picture.bitmap.isNull()) {
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Set only once there is a picture to paste, and before the paste begins. The early exits
    // above leave the previous values alone.
    blendtransparent = platform::colors::white;
    blendshade = platform::fromQColor(colour);
    platform::ui::letRun();
    pasteTextPicture(picture.bitmap);
}

// Returns true only when the file has been written; cancelling, refusing to overwrite and a failed
// write all give false. viewPageInBrowser relies on this.
bool MainWindow::dosavedit(const QString& name)
{
    const QString folder = webPageFolder();
    QString start = folder;
    // A full path from an earlier save or open is offered again as it is. A bare name such as
    // "Untitled.html" is placed in the web page folder, and an empty name leaves just the folder.
    if (!name.isEmpty())
        start = QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name);
    // Goes in as the filter shown first and comes back as the one the user picked.
    int filter = 1;
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("html");
    options.changeCurrentFolder = false;
    const QString chosen = platform::ui::getSaveFileName(
        this, tr("Save as RTF to preserve font and color of source document"), start, kTextSaveFilter, &filter,
        options);
    if (chosen.isEmpty())
        return false;
    const QString final = savedTextName(chosen, filter);
    // Asks about the final name, because the ending may have been added after the dialog closed:
    // "page.htm" under filter 1 is written as "page.htm.html", a file the user did not pick.
    if (QFileInfo::exists(final)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(final), platform::ui::Buttons::YesNo)
               != platform::ui::Answer::Yes)
        return false;
    const QString extension = QFileInfo(final).suffix().toUpper();
    // The mode must be settled before the write. TXT, HTM and HTML switch plain text on and any
    // other extension switches it off, in capitals or not.
    RichEdit2->setPlainTextMode(extension == QLatin1String("TXT") || extension == QLatin1String("HTM")
                                || extension == QLatin1String("HTML"));
    if (QString reason; !RichEdit2->saveToFile(final, &reason)) {
        platform::ui::showCannotCreate(this, final, reason);
        return false;
    }
    // Only a successful save renames the document. Label66 is the name the next save starts from,
    // and clearing the modified flag keeps openTextFile from asking about text that is already on
    // disk.
    Label66->setText(final);
    RichEdit2->document()->setModified(false);
    return true;
}

void MainWindow::openTextFile()
{
    if (RichEdit2->document()->isModified()
        && platform::ui::confirm(this, tr("Ok to clear text?"), platform::ui::Buttons::YesNo)
               != platform::ui::Answer::Yes)
        return;
    platform::ui::FileDialogOptions options;
    options.changeCurrentFolder = false;
    const QString chosen = platform::ui::getOpenFileName(
        this, tr("Open"), QDir(webPageFolder()).filePath(QStringLiteral("*.txt;*.html;*.rtf")),
        QStringLiteral("Text Files (*.txt;*.html;*.rtf)|*.txt;*.html;*.rtf|All Files (*.*)|*.*"), nullptr, options);
    if (chosen.isEmpty())
        return;
    // A file that cannot be read ends the method before the mode and the name change, so the next
    // save still offers the old name.
    const platform::DocumentLoad load = RichEdit2->loadFromFile(chosen);
    if (!load.loaded) {
        platform::ui::messageBox(this,
                                 tr("Cannot read file \"%1\". %2").arg(QDir::toNativeSeparators(chosen), load.error),
                                 tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    // The mode follows what the loader found in the file, not the extension of its name.
    RichEdit2->setPlainTextMode(!load.rtf);
    Label66->setText(chosen);
}

void MainWindow::viewPageInBrowser()
{
    // The browser reads the page from disk, so a cancelled or failed save stops here. Label66 is
    // read again afterwards because the user may have picked another name.
    if (!dosavedit(Label66->text()))
        return;
    const QUrl page = QUrl::fromLocalFile(Label66->text());
    Edit12->setText(page.toString());
    WebBrowser2->navigate(page.toString());
    PageControl1->setCurrentWidget(TabSheet8);
    WebBrowser2->show();
}

void MainWindow::printHtmlText()
{
    QPrinter printer;
    if (platform::ui::askPrinter(&printer, this))
        RichEdit2->printDocument(Label66->text(), &printer);
}

void MainWindow::showInImageBrowser(const QString& address)
{
    // Showing a window does not bring back a child that was hidden on purpose, so the panel needs
    // a call of its own.
    imageBrowser->webPanel->show();
    imageBrowser->show();
    imageBrowser->browseTo(address);
}

platform::RichEdit* MainWindow::activeTextEditor() const
{
    // Any tab other than TabSheet1 gives the HTML editor, not just the Text tab.
    return PageControl1->currentWidget() == TabSheet1 ? richTextPane->editor() : RichEdit2;
}

void MainWindow::spellCheckSelection()
{
    platform::RichEdit* editor = activeTextEditor();
    // The text travels by clipboard and not in the address, so this replaces both the user's
    // selection and what the clipboard held.
    editor->selectAll();
    editor->copy();
    showInImageBrowser(preferencesWindow->spellCheckerEdit->text());
}

void MainWindow::lookUpSelection()
{
    // With nothing selected the text is empty, and the address simply ends after "q=".
    const QString selection = activeTextEditor()->textCursor().selection().toPlainText();
    showInImageBrowser(lookupAddress(preferencesWindow->dictionaryLinkEdit->text(), selection));
}

void MainWindow::prepareEmailPicture()
{
    imageBrowser->pictureBox->setBitmap(ptbox1->bitmap().copy());
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString name = emailPictureName(platform::programFolder(), date);
    // Creates the cache folder when it is absent and does nothing when it is there. The file name
    // holds just the date, so a second picture on the same day gets the same name.
    QDir().mkpath(QFileInfo(name).path());
    if (!imageBrowser->saveAsGif(name))
        return;
    imageBrowser->show();
    imageBrowser->openPicturePage(name);
}

void MainWindow::fadeForBackground()
{
    if (!checktosave())
        return;
    // click() runs the button's handlers before it returns, so the clipboard can be read on the
    // next line.
    SpeedButton46->click();
    const platform::ClipboardBitmap copied = platform::readClipboardBitmap();
    // The page is about to be cleared, so the clipboard must first prove to hold a picture of
    // exactly the page's size. If it does not, the method stops with the page untouched.
    if (copied.status != platform::ClipboardBitmap::Status::Ok || copied.bitmap.size() != ptbox1->bitmap().size()) {
        clipboardUnavailableDialog->messageLabel->setText(QStringLiteral("Clipboard Not Available or Empty"));
        clipboardUnavailableDialog->show();
        return;
    }
    clearit();
    // Puts the copied page back in a lighter form on the cleared page; running the whole method
    // again starts from that result.
    PopupMenu3->findChild<QAction*>(QStringLiteral("PasteVeryLight1"))->trigger();
    toolsWindow->selectOutlineTool(toolcodes::FilledPolygon);
}
