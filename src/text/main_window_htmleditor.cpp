// The Text tab: the HTML editor with its template bar, tag bar, tag panel and
// buttons, and the Text menu's editor commands.
#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/help_documents.h"
#include "app/windows.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/named.h"
#include "text/font_tags_dialog.h"

using platform::ui::named;

namespace {

// The bar shows its buttons in the order they are added, so the sequence of calls in the builders
// is the order on screen.
QToolButton* barButton(QToolBar* bar, const char* name, const char* caption, const char* hint)
{
    QToolButton* button = speedButton(bar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    bar->addWidget(button);
    return button;
}

} // namespace

// Each build call creates the member that the line after it adds to a layout, so the two must stay
// in this order. Swapping them would pass a pointer that is not set yet.
void MainWindow::buildHtmlEditor()
{
    auto* row = new QHBoxLayout(TabSheet4);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    buildTemplateBar();
    row->addWidget(ToolBar2);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    buildTagBar();
    column->addWidget(Panel40);

    // buildHandoverControls finds this bar by its object name to place a second row beneath it, so
    // the name must stay the same in both places.
    auto* buttons = named(new QToolBar(TabSheet4), "TextTabButtons");
    buttons->setIconSize(QSize(16, 16));
    BitBtn67 = barButton(buttons, "BitBtn67", "Save as Template", "Save as Template");
    BitBtn67->setToolButtonStyle(Qt::ToolButtonTextOnly);
    TemplateMenu = new QMenu(BitBtn67);
    TemplateMenu->setObjectName(QStringLiteral("TemplateMenu"));
    for (int n = 1; n <= 4; ++n) {
        QAction* save = TemplateMenu->addAction(tr("Save as Template Template %1").arg(n));
        save->setObjectName(QStringLiteral("SaveasTemplateTemplate%1").arg(n));
        // n is captured by value, so each entry keeps its own number from 1 to 4 after the loop is
        // over.
        connect(save, &QAction::triggered, this, [this, n] { SaveTemplateItem(n); });
    }
    SpeedButton95 = barButton(buttons, "SpeedButton95", "New File", "New File");
    Wrap = named(new QCheckBox(tr("Wrap"), buttons), "Wrap");
    buttons->addWidget(Wrap);
    QToolButton* fontColor = barButton(buttons, "FontColorButton", "Color", "Font color");
    QToolButton* selectFont = barButton(buttons, "SelectFontButton", "Font", "Select font");
    QToolButton* copyText = barButton(buttons, "CopyTextButton", "Copy", "Select Text and copy to clipboard as text");
    QToolButton* pasteText = barButton(buttons, "PasteTextButton", "Paste", "Paste text onto page");
    ToolButton44 = barButton(buttons, "ToolButton44", "File Browser", "File Browser");
    ToolButton45 = barButton(buttons, "ToolButton45", "Color Lookup", "Color Lookup");
    BitBtn66 = barButton(buttons, "BitBtn66", "Colorize", "Colorize script commands for better viewing");
    QToolButton* help = barButton(buttons, "TextHelpButton", "Help", "Help");
    column->addWidget(buttons);

    // More than a caption: dosavedit takes its suggested name from this label, and saving or
    // opening a file writes the full path back to it.
    Label66 = named(new QLabel(tr("Untitled.html"), TabSheet4), "Label66");
    column->addWidget(Label66);

    auto* work = new QHBoxLayout;
    work->setSpacing(2);
    RichEdit2 = named(new platform::RichEdit(TabSheet4), "RichEdit2");
    QFont courier(QStringLiteral("Courier New"), 10);
    // When Courier New is not installed, the hint asks for another typewriter face, so that
    // columns in the markup still line up.
    courier.setStyleHint(QFont::TypeWriter);
    RichEdit2->setEditorFont(courier);
    RichEdit2->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit2->setMinimumSize(160, 120);
    // The stretch gives spare width to the editor, while the two panels beside it keep to their
    // own widths.
    work->addWidget(RichEdit2, 1);
    buildTagPanel();
    work->addWidget(Panel38);
    buildColorCodePanel();
    work->addWidget(Panel39);
    column->addLayout(work, 1);
    row->addLayout(column, 1);

    // The box starts ticked over an editor that does not wrap; the first click
    // makes the two agree.
    Wrap->setChecked(true);

    // Opens the menu at the button's right edge, 100 pixels below its top.
    connect(BitBtn67, &QToolButton::clicked, this,
            [this] { TemplateMenu->popup(BitBtn67->mapToGlobal(QPoint(BitBtn67->width(), 100))); });
    connect(SpeedButton95, &QToolButton::clicked, this, &MainWindow::SpeedButton95Click);
    // clicked answers the user only. setChecked from code, as above or in the Wordwrap1 handler,
    // does not come through here, so that handler calls setHtmlWrap itself.
    connect(Wrap, &QCheckBox::clicked, this, [this](bool on) { setHtmlWrap(on); });
    connect(fontColor, &QToolButton::clicked, this, &MainWindow::chooseEditorColor);
    // Runs the font step and then the colour step, where the menu's "Font Type" runs only the
    // first.
    connect(selectFont, &QToolButton::clicked, this, [this] {
        chooseEditorFont();
        chooseEditorColor();
    });
    connect(copyText, &QToolButton::clicked, this, &MainWindow::CopyTexttoClipboard1Click);
    // Inserts bare text at the cursor in place of any selection, without formatting from the
    // source.
    connect(pasteText, &QToolButton::clicked, this, [this] { RichEdit2->insertPlainText(clipboardText()); });
    // Captures nothing: imageBrowser is looked up at the click, so that window need not exist
    // while this one is being built.
    connect(ToolButton44, &QToolButton::clicked, this, [] {
        imageBrowser->folderList->setDirectory(platform::programFolder() + QStringLiteral("Web Pages"));
        imageBrowser->folderList->refresh();
        imageBrowser->openFolderInFileManager();
    });
    // Connects straight to the panel, which buildColorCodePanel must have made by now. The panel's
    // "Done" button hides it again.
    connect(ToolButton45, &QToolButton::clicked, Panel39, &QWidget::show);
    connect(BitBtn66, &QToolButton::clicked, this, &MainWindow::Analyser);
    connect(help, &QToolButton::clicked, this, [] { showHelpDocument(QStringLiteral("Using Text.RTF")); });
}

void MainWindow::buildTemplateBar()
{
    ToolBar2 = named(new QToolBar(TabSheet4), "ToolBar2");
    ToolBar2->setOrientation(Qt::Vertical);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each row holds the address of a member pointer, so the loop can store the new button in the
    // right member. A new template needs one more row here and its member in the class.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        const char* file;
        bool courier;
    } templates[] = {
        {&SpeedButton79, "SpeedButton79", "New", "Creates a new HTML Document", "RNEW.FLE", true},
        {&ToolButton36, "ToolButton36", "Page 1", "Example Web Page 1", "LPANEL.HTML", true},
        {&ToolButton37, "ToolButton37", "Page 2", "Example Web Page 2", "LTABLE.HTML", true},
        {&ToolButton38, "ToolButton38", "Page 3", "Example Web Page 3", "LIMAGEMAP.HTML", true},
        {&ToolButton39, "ToolButton39", "Script", "Example Movie/TV Script", "MOVIESCRIPT.HTML", true},
        {&ToolButton40, "ToolButton40", "User 1", "User Defined Template 1", "TEMPLATE1.HTML", false},
        {&ToolButton41, "ToolButton41", "User 2", "User Defined Template 2", "TEMPLATE2.HTML", false},
        {&ToolButton42, "ToolButton42", "User 3", "User Defined Template 3", "TEMPLATE3.HTML", false},
        {&ToolButton43, "ToolButton43", "User 4", "User Defined Template 4", "TEMPLATE4.HTML", false},
    };
    for (const auto& t : templates) {
        *t.button = barButton(ToolBar2, t.name, t.caption, t.hint);
        // The table is gone once this method returns, so the handler keeps its own copies of the
        // file name and the flag.
        const QString file = QString::fromLatin1(t.file);
        const bool courier = t.courier;
        connect(*t.button, &QToolButton::clicked, this, [this, file, courier] {
            // The font is reset only after the template has loaded, and only for the rows flagged
            // true. "Page 1" gets setcourier after LPANEL.HTML opens, while "User 1" keeps
            // whatever font its template brings.
            if (OpenTemplate(file) && courier)
                setcourier();
        });
    }
}

void MainWindow::buildTagBar()
{
    Panel40 = panel(TabSheet4, "Panel40");
    auto* grid = new QGridLayout(Panel40);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    // A null snippet marks a button that inserts nothing through dotag; FONT and Images are of
    // that kind and get their handlers after the loop. A further null row would need a handler
    // there as well.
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
            speedButton(Panel40, t.name, QString::fromLatin1(t.caption), QString::fromLatin1(t.hint));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Fills rows of seven from the left: BR has index 9, so it goes to row 1, column 2.
        grid->addWidget(button, index / 7, index % 7);
        ++index;
        if (t.snippet) {
            const QString snippet = QString::fromLatin1(t.snippet);
            connect(button, &QToolButton::clicked, this, [this, snippet] { dotag(snippet); });
        }
    }
    // Found by the name given in the table above, so renaming that row means changing this line
    // too.
    connect(Panel40->findChild<QToolButton*>(QStringLiteral("TagFONT")), &QToolButton::clicked, this,
            [] { fontTagsDialog->show(); });
    connect(Panel40->findChild<QToolButton*>(QStringLiteral("TagImages")), &QToolButton::clicked, this,
            [] { imageBrowser->show(); });
}

void MainWindow::buildTextMenu()
{
    const auto item = [this](const char* name, const char* caption) {
        QAction* action = TextMenu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QLatin1String(name));
        return action;
    };
    Wordwrap1 = item("Wordwrap1", "&Wordwrap");
    Wordwrap1->setCheckable(true);
    // triggered comes from the user's choice alone, so the setChecked made when the menu opens
    // does not start this. Ticking the box does not fire its clicked signal, which is why the wrap
    // is applied here directly.
    connect(Wordwrap1, &QAction::triggered, this, [this] {
        Wrap->setChecked(Wordwrap1->isChecked());
        setHtmlWrap(Wrap->isChecked());
    });
    connect(item("FontColor1", "&Font Color"), &QAction::triggered, this, &MainWindow::chooseEditorColor);
    connect(item("FontType1", "F&ont Type"), &QAction::triggered, this, &MainWindow::chooseEditorFont);
    connect(item("CopyTexttoClipboard1", "Copy &Text to Clipboard"), &QAction::triggered, this,
            &MainWindow::CopyTexttoClipboard1Click);
    connect(item("PasteTextFromClipboard1", "Paste Text Fro&m Clipboard"), &QAction::triggered, this,
            [this] { RichEdit2->insertPlainText(clipboardText()); });
    // The mark is read from the editor's real wrap mode and not from the Wrap box, which starts
    // ticked over an editor that does not wrap.
    connect(TextMenu, &QMenu::aboutToShow, this,
            [this] { Wordwrap1->setChecked(RichEdit2->lineWrapMode() != QTextEdit::NoWrap); });
}
