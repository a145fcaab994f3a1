// The pop-up menu of both text editors: each item works on the rich-text
// pane while the Paint tab is active and on the HTML editor otherwise.
#include "app/main_window.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QFrame>
#include <QMenu>
#include <QTabWidget>

#include "platform/richtext/richedit.h"
#include "text/rich_text_pane.h"

// Builds one menu that two editors share. Small lambdas find out which tab is current when an item
// is triggered, not when the menu is built, so the menu needs no rebuilding when the user changes
// tabs. Both editors must exist before the call, because their right-click signals are connected
// here.
void MainWindow::buildPopupMenu4()
{
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    // Returns the action so that a caller can keep it, as the Hide View item does to enable and
    // disable it later.
    const auto item = [this](const char* name, const char* caption, auto handler) {
        QAction* action = PopupMenu4->addAction(QString::fromLatin1(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto paintTab = [this] { return PageControl1->currentWidget() == TabSheet1; };
    // The handlers copy these lambdas, because they run long after this function's locals are
    // gone.
    const auto editor = [this, paintTab] { return paintTab() ? richTextPane->editor() : RichEdit2; };
    const auto attributes = [this, paintTab] {
        return paintTab() ? richTextPane->editor()->currentAttributes() : CurrHText();
    };

    item("FontColor2", "Font &Color", [this, attributes] {
        platform::TextAttributes current = attributes();
        const QColor chosen = QColorDialog::getColor(current.color(), this);
        // A cancelled colour dialog returns an invalid colour, and the text then stays as it is.
        if (chosen.isValid())
            current.setColor(chosen);
    });
    item("SelectFont1", "Select &Font", [this, attributes] {
        platform::TextAttributes current = attributes();
        // The dialog opens on the font of the current text, so OK without a change asks for the
        // same font again.
        QFont font(current.name());
        font.setPointSizeF(current.size());
        font.setBold(current.bold());
        font.setItalic(current.italic());
        font.setUnderline(current.underline());
        font.setStrikeOut(current.strikeOut());
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this);
        // The dialog has no colour of its own: the text keeps the one it has.
        if (ok)
            current.setFont(chosen);
    });
    item("Copy2", "&Copy", [editor] { editor()->copy(); });
    item("Cut2", "&Cut", [editor] { editor()->cut(); });
    item("Paste2", "&Paste", [editor] { editor()->paste(); });
    item("SaveAs2", "&SaveAs...", [this, paintTab] { paintTab() ? richTextPane->saveAs() : HFileSaveAs(); });
    QAction* hideView = item("HideView1", "&Hide View - Unhide in Tools Menu Item", [this] {
        toggleTextArea();
        // Read after the toggle, so the tick shows the pane's new state.
        TextEditor1->setChecked(!richTextPane->isHidden());
    });
    item("SelectAll2", "Select &All", [editor] { editor()->selectAll(); });
    // Checked at every opening, since the tab may have changed since the last one.
    connect(PopupMenu4, &QMenu::aboutToShow, this, [hideView, paintTab] { hideView->setEnabled(paintTab()); });

    for (platform::RichEdit* edit : {richTextPane->editor(), RichEdit2}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scroll area reports the click in viewport coordinates, so the viewport has to do the
        // mapping to the screen.
        connect(edit, &QWidget::customContextMenuRequested, this,
                [this, edit](const QPoint& at) { PopupMenu4->popup(edit->viewport()->mapToGlobal(at)); });
    }
}
