// The HTML editor's tag panel: ready-made tag snippets and the user's own
// tags, shown for the user to copy into the page.
#include "app/main_window.h"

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
#include "app/windows.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/textfile.h"
#include "platform/ui/named.h"
#include "text/usertags.h"

using platform::ui::named;

namespace {

// Lets the user view, change and store HTML snippets in a side panel that starts hidden and is
// shown by dotag. Memo1 holds the text, while the hidden label tagname holds the path of the file
// that Personalize would overwrite; setTagName sets that path and the button's enabled state
// together. The names of the user's tags are in ComboBox1 and go to a list file through
// saveTagList, while each snippet has a file of its own. buildTagPanel must run first, because the
// other methods use its widgets.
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

// Splitting an empty string would give one empty line, so an empty memo is turned into an empty
// list. The text "a", a line break and "b" gives two entries.
QStringList memoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// A free function has no tr(), so the translation context is named explicitly to find the text
// under MainWindow.
void unableToWrite(const QString& file)
{
    informationDialog->mbox(QCoreApplication::translate("MainWindow", "Unable to write to file"),
                    QDir::toNativeSeparators(file), QString(), QString(), QString(), InformationDialog::OkOnly);
}

} // namespace

void MainWindow::buildTagPanel()
{
    Panel38 = panel(TabSheet4, "Panel38");
    Panel38->setMinimumWidth(200);
    Panel38->setMaximumWidth(260);
    auto* column = new QVBoxLayout(Panel38);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addWidget(wrappedLabel(Panel38, tr("Press the \"Copy Tag\" button to copy this tag to the clipboard.")));
    Memo1 = named(new QPlainTextEdit(Panel38), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumHeight(60);
    column->addWidget(Memo1, 1);
    column->addWidget(wrappedLabel(Panel38, tr("Position cursor, ( between  <body> tags) then Right Click to paste.")));
    // Never shown: the label serves as storage for the current snippet's path, which
    // PersonalizeClick reads back.
    tagname = named(new QLabel(Panel38), "tagname");
    tagname->hide();

    auto* copyRow = new QHBoxLayout;
    QToolButton* copyTag = panelButton(Panel38, "CopyTag", "Copy Tag");
    QToolButton* done = panelButton(Panel38, "TagDone", "Done");
    copyRow->addWidget(copyTag);
    copyRow->addWidget(done);
    column->addLayout(copyRow);
    Personalize = panelButton(Panel38, "Personalize", "Personalize this tag",
                              "This tag at left will be updated with your changes.");
    column->addWidget(Personalize);
    QToolButton* define = panelButton(Panel38, "DefineTag", "Define a new tag",
                                      "Paste in or write your own tag that you use often");
    column->addWidget(define);
    auto* saveRow = new QHBoxLayout;
    Edit13 = named(new QLineEdit(Panel38), "Edit13");
    Edit13->setPlaceholderText(tr("Name your new tag"));
    Edit13->setToolTip(tr("Numbers and Letters Only"));
    SaveTag = panelButton(Panel38, "SaveTag", "Save it", "Save your tag to retreive when you need it to the right");
    SaveTag->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Stays disabled until the user types a name.
    SaveTag->setEnabled(false);
    saveRow->addWidget(Edit13, 1);
    saveRow->addWidget(SaveTag);
    column->addLayout(saveRow);
    ComboBox1 = named(new QComboBox(Panel38), "ComboBox1");
    ComboBox1->setEditable(true);
    // Text typed into the box does not become an entry, so saveTagList does not write it to the
    // list file.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setToolTip(tr("Right Click on item in list to delete  It will be updated when you press done."));
    ComboBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(ComboBox1);
    auto* comboMenu = new QMenu(ComboBox1);
    QAction* remove = comboMenu->addAction(tr("&Delete"));
    remove->setObjectName(QStringLiteral("Delete1"));
    Panel38->hide();

    connect(copyTag, &QToolButton::clicked, this, [this] {
        // Copying takes only the selected text, so the whole snippet is selected first.
        Memo1->selectAll();
        Memo1->copy();
        Panel38->hide();
        // The focus goes to the page, so the user can place the cursor and paste at once.
        RichEdit2->setFocus();
    });
    connect(done, &QToolButton::clicked, this, [this] {
        saveTagList();
        // Clears only the text shown in the box; the entries stay.
        ComboBox1->setEditText(QString());
        Panel38->hide();
    });
    connect(Personalize, &QToolButton::clicked, this, &MainWindow::PersonalizeClick);
    connect(define, &QToolButton::clicked, this, [this] {
        Memo1->clear();
        Memo1->appendPlainText(QStringLiteral("<!--Write or paste your new tag now--->"));
        // The new tag has no file yet: Personalize must not write over the last one.
        setTagName(QString());
    });
    // Reacts to typing only, not to text set by the program. A name can still be unusable at this
    // point, so saveItClick checks it again.
    connect(Edit13, &QLineEdit::textEdited, this, [this] { SaveTag->setEnabled(true); });
    connect(SaveTag, &QToolButton::clicked, this, &MainWindow::saveItClick);
    // Fires when the user picks an entry, not when dotag sets the index, so dotag loads its first
    // snippet itself.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        // Cleared first, so an entry whose file is missing shows an empty memo and not the
        // previous snippet. The path is set all the same, so Personalize can then create the file.
        Memo1->clear();
        const QString file = usertags::tagFile(platform::programFolder(), ComboBox1->itemText(index));
        setTagName(file);
        // The button may have been hidden by dotag for one of the built-in snippets.
        Personalize->show();
        if (QFileInfo::exists(file))
            loadSnippet(file);
    });
    connect(ComboBox1, &QWidget::customContextMenuRequested, this,
            [this, comboMenu](const QPoint& at) { comboMenu->popup(ComboBox1->mapToGlobal(at)); });
    connect(remove, &QAction::triggered, this, [this] {
        // The index is -1 when the list is empty or nothing is chosen.
        if (ComboBox1->currentIndex() < 0)
            return;
        // Removes only the name from the list; the snippet's file stays on disk.
        ComboBox1->removeItem(ComboBox1->currentIndex());
        saveTagList();
    });
}

// Returns false and leaves Memo1 as it was when the file cannot be read. Its callers clear the
// memo beforehand, so they end up with an empty one.
bool MainWindow::loadSnippet(const QString& file)
{
    const auto lines = platform::readLines(file);
    if (!lines)
        return false;
    Memo1->setPlainText(lines->join(u'\n'));
    return true;
}

// An empty path means that the memo belongs to no file, and Personalize is then disabled.
void MainWindow::setTagName(const QString& file)
{
    tagname->setText(file);
    Personalize->setEnabled(!file.isEmpty());
}

// Writes the complete list in the order of the combo box, so the entries must be up to date before
// the call.
void MainWindow::saveTagList()
{
    QStringList names;
    for (int i = 0; i < ComboBox1->count(); ++i)
        names << ComboBox1->itemText(i);
    if (!usertags::writeList(platform::programFolder(), names))
        unableToWrite(usertags::listFile(platform::programFolder()));
}

// Opens the panel in one of two ways. With a name it shows that file from the data folder; with an
// empty name it shows the first of the user's own tags, or an empty memo when there are none.
void MainWindow::dotag(const QString& name)
{
    // The page is only shown in the editor's own font again: the tag panel
    // changes nothing of it, so it stays as modified as it was.
    const bool modified = RichEdit2->document()->isModified();
    setcourier();
    RichEdit2->document()->setModified(modified);
    const QString folder = platform::programFolder();
    if (!name.isEmpty()) {
        const QString file = usertags::dataFolder(folder) + name;
        const auto lines = platform::readLines(file);
        // Leaves before anything in the panel has changed, so the memo and its path still belong
        // together.
        if (!lines) {
            informationDialog->mbox(tr("Program files missing"), tr("Reinstall"), QString(), QString(), QString(),
                            InformationDialog::OkOnly);
            return;
        }
        // This one snippet is shown without the button that would overwrite it.
        Personalize->setVisible(name != QLatin1String("RFONT.FLE"));
        setTagName(file);
        Memo1->setPlainText(lines->join(u'\n'));
    } else {
        Memo1->clear();
    }
    // Without a list file the entries already in the box are kept. Otherwise the box is emptied
    // before refilling, so that repeated calls do not double the names.
    if (QFileInfo::exists(usertags::listFile(folder))) {
        ComboBox1->clear();
        ComboBox1->addItems(usertags::readList(folder));
    }
    if (name.isEmpty()) {
        if (ComboBox1->count() == 0) {
            // With no tags there is no file to write to, so the path is cleared along with the
            // memo.
            setTagName(QString());
        } else {
            const QString first = ComboBox1->itemText(0);
            const QString file = usertags::tagFile(folder, first);
            setTagName(file);
            Personalize->show();
            // Makes the box agree with the snippet loaded below, so that Delete would remove the
            // entry being shown.
            ComboBox1->setCurrentIndex(0);
            if (QFileInfo::exists(file))
                loadSnippet(file);
        }
    }
    Panel38->show();
}

void MainWindow::PersonalizeClick()
{
    // The path is the one stored with the snippet, whatever the combo box shows by now.
    const QString file = tagname->text();
    if (file.isEmpty())
        return;
    // Only a Yes writes over the snippet; closing the box keeps it.
    if (informationDialog->mbox(tr("Save changes to this tag?"), QString(), QString(), QString(), QString(),
                        InformationDialog::YesNo)
        != 0)
        return;
    // After a failed write the memo still holds the user's text, so the user can try again.
    if (!platform::writeLines(file, memoLines(Memo1)))
        unableToWrite(file);
}

// Stores the memo under a new name. The snippet is written before the name is listed, so a failed
// write adds no entry for a tag that was not saved.
void MainWindow::saveItClick()
{
    const QString name = usertags::filterName(Edit13->text());
    // Tests the filtered name, so input of which the filter leaves nothing is refused just like an
    // empty field.
    if (name.isEmpty()) {
        informationDialog->mbox(tr("Name your new tag with letters and numbers"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    const QString folder = platform::programFolder();
    const QString file = usertags::tagFile(folder, name);
    if (!platform::writeLines(file, memoLines(Memo1))) {
        unableToWrite(file);
        return;
    }
    // A name used before replaces its snippet and keeps its one entry.
    if (ComboBox1->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        ComboBox1->addItem(name);
    saveTagList();
    // From here on Personalize writes to the new tag's file.
    setTagName(file);
    Personalize->show();
}
