// What the text editors hand to the rest of the program: text drawn onto the
// page, the HTML document saved, opened and shown in a browser, look-ups in
// the image browser, and the page sent on for e-mail.
#include "text/text_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/clipboard_unavailable_dialog.h"
#include "app/framebuilding.h"
#include "app/image_page.h"
#include "app/picturesaving.h"
#include "browser/image_browser.h"
#include "model/settings.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "scrambler/scrambler_window.h"
#include "text/handovernames.h"
#include "text/textpicture.h"
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// The picture written to the clipboard is read back: a clipboard that did not
// take it must not have whatever it held before pasted in its place.
bool clipboardTook(ClipboardUnavailableDialog& unavailable, const QImage& bitmap)
{
    platform::writeClipboardBitmap(bitmap);
    const platform::ClipboardBitmap back = platform::readClipboardBitmap();
    // Both the read status and the size have to match; a picture of another size is taken as left
    // over from before, and the caller is told not to paste.
    if (back.status == platform::ClipboardBitmap::Status::Ok && back.bitmap.size() == bitmap.size())
        return true;
    unavailable.setMessage(QStringLiteral("Clipboard Not Available or Empty"));
    unavailable.show();
    return false;
}

} // namespace

// Has to run after buildHandoverButtons, because htmlToPaintButton is created there and connected
// here. paneBar must already have a layout, since each button is added to it without a check.
void TextTab::addPaneButtons(QWidget* paneBar, QWidget* paintTextStrip)
{
    const auto paneButton = [paneBar](const char* name, const char* caption, const char* hint) {
        QToolButton* button = speedButton(paneBar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
        paneBar->layout()->addWidget(button);
        return button;
    };
    paneToPaintButton = paneButton("paneToPaintButton", "To Paint", "Copy WSIWYG and Paste into Paint");
    paneToPaintUnblendedButton =
        paneButton("paneToPaintUnblendedButton", "No Blend", "Paste Text Without Text Blending");
    disableTextBlendingBox =
        named(new QCheckBox(tr("Disable Text Blending"), paintTextStrip), "disableTextBlendingBox");
    disableTextBlendingBox->setToolTip(tr("Disable text blending for smaller text"));
    // A strip without a layout gets a horizontal one. One that has a layout must have a box
    // layout, because the cast before addStretch is unchecked.
    if (!paintTextStrip->layout())
        new QHBoxLayout(paintTextStrip);
    paintTextStrip->layout()->setContentsMargins(4, 0, 4, 0);
    paintTextStrip->layout()->addWidget(disableTextBlendingBox);
    static_cast<QBoxLayout*>(paintTextStrip->layout())->addStretch(1);
    dictionaryButton = paneButton("dictionaryButton", "Dictionary", "Dictionary");
    spellCheckerButton = paneButton("spellCheckerButton", "Spell", "Spell Checker");
    scramblePageButton = paneButton("scramblePageButton", "Scramble", "Scramble Above Image for secure email");
    emailPictureButton = paneButton("emailPictureButton", "Email", "Prepare for email unscrambled");
    fadeBackgroundButton = paneButton("fadeBackgroundButton", "Fade",
                                      "Selct background color, Fade the image above to use as an email or webpage "
                                      "background - repeat for lighter");
    letterPageButton = paneButton("letterPageButton", "Letter Page", "New Standard Print Size Image Page Above ");

    // The blend choice and the request to move focus go out before the copy, so directly connected
    // receivers have acted on both by the time the pane is grabbed.
    connect(paneToPaintButton, &QToolButton::clicked, this, [this] {
        emit textBlendChosen(!disableTextBlendingBox->isChecked());
        emit paneFocusAwayRequested();
        copyPaneToPaint();
    });
    connect(paneToPaintUnblendedButton, &QToolButton::clicked, this, [this] {
        // Ticking the box emits textBlendChosen(false) through the toggled connection, but only if
        // it was clear. The explicit emit below covers a box that was already ticked, so receivers
        // get the choice either way and may get it twice.
        disableTextBlendingBox->setChecked(true);
        emit textBlendChosen(false);
        emit paneFocusAwayRequested();
        copyPaneToPaint();
    });
    connect(htmlToPaintButton, &QToolButton::clicked, this, [this] {
        emit textBlendChosen(!disableTextBlendingBox->isChecked());
        copyHtmlToPaint();
        emit htmlCopiedToPaint();
    });
    // toggled also fires when code changes the box, so setTextBlendingDisabled reaches the same
    // receivers as a click. Setting the state it already has emits nothing.
    connect(disableTextBlendingBox, &QCheckBox::toggled, this, [this](bool ticked) { emit textBlendChosen(!ticked); });
    connect(dictionaryButton, &QToolButton::clicked, this,
            [this] { showInImageBrowser(settings_.preferences.dictionaryLink); });
    connect(spellCheckerButton, &QToolButton::clicked, this,
            [this] { showInImageBrowser(settings_.preferences.spellChecker); });
    connect(scramblePageButton, &QToolButton::clicked, this, [this] {
        // The deep copy gives the scrambler pixels of its own, separate from the page's picture.
        reach_.imageScrambler->setSourcePicture(page_.picture().copy());
        reach_.imageScrambler->show();
    });
    connect(emailPictureButton, &QToolButton::clicked, this, &TextTab::prepareEmailPicture);
    connect(fadeBackgroundButton, &QToolButton::clicked, this, &TextTab::fadeBackgroundRequested);
    connect(letterPageButton, &QToolButton::clicked, this, &TextTab::letterPageRequested);
}

void TextTab::setTextBlendingDisabled(bool disabled)
{
    disableTextBlendingBox->setChecked(disabled);
}

// Needs the finished tab layout: it looks for the column that holds tabButtons and places its bar
// there. The constructor therefore calls it only once that column is in the row.
void TextTab::buildHandoverButtons()
{
    // The capture-box corner boxes; nothing shows them.
    copiedWidth = named(new QLineEdit(this), "copiedWidth");
    copiedWidth->hide();
    copiedHeight = named(new QLineEdit(this), "copiedHeight");
    copiedHeight->hide();

    // A row of its own under the tab's buttons, so none hides behind the
    // tool bar's overflow at the window's default width.
    auto* textBar = named(new QToolBar(this), "TextHandoverButtons");
    textBar->setIconSize(QSize(16, 16));
    textBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The row's first item is the template bar, a widget with no layout item, so the cast gives
    // null and the loop goes on to the column. There tabButtons is at index 1 after the tag bar,
    // so the new bar goes in at 2, above the file name.
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* column = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout());
            column && column->indexOf(tabButtons) >= 0) {
            column->insertWidget(column->indexOf(tabButtons) + 1, textBar);
            break;
        }
    const auto textButton = [textBar](const char* name, const char* caption, const char* hint) {
        QToolButton* button =
            speedButton(textBar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
        textBar->addWidget(button);
        return button;
    };
    htmlToPaintButton = textButton("htmlToPaintButton", "Paint", "Click to copy and paste into the Paint Area.");
    openHtmlButton = textButton("openHtmlButton", "Open", "File Open");
    saveHtmlAsButton = textButton("saveHtmlAsButton", "Save As", "Save As");
    viewHtmlButton = textButton("viewHtmlButton", "HTML", "View Page in Browser Window");
    printHtmlButton = textButton("printHtmlButton", "Print", "Print text");

    // The name is read from the label at each click, so the file name shown at that moment is the
    // one handed to the save.
    connect(saveHtmlAsButton, &QToolButton::clicked, this, [this] { saveHtmlAs(htmlFileName->text()); });
    connect(openHtmlButton, &QToolButton::clicked, this, &TextTab::openHtmlFile);
    connect(viewHtmlButton, &QToolButton::clicked, this, &TextTab::viewInBrowser);
    connect(printHtmlButton, &QToolButton::clicked, this, &TextTab::printHtml);
}

// Expects the caller to have set one override cursor, which it takes off here whether or not the
// clipboard worked. Qt stacks these cursors, so a caller that sets none, or restores its own as
// well, upsets the balance. The Paint tab is requested even on failure; only the paste is skipped.
void TextTab::pasteTextPicture(const QImage& bitmap)
{
    const bool took = clipboardTook(*reach_.clipboardUnavailable, bitmap);
    QGuiApplication::restoreOverrideCursor();
    emit paintTabRequested();
    platform::ui::letRun();
    if (!took)
        return;
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    emit pasteRequested();
    QGuiApplication::restoreOverrideCursor();
}

// Pastes what the pane shows at this moment, not its whole text: scrolled-off lines are left out.
// The picture is always 850 by 1100, so a viewport of 600 by 300 fills the top left corner and the
// rest stays white, while a larger viewport is cut at the edges.
void TextTab::copyPaneToPaint()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QImage bitmap(850, 1100, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    const QImage shown = paneEditor_->viewport()->grab().toImage();
    const QSize size = paneEditor_->viewport()->size();
    {
        // Drawing into a rectangle of the viewport's logical size scales a high-density grab back:
        // at a ratio of 2, 1200 by 600 device pixels land on 600 by 300. The inner block ends the
        // painter before the bitmap is handed on.
        QPainter painter(&bitmap);
        painter.drawImage(QRect(QPoint(0, 0), size), shown);
    }
    copiedWidth->setText(QString::number(size.width()));
    copiedHeight->setText(QString::number(size.height()));
    pasteTextPicture(bitmap);
}

void TextTab::copyHtmlToPaint()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList lines;
    for (QTextBlock block = htmlEditor->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    // An empty document still has one block, which would give a list with one empty line; clearing
    // it passes on no lines at all.
    if (htmlEditor->document()->isEmpty())
        lines.clear();
    const QColor colour = htmlEditor->editorColor();
    const TextPicture picture = textLinesPicture(lines, htmlEditor->editorFont(), colour);
    // Both early returns restore the wait cursor themselves, since pasteTextPicture, which
    // normally takes it off, is not reached. A picture that is too large is reported with its
    // size; a null one ends the copy without a message.
    if (picture.tooLarge) {
        QGuiApplication::restoreOverrideCursor();
        platform::ui::messageBox(window(),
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
    // The text's colour is announced before the paste, so receivers have it when pasteRequested
    // arrives.
    emit blendShadeChosen(platform::fromQColor(colour));
    platform::ui::letRun();
    pasteTextPicture(picture.bitmap);
}

void TextTab::viewInBrowser()
{
    // The browser reads the page from disk, so the current text is saved first and a failed save
    // opens nothing. The label is read again afterwards, so a name that changed during the save is
    // the one used.
    if (!saveHtmlAs(htmlFileName->text()))
        return;
    emit pageForWorkgroup(QUrl::fromLocalFile(htmlFileName->text()).toString());
}

void TextTab::showInImageBrowser(const QString& address)
{
    reach_.browser->showWebPanel();
    reach_.browser->show();
    reach_.browser->browseTo(address);
}

// Asks the function given to the constructor on each call, so the answer follows the tab shown now
// and should not be kept across a tab change.
platform::RichEdit* TextTab::activeTextEditor() const
{
    return paintTabShown_() ? paneEditor_ : htmlEditor;
}

// Takes the whole text, not just a selection. The user's selection and the clipboard's contents
// are both replaced, leaving the text ready to paste into the page that opens.
void TextTab::spellCheckSelection()
{
    platform::RichEdit* editor = activeTextEditor();
    editor->selectAll();
    editor->copy();
    showInImageBrowser(settings_.preferences.spellChecker);
}

void TextTab::lookUpSelection()
{
    // A fragment's toPlainText turns paragraph breaks into newlines, whereas the cursor's
    // selectedText would hand over Unicode paragraph separators.
    const QString selection = activeTextEditor()->textCursor().selection().toPlainText();
    showInImageBrowser(lookupAddress(settings_.preferences.dictionaryLink, selection));
}

void TextTab::prepareEmailPicture()
{
    const QImage picture = page_.picture();
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString name = emailPictureName(platform::programFolder(), date);
    // The folder is made before the GIF is written into it. If the write fails the browser stays
    // as it was, so it is never sent to a picture that was not saved.
    platform::makeLocalPath(QFileInfo(name).path());
    if (!saveOneFrameGif(window(), picture, name))
        return;
    reach_.browser->show();
    reach_.browser->openPicturePage(name);
}
