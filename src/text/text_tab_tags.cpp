// The HTML editor's tag panel: ready-made tag snippets and the user's own
// tags, shown for the user to copy into the page.
#include "text/text_tab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/textfile.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"
#include "text/usertags.h"
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// Shows tag snippets in a side panel, from which the user copies them, rewrites them or saves new
// ones under a name. The panel's state is the text in tagText, the snippet's path in the hidden
// tagFile label, and the names in the userTags box. showTag fills all of this and opens the panel;
// the buttons then act on it. Paths go through setTagFile, so personalizeTag knows where to write.
// The list of names is kept in a file of its own, apart from the snippets, and saveUserTagList
// rewrites it whole.
QToolButton* panelButton(QWidget* parent, const char* name, const char* caption, const char* hint = "")
{
    QToolButton* button = speedButton(parent, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QLabel* wrappedLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // "<body>" is part of the words
    label->setWordWrap(true);
    return label;
}

QStringList memoLines(const QPlainTextEdit* memo)
{
    // Splitting an empty string would give one empty line, so an empty memo is turned into an
    // empty list instead. "a" and "b" on two lines give a list of two.
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void unableToWrite(InformationDialog& information, const QString& file)
{
    information.mbox(QCoreApplication::translate("TextTab", "Unable to write to file"),
                    QDir::toNativeSeparators(file), QString(), QString(), QString(), InformationDialog::OkOnly);
}

} // namespace

void TextTab::buildTagPanel()
{
    tagPanel = panel(this, "tagPanel");
    tagPanel->setMinimumWidth(200);
    tagPanel->setMaximumWidth(260);
    auto* column = new QVBoxLayout(tagPanel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addWidget(wrappedLabel(tagPanel, tr("Press the \"Copy Tag\" button to copy this tag to the clipboard.")));
    tagText = named(new QPlainTextEdit(tagPanel), "tagText");
    tagText->setLineWrapMode(QPlainTextEdit::NoWrap);
    tagText->setMinimumHeight(60);
    column->addWidget(tagText, 1);
    column->addWidget(
        wrappedLabel(tagPanel, tr("Position cursor, ( between  <body> tags) then Right Click to paste.")));
    tagFile = named(new QLabel(tagPanel), "tagFile");
    tagFile->hide();

    auto* copyRow = new QHBoxLayout;
    QToolButton* copyTag = panelButton(tagPanel, "CopyTag", "Copy Tag");
    QToolButton* done = panelButton(tagPanel, "TagDone", "Done");
    copyRow->addWidget(copyTag);
    copyRow->addWidget(done);
    column->addLayout(copyRow);
    personalizeButton = panelButton(tagPanel, "personalizeButton", "Personalize this tag",
                              "This tag at left will be updated with your changes.");
    column->addWidget(personalizeButton);
    QToolButton* define = panelButton(tagPanel, "DefineTag", "Define a new tag",
                                      "Paste in or write your own tag that you use often");
    column->addWidget(define);
    auto* saveRow = new QHBoxLayout;
    newTagName = named(new QLineEdit(tagPanel), "newTagName");
    newTagName->setPlaceholderText(tr("Name your new tag"));
    newTagName->setToolTip(tr("Numbers and Letters Only"));
    saveTagButton = panelButton(tagPanel, "saveTagButton", "Save it",
                                "Save your tag to retreive when you need it to the right");
    saveTagButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Stays off until the user types a name. textEdited, connected below, fires for typing but not
    // for text set by code.
    saveTagButton->setEnabled(false);
    saveRow->addWidget(newTagName, 1);
    saveRow->addWidget(saveTagButton);
    column->addLayout(saveRow);
    userTags = named(new QComboBox(tagPanel), "userTags");
    userTags->setEditable(true);
    // Text typed into the box must not become an entry by itself: saveUserTagList writes every
    // entry to the list file. New names come in through saveNewTag.
    userTags->setInsertPolicy(QComboBox::NoInsert);
    userTags->setToolTip(tr("Right Click on item in list to delete  It will be updated when you press done."));
    userTags->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(userTags);
    auto* comboMenu = new QMenu(userTags);
    QAction* remove = comboMenu->addAction(tr("&Delete"));
    remove->setObjectName(QStringLiteral("Delete1"));
    tagPanel->hide();

    connect(copyTag, &QToolButton::clicked, this, [this] {
        // copy() takes only the selection, so the whole snippet is selected first. Focus then goes
        // to the page, ready for the paste.
        tagText->selectAll();
        tagText->copy();
        tagPanel->hide();
        htmlEditor->setFocus();
    });
    connect(done, &QToolButton::clicked, this, [this] {
        // The list is written on every Done, whether or not it changed.
        saveUserTagList();
        userTags->setEditText(QString());
        tagPanel->hide();
    });
    connect(personalizeButton, &QToolButton::clicked, this, &TextTab::personalizeTag);
    connect(define, &QToolButton::clicked, this, [this] {
        tagText->clear();
        tagText->appendPlainText(QStringLiteral("<!--Write or paste your new tag now--->"));
        // The new tag has no file yet: Personalize must not write over the last one.
        setTagFile(QString());
    });
    connect(newTagName, &QLineEdit::textEdited, this, [this] { saveTagButton->setEnabled(true); });
    connect(saveTagButton, &QToolButton::clicked, this, &TextTab::saveNewTag);
    // Choosing an entry makes its file the one Personalize writes to, even when that file does not
    // exist; the text then stays empty.
    connect(userTags, &QComboBox::activated, this, [this](int index) {
        tagText->clear();
        const QString file = usertags::tagFile(platform::programFolder(), userTags->itemText(index));
        setTagFile(file);
        personalizeButton->show();
        if (platform::localPathExists(file))
            loadTagFile(file);
    });
    connect(userTags, &QWidget::customContextMenuRequested, this,
            [this, comboMenu](const QPoint& at) { comboMenu->popup(userTags->mapToGlobal(at)); });
    connect(remove, &QAction::triggered, this, [this] {
        // The entry removed is the box's current one, not one found from the mouse position, and
        // with none current there is nothing to do. The list file is rewritten at once; the
        // snippet's own file is not touched here.
        if (userTags->currentIndex() < 0)
            return;
        userTags->removeItem(userTags->currentIndex());
        saveUserTagList();
    });
}

bool TextTab::loadTagFile(const QString& file)
{
    // The lines are read before the panel is changed, so a failed read returns false and leaves
    // the shown text as it was.
    const auto lines = platform::readLines(file);
    if (!lines)
        return false;
    tagText->setPlainText(lines->join(u'\n'));
    return true;
}

void TextTab::setTagFile(const QString& file)
{
    // Keeps two things in step: the path in the hidden label and the Personalize button, which is
    // enabled exactly when there is a path. Setting the label directly would break that.
    tagFile->setText(file);
    personalizeButton->setEnabled(!file.isEmpty());
}

void TextTab::saveUserTagList()
{
    // The names are written in the order the box shows them, which matters because showTag opens
    // the first one when called without a name.
    QStringList names;
    for (int i = 0; i < userTags->count(); ++i)
        names << userTags->itemText(i);
    if (!usertags::writeList(platform::programFolder(), names))
        unableToWrite(*reach_.information, usertags::listFile(platform::programFolder()));
}

void TextTab::showTag(const QString& name)
{
    // The page is only shown in the editor's own font again: the tag panel
    // changes nothing of it, so it stays as modified as it was.
    const bool modified = htmlEditor->document()->isModified();
    showInCourier();
    // showInCourier clears the modified flag. Without putting it back, a changed page would count
    // as saved and askToSaveDocument would let it go without asking.
    htmlEditor->document()->setModified(modified);
    const QString folder = platform::programFolder();
    if (!name.isEmpty()) {
        const QString file = usertags::dataFolder(folder) + name;
        const auto lines = platform::readLines(file);
        // An unreadable snippet file ends the call before the text, the path or the list is
        // changed, and the panel is not opened.
        if (!lines) {
            reach_.information->mbox(tr("Program files missing"), tr("Reinstall"), QString(), QString(), QString(),
                            InformationDialog::OkOnly);
            return;
        }
        // Personalize is hidden for this one snippet. Since the button stays hidden until
        // something shows it, the code that switches to a user tag calls show().
        personalizeButton->setVisible(name != QLatin1String("RFONT.FLE"));
        setTagFile(file);
        tagText->setPlainText(lines->join(u'\n'));
    } else {
        tagText->clear();
    }
    // With no list file the box keeps the entries it has. Clearing it first avoids doubling the
    // names each time the panel opens.
    if (platform::localPathExists(usertags::listFile(folder))) {
        userTags->clear();
        userTags->addItems(usertags::readList(folder));
    }
    // Comes after the list is refilled, since the first user tag is taken from it. With no entries
    // the text stays empty and Personalize is disabled.
    if (name.isEmpty()) {
        if (userTags->count() == 0) {
            setTagFile(QString());
        } else {
            const QString first = userTags->itemText(0);
            const QString file = usertags::tagFile(folder, first);
            setTagFile(file);
            personalizeButton->show();
            // Setting the index from code does not emit activated, so the handler in buildTagPanel
            // does not run and the file has to be loaded here.
            userTags->setCurrentIndex(0);
            if (platform::localPathExists(file))
                loadTagFile(file);
        }
    }
    tagPanel->show();
}

void TextTab::personalizeTag()
{
    // The path comes from the hidden label, so the snippet last shown is the one overwritten. An
    // empty path means a tag that was never saved; it goes through saveNewTag instead. The message
    // box answers 0 for Yes.
    const QString file = tagFile->text();
    if (file.isEmpty())
        return;
    // Only a Yes writes over the snippet; closing the box keeps it.
    if (reach_.information->mbox(tr("Save changes to this tag?"), QString(), QString(), QString(), QString(),
                        InformationDialog::YesNo)
        != 0)
        return;
    if (!platform::writeLines(file, memoLines(tagText)))
        unableToWrite(*reach_.information, file);
}

void TextTab::saveNewTag()
{
    // The filtered name is used for both the file and the list entry, and the test comes after
    // filtering, so input with nothing usable in it is refused like an empty one.
    const QString name = usertags::filterName(newTagName->text());
    if (name.isEmpty()) {
        reach_.information->mbox(tr("Name your new tag with letters and numbers"), QString(), QString(), QString(),
                                QString(), InformationDialog::OkOnly);
        return;
    }
    const QString folder = platform::programFolder();
    const QString file = usertags::tagFile(folder, name);
    // The snippet is written before its name is listed; if the write fails, the list stays
    // unchanged and gains no entry without a file.
    if (!platform::writeLines(file, memoLines(tagText))) {
        unableToWrite(*reach_.information, file);
        return;
    }
    // A name used before replaces its snippet and keeps its one entry.
    if (userTags->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        userTags->addItem(name);
    saveUserTagList();
    // From now on Personalize writes to the new file.
    setTagFile(file);
    personalizeButton->show();
}

void TextTab::showFontTag(const QString& text)
{
    // This text is on show only briefly: showTag then replaces it with the lines of RFONT.FLE. If
    // that file cannot be read, showTag reports it and the text stays in the memo.
    tagText->setPlainText(text);
    platform::ui::letRun();
    showTag(QStringLiteral("RFONT.FLE"));
}
