// The Text tab's layout: the template bar, the tag bar, the tab's buttons and
// the editor, and the editor commands the Text menu shares.
#include "text/text_tab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "model/settings.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/flowlayout.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "text/font_tags_dialog.h"

using platform::ui::named;

namespace {

// Adds the button to the bar's own layout, so the bar must have been given one before the first
// call.
QToolButton* barButton(QWidget* bar, const char* name, const char* caption, const char* hint)
{
    QToolButton* button = speedButton(bar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    bar->layout()->addWidget(button);
    return button;
}

QString clipboardText()
{
    return QApplication::clipboard()->text();
}

} // namespace

// The order of building matters. Each bar is built before it is added to a layout, and the
// handover buttons come near the end because they search the finished layout for tabButtons. The
// editor must exist before its menu and before any button that works on it can be clicked.
TextTab::TextTab(ImagePage& page, const Settings& settings, const TextReach& reach, platform::RichEdit* paneEditor,
                 TextFileDialog* saveDialog, std::function<bool()> paintTabShown, QWidget* parent)
    : QWidget(parent), page_(page), settings_(settings), reach_(reach), paneEditor_(paneEditor),
      saveDialog_(saveDialog), paintTabShown_(std::move(paintTabShown))
{
    setObjectName(QStringLiteral("textTab"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    buildTemplateBar();
    row->addWidget(templateBar);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    buildTagBar();
    column->addWidget(tagBar);

    // A row that wraps where the tab is narrow, so no button folds away.
    tabButtons = named(new QWidget(this), "TextTabButtons");
    // Installed ahead of the buttons, because barButton adds each one to this layout.
    new platform::ui::FlowLayout(tabButtons, 2);
    saveAsTemplateButton = barButton(tabButtons, "saveAsTemplateButton", "Save as Template", "Save as Template");
    saveAsTemplateButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    templateMenu = new QMenu(saveAsTemplateButton);
    templateMenu->setObjectName(QStringLiteral("templateMenu"));
    for (int n = 1; n <= 4; ++n) {
        QAction* save = templateMenu->addAction(tr("Save as Template Template %1").arg(n));
        save->setObjectName(QStringLiteral("SaveasTemplateTemplate%1").arg(n));
        // n is captured by value, so each action keeps its own number from 1 to 4 after the loop
        // has ended.
        connect(save, &QAction::triggered, this, [this, n] { saveAsUserTemplate(n); });
    }
    newHtmlFileButton = barButton(tabButtons, "newHtmlFileButton", "New File", "New File");
    wrapBox = named(new QCheckBox(tr("Wrap"), tabButtons), "wrapBox");
    tabButtons->layout()->addWidget(wrapBox);
    QToolButton* fontColor = barButton(tabButtons, "FontColorButton", "Color", "Font color");
    QToolButton* selectFont = barButton(tabButtons, "SelectFontButton", "Font", "Select font");
    QToolButton* copyText =
        barButton(tabButtons, "CopyTextButton", "Copy", "Select Text and copy to clipboard as text");
    QToolButton* pasteText = barButton(tabButtons, "PasteTextButton", "Paste", "Paste text onto page");
    fileBrowserButton = barButton(tabButtons, "fileBrowserButton", "File Browser", "File Browser");
    colorLookupButton = barButton(tabButtons, "colorLookupButton", "Color Lookup", "Color Lookup");
    colorizeButton =
        barButton(tabButtons, "colorizeButton", "Colorize", "Colorize script commands for better viewing");
    QToolButton* help = barButton(tabButtons, "TextHelpButton", "Help", "Help");
    column->addWidget(tabButtons);

    htmlFileName = named(new QLabel(tr("Untitled.html"), this), "htmlFileName");
    column->addWidget(htmlFileName);

    auto* work = new QHBoxLayout;
    work->setSpacing(2);
    htmlEditor = named(new platform::RichEdit(this), "htmlEditor");
    QFont courier(QStringLiteral("Courier New"), 10);
    // Where Courier New is not installed, the hint steers Qt towards another typewriter-style
    // font.
    courier.setStyleHint(QFont::TypeWriter);
    htmlEditor->setEditorFont(courier);
    htmlEditor->setLineWrapMode(QTextEdit::NoWrap);
    htmlEditor->setMinimumSize(160, 120);
    // Only the editor has a stretch factor, so it takes the spare width while the tag and
    // colour-code panels beside it stay near their own size.
    work->addWidget(htmlEditor, 1);
    buildTagPanel();
    work->addWidget(tagPanel);
    buildColorCodePanel();
    work->addWidget(colorCodePanel);
    column->addLayout(work, 1);
    row->addLayout(column, 1);

    // The box starts ticked over an editor that does not wrap; the first click
    // makes the two agree.
    wrapBox->setChecked(true);

    connect(saveAsTemplateButton, &QToolButton::clicked, this, [this] {
        // The point is in the button's coordinates: the menu opens level with its right edge and
        // 100 pixels below its top, so a button 120 wide gives (120, 100) before mapping to the
        // screen.
        templateMenu->popup(saveAsTemplateButton->mapToGlobal(QPoint(saveAsTemplateButton->width(), 100)));
    });
    connect(newHtmlFileButton, &QToolButton::clicked, this, &TextTab::newFile);
    // clicked, unlike toggled, is emitted only for a user's click. The tick set above therefore
    // does not switch wrapping on, and setWrap can set the box without calling itself again. The
    // first click clears the box and passes false, which matches the unwrapped editor.
    connect(wrapBox, &QCheckBox::clicked, this, [this](bool on) { setWrap(on); });
    connect(fontColor, &QToolButton::clicked, this, &TextTab::chooseColor);
    // The colour dialog follows even when the font dialog was cancelled; each one keeps the
    // present setting on its own cancel.
    connect(selectFont, &QToolButton::clicked, this, [this] {
        chooseFont();
        chooseColor();
    });
    connect(copyText, &QToolButton::clicked, this, &TextTab::copySelectedText);
    connect(pasteText, &QToolButton::clicked, this, &TextTab::pasteClipboardText);
    connect(fileBrowserButton, &QToolButton::clicked, this, [this] {
        // The folder name is appended without a separator, so programFolder() has to return a path
        // that ends in one.
        reach_.browser->showFolder(platform::programFolder() + QStringLiteral("Web Pages"));
        reach_.browser->refreshFolders();
        reach_.browser->openFolderInFileManager();
    });
    connect(colorLookupButton, &QToolButton::clicked, colorCodePanel, &QWidget::show);
    connect(colorizeButton, &QToolButton::clicked, this, &TextTab::colorizeMarkup);
    connect(help, &QToolButton::clicked, this, [this] { emit helpRequested(QStringLiteral("Using Text.RTF")); });

    buildHandoverButtons();
    buildEditorMenu();
}

// Builds the bar from a table in which each row holds the address of the member that receives its
// button. Those members are unset until the loop has run, so nothing may use them earlier. A new
// template needs a row here and a button member in the class.
void TextTab::buildTemplateBar()
{
    // A column as tall as its buttons: none folds away where the tab is low.
    templateBar = named(new QWidget(this), "templateBar");
    auto* column = new QVBoxLayout(templateBar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        const char* file;
        bool courier;
    } templates[] = {
        {&newHtmlButton, "newHtmlButton", "New", "Creates a new HTML Document", "RNEW.FLE", true},
        {&examplePage1Button, "examplePage1Button", "Page 1", "Example Web Page 1", "LPANEL.HTML", true},
        {&examplePage2Button, "examplePage2Button", "Page 2", "Example Web Page 2", "LTABLE.HTML", true},
        {&examplePage3Button, "examplePage3Button", "Page 3", "Example Web Page 3", "LIMAGEMAP.HTML", true},
        {&movieScriptButton, "movieScriptButton", "Script", "Example Movie/TV Script", "MOVIESCRIPT.HTML", true},
        {&userTemplate1Button, "userTemplate1Button", "User 1", "User Defined Template 1", "TEMPLATE1.HTML", false},
        {&userTemplate2Button, "userTemplate2Button", "User 2", "User Defined Template 2", "TEMPLATE2.HTML", false},
        {&userTemplate3Button, "userTemplate3Button", "User 3", "User Defined Template 3", "TEMPLATE3.HTML", false},
        {&userTemplate4Button, "userTemplate4Button", "User 4", "User Defined Template 4", "TEMPLATE4.HTML", false},
    };
    for (const auto& t : templates) {
        *t.button = barButton(templateBar, t.name, t.caption, t.hint);
        (*t.button)->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The table is gone once this method returns, so the file name and the flag are copied for
        // the click handler to capture by value; a reference to t would dangle.
        const QString file = QString::fromLatin1(t.file);
        const bool courier = t.courier;
        connect(*t.button, &QToolButton::clicked, this, [this, file, courier] {
            // The Courier step runs only if the template was opened, so a failed opening leaves
            // the editor's present text in its font. Rows marked false, the four user templates,
            // skip it.
            if (openTemplate(file) && courier)
                showInCourier();
        });
    }
    column->addStretch(1);
}

// A row with a snippet file is connected in the loop to showTag. A null snippet marks a button
// with an action of its own, which has to be connected after the loop or its click does nothing.
void TextTab::buildTagBar()
{
    tagBar = panel(this, "tagBar");
    auto* grid = new QGridLayout(tagBar);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        const char* snippet;
    } tags[] = {
        {"TagTABLE", "TABLE", "Table HTML tag", "RTABLE.FLE"},
        {"TagAHREF", "A HREF", "Link or URL", "RAHREF.FLE"},
        {"TagIMG", "IMG", "Image HTML tag", "RIMG.FLE"},
        {"TagTR", "TR", "Row in a table", "RTR.FLE"},
        {"TagTD", "TD", "Column in a table", "RTD.FLE"},
        {"TagMAILTO", "MAILTO", "email address", "RMAILTO.FLE"},
        {"TagP", "P", "Paragraph HTML tag", "RP.FLE"},
        {"TagUL", "UL", "Indent HTML tag", "RUL.FLE"},
        {"TagOL", "OL", "Ordered List HTML tag", "ROL.FLE"},
        {"TagBR", "BR", "Hard Return HTML tag", "RBR.FLE"},
        {"TagDefined", "Defined", "You define a tag you use often for later use", ""},
        {"TagFONT", "FONT", "HTML Font Tags", nullptr},
        {"TagImages", "Images", "Browse Images", nullptr},
    };
    int index = 0;
    for (const auto& t : tags) {
        QToolButton* button =
            speedButton(tagBar, t.name, QString::fromLatin1(t.caption), QString::fromLatin1(t.hint));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Seven buttons to a row: index 6 (TagP) lands in row 0, column 6, and index 7 (TagUL)
        // starts row 1. The thirteen buttons fill seven and six places, and inserting a row in the
        // table shifts those after it.
        grid->addWidget(button, index / 7, index % 7);
        ++index;
        if (t.snippet) {
            const QString snippet = QString::fromLatin1(t.snippet);
            connect(button, &QToolButton::clicked, this, [this, snippet] { showTag(snippet); });
        }
    }
    // Found by object name, so the string must match the name in the table exactly; after a rename
    // findChild returns null and the button loses its action.
    connect(tagBar->findChild<QToolButton*>(QStringLiteral("TagFONT")), &QToolButton::clicked, this,
            [this] { reach_.fontTags->show(); });
    connect(tagBar->findChild<QToolButton*>(QStringLiteral("TagImages")), &QToolButton::clicked, this,
            [this] { reach_.browser->show(); });
}

void TextTab::showStartText()
{
    if (settings_.preferences.htmlHint)
        htmlEditor->setPlainText(tr("Save your page as Rich Text (*.RTF) to keep its fonts and colours; "
                                    "a web page (*.html, *.htm) or a text file (*.txt) keeps only the words."));
    else
        htmlEditor->clear();
    // Neither the hint nor the empty page counts as an edit, so the document begins unmodified.
    htmlEditor->document()->setModified(false);
}

// The tab is requested before the template is loaded. Going through click() runs the same handler
// as the user's button, Courier step included; a disabled button would ignore it.
void TextTab::openExampleMovieScript()
{
    emit showTabRequested();
    platform::ui::letRun();
    movieScriptButton->click();
}

// Brings the box, the editor and outside receivers to the same state, so changes to wrapping
// should go through here. wrapChanged is emitted even when the state was already on, so a receiver
// that calls back unconditionally would loop.
void TextTab::setWrap(bool on)
{
    wrapBox->setChecked(on);
    htmlEditor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    emit wrapChanged(on);
}

bool TextTab::wraps() const
{
    // Asks the editor rather than the box, because the two differ at the start: the box is ticked
    // while this returns false.
    return htmlEditor->lineWrapMode() != QTextEdit::NoWrap;
}

void TextTab::chooseFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, htmlEditor->editorFont(), window());
    // ok is false on cancel, and the returned font is then not a choice, so the editor is left
    // alone.
    if (ok)
        htmlEditor->setEditorFont(chosen);
}

void TextTab::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(htmlEditor->editorColor(), window());
    // Cancelling gives an invalid colour, which must not reach the editor.
    if (chosen.isValid())
        htmlEditor->setEditorColor(chosen);
}

void TextTab::copySelectedText()
{
    const QString selected = htmlEditor->textCursor().selection().toPlainText();
    // With nothing selected the user is told so and the clipboard keeps its contents; setText with
    // an empty string would wipe them.
    if (selected.isEmpty()) {
        platform::ui::messageBox(window(), tr("No lines selected"), tr("Information"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
        return;
    }
    QApplication::clipboard()->setText(selected);
}

void TextTab::pasteClipboardText()
{
    // Inserts at the cursor in place of any selection. Only plain text is taken, so fonts and
    // colours from the source are dropped and markup arrives as literal characters.
    htmlEditor->insertPlainText(clipboardText());
}
