// The pop-up menu of both text editors: each item works on the rich-text
// pane while the Paint tab is active and on the HTML editor otherwise.
#include "text/text_tab.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>

#include "platform/richtext/richedit.h"
#include "platform/ui/menuitem.h"

// Builds one menu and attaches it to both text editors. Each handler decides when it is clicked,
// not when the menu is built, which editor it works on, so a single set of actions serves both.
// The local helpers share that choice: editor gives the widget for clipboard and selection
// commands, attributes the text attributes for the colour and font dialogs. Other items emit a
// signal or call another method of the tab. Both editors must exist before this runs, because the
// last loop uses their pointers.
void TextTab::buildEditorMenu()
{
    editorMenu = new QMenu(this);
    editorMenu->setObjectName(QStringLiteral("editorMenu"));
    const auto item = [this](const char* name, const char* caption, auto handler) {
        QAction* action = platform::ui::addNamedItem(editorMenu, name, QString::fromLatin1(caption));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto editor = [this] { return activeTextEditor(); };
    const auto attributes = [this] {
        return paintTabShown_() ? paneEditor_->currentAttributes() : currentAttributes();
    };

    item("FontColor2", "Font &Color", [this, attributes] {
        platform::TextAttributes current = attributes();
        // A cancelled colour dialog returns an invalid colour, which is why the result is tested
        // before it is applied.
        const QColor chosen = QColorDialog::getColor(current.color(), window());
        if (chosen.isValid())
            current.setColor(chosen);
    });
    item("SelectFont1", "Select &Font", [this, attributes] {
        platform::TextAttributes current = attributes();
        // The dialog opens on the font of the current text, rebuilt from its separate attributes,
        // so accepting it unchanged keeps the name, size and styles.
        QFont font(current.name());
        font.setPointSizeF(current.size());
        font.setBold(current.bold());
        font.setItalic(current.italic());
        font.setUnderline(current.underline());
        font.setStrikeOut(current.strikeOut());
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, window());
        // The dialog has no colour of its own: the text keeps the one it has.
        if (ok)
            current.setFont(chosen);
    });
    item("Copy2", "&Copy", [editor] { editor()->copy(); });
    item("Cut2", "&Cut", [editor] { editor()->cut(); });
    item("Paste2", "&Paste", [editor] { editor()->paste(); });
    // On the Text tab it saves the HTML document under its name.
    item("SaveAs2", "&SaveAs...", [this] {
        if (paintTabShown_())
            emit paneSaveAsRequested();
        else
            saveHtmlAs(htmlFileName->text());
    });
    // Kept in a variable because its enabled state is set again each time the menu is about to
    // show: hiding the view applies only while the pane is the editor in use.
    QAction* hideView =
        item("HideView1", "&Hide View - Unhide in Tools Menu Item", [this] { emit hideViewRequested(); });
    item("SelectAll2", "Select &All", [editor] { editor()->selectAll(); });
    connect(editorMenu, &QMenu::aboutToShow, this, [this, hideView] { hideView->setEnabled(paintTabShown_()); });
    item("SpellCheckSelectedText1", "Spell &Check Selected Text", [this] { spellCheckSelection(); });
    item("LookupwordinDictionary1", "&Look up word in Dictionary", [this] { lookUpSelection(); });

    for (platform::RichEdit* edit : {paneEditor_, htmlEditor}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area the reported position is relative to the viewport, so it must be
        // mapped from there; mapping from the editor itself would shift the menu by the frame.
        connect(edit, &QWidget::customContextMenuRequested, this,
                [this, edit](const QPoint& at) { editorMenu->popup(edit->viewport()->mapToGlobal(at)); });
    }
}
