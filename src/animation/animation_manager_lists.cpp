// The Animation Manager's play list: adding, reordering and thinning entries,
// the play list files, the folder memory and the small view.
#include "animation/animation_manager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "animation/foldermemory.h"
#include "animation/framefile.h"
#include "animation/playlist.h"
#include "animation/playlistops.h"
#include "animation/preview_window.h"
#include "animation/frame_creator.h"
#include "animation/in_between_maker.h"
#include "app/help_documents.h"
#include "app/information_dialog.h"
#include "app/main_frame.h"
#include "app/image_page.h"
#include "browser/image_browser.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/foldermodel.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "platform/ui/waitcursor.h"
#include "scrambler/scrambler_window.h"
#include "platform/localfiles.h"

namespace {

using platform::ui::Answer;
using platform::ui::Buttons;

const QString kListTitleSave = QStringLiteral("Save Filename List");
// Labels and patterns alternate between the bars, which makes three pairs here.
// choosePlayListToSave passes 1 to start with the list pattern.
const QString kListFilterSave = QStringLiteral("*.LST|*.lst|GIF (*.gif)|*.gif|*.*|*.*");
const QString kListTitleLoad = QStringLiteral("Load a List of Filenames");
const QString kListFilterLoad = QStringLiteral("List File (*.LST)|*.LST|All Files  (List of FileNames  OK )|*.*");

// Ticks of a stopped preview may still wait in the event queue; letting the
// interface run this often lets them find the stop flag before the list changes.
constexpr int kDrainRuns = 500;

// Call this only after haltPreview, because the stop flag has to be ticked when the waiting ticks
// run. Other pending events are handled here too, so read the entries and marks after this call,
// not before it.
void drainTicks()
{
    for (int i = 0; i < kDrainRuns; ++i)
        platform::ui::letRun();
}

} // namespace

// --- Menus ---

void AnimationManager::buildMenus()
{
    // The layout and the controls have to exist by now: the menu bar is hung into the layout, and
    // signals of the small view, the play list and several buttons are connected below.
    menuBar = platform::ui::named(new QMenuBar(this), "menuBar");
    layout()->setMenuBar(menuBar);
    // Passing this as the context ends each connection together with the window. The action is
    // returned so that a caller can keep it, disable it or make it checkable.
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* action = platform::ui::addNamedItem(menu, name, text);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    add(file, "loadListAction", QStringLiteral("Load List"), [this] { loadPlayList(); });
    add(file, "saveListAction", QStringLiteral("Save List"), [this] { savePlayList(); });
    add(file, "doneAction", QStringLiteral("Done"), [this] { closeWithPreview(); });

    QMenu* edit = menuBar->addMenu(QStringLiteral("&Edit"));
    copyCurrentImageAction = add(edit, "copyCurrentImageAction", QStringLiteral("&Copy Current Image"), [this] {
        copyToClipboard(smallView->bitmap(), QStringLiteral("Clipboard Unavailable."),
                        QStringLiteral("Clipboard Error"));
    });
    add(edit, "copyPreviewImageAction", QStringLiteral("Copy &Image in Preview Window"), [this] {
        copyToClipboard(reach_.preview->picture(), QStringLiteral("Clipboard Unavailable."),
                        QStringLiteral("Clipboard Error"));
    });
    // The small view can gain or lose its picture at many points, so the state is worked out when
    // the menu opens instead of at each of those points.
    connect(edit, &QMenu::aboutToShow, this,
            [this] { copyCurrentImageAction->setEnabled(!smallView->bitmap().isNull()); });
    // The names are the ones handed to add above; renaming an action means changing it in both
    // places.
    platform::ui::giveStandardKeys(menuBar, {
                                                  {"loadListAction", QKeySequence::Open},
                                                  {"saveListAction", QKeySequence::Save},
                                                  {"doneAction", QKeySequence::Close},
                                                  {"copyCurrentImageAction", QKeySequence::Copy},
                                              });

    QMenu* gif = menuBar->addMenu(QStringLiteral("&Gif"));
    makeGifAction = add(gif, "makeGifAction",
                                      QStringLiteral("&Use List to create animated gif"), [this] { makeGif(); });
    // The item starts disabled because the list is still empty; updateGifButton decides again each
    // time the menu is about to open.
    makeGifAction->setEnabled(false);
    connect(gif, &QMenu::aboutToShow, this, &AnimationManager::updateGifButton);

    QMenu* database = menuBar->addMenu(QStringLiteral("&Database"));
    add(database, "configureDatabaseAction", QStringLiteral("&Configure Image Database"), [this] {
        reach_.browser->selectDatabase();
        reach_.browser->databaseStateChanged();
    });
    add(database, "browseDatabaseAction", QStringLiteral("&Browse Databse"), [this] { reach_.browser->show(); });

    QMenu* areas = menuBar->addMenu(QStringLiteral("&Other Areas"));
    // The other window is shown before this one closes. By default Qt ends the application when
    // its last visible window closes, so the reverse order could quit the program.
    add(areas, "paintAction", QStringLiteral("&Paint"), [this] {
        mainFrame_.frameWindow()->show();
        close();
    });
    add(areas, "imageBrowserAction", QStringLiteral("&Image Browser"), [this] {
        reach_.browser->show();
        close();
    });
    add(areas, "animationCreationAction", QStringLiteral("&Animation Creation"), [this] {
        reach_.creator->show();
        close();
    });
    // This entry and the next open their window beside the Manager, which stays open, unlike the
    // three entries above.
    add(areas, "segmorphAction", QStringLiteral("&Segmorph"), [this] { reach_.inBetweens->show(); });
    add(areas, "imageScramblerAction", QStringLiteral("&Image Scrambler"), [this] { reach_.scrambler->show(); });

    // A menu title that acts at once: it opens no list of items.
    fileManagerAction = menuBar->addAction(QStringLiteral("File Manager"));
    fileManagerAction->setObjectName(QStringLiteral("fileManagerAction"));
    connect(fileManagerAction, &QAction::triggered, this, [this] { reach_.browser->openFolderInFileManager(); });

    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    add(help, "makingMoviesAction", QStringLiteral("&Making Movies for the Web"), [this] {
        mainFrame_.openMoviesPage();
        close();
    });
    add(help, "helpIndexAction", QStringLiteral("&Help Index"), [this] { showHelpDocument(mainFrame_); });
    connect(helpButton, &QToolButton::clicked, this, [this] { showHelpDocument(mainFrame_); });

    smallViewMenu = platform::ui::named(new QMenu(this), "smallViewMenu");
    add(smallViewMenu, "loadIntoPaintAction", QStringLiteral("&Load image into Paint area"),
        [this] { loadIntoPaint(); });
    add(smallViewMenu, "copyImageAction", QStringLiteral("&Copy Image"), [this] {
        copyToClipboard(smallView->bitmap(), QStringLiteral("Clipboard Unavailable."),
                        QStringLiteral("Clipboard Error"));
    });
    // The position arrives in the small view's own coordinates, while popup needs screen
    // coordinates.
    connect(smallView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { smallViewMenu->popup(smallView->mapToGlobal(at)); });

    playListMenu = platform::ui::named(new QMenu(this), "playListMenu");
    QAction* rightToLeft = add(playListMenu, "readRightToLeftAction", QStringLiteral("&Read List Right to Left"),
                               [this](bool on) {
                                   playList->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
                               });
    // Only a checkable action hands its new state to the handler; without this the argument would
    // be false on each click and the list could never switch to right to left.
    rightToLeft->setCheckable(true);
    // A scroll area reports this position relative to its viewport, not to its outer frame, so the
    // viewport has to do the mapping.
    connect(playList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { playListMenu->popup(playList->viewport()->mapToGlobal(at)); });

    connect(browserButton, &QToolButton::clicked, this, [this] {
        reach_.browser->show();
        close();
    });
    connect(creatorButton, &QToolButton::clicked, this, [this] {
        const QListWidgetItem* current = playList->currentItem();
        // The picture travels through the small view: it is handed over with its path only if the
        // current entry exists on disk and loads. In the other cases the creator still opens, but
        // is given nothing new.
        if (playList->count() > 0 && current && platform::localPathExists(current->text())
            && loadIntoSmallView(current->text())) {
            reach_.creator->setPicture(smallView->bitmap());
            reach_.creator->setHandedPath(current->text());
        }
        reach_.creator->show();
        close();
    });
}

// --- Entries and marks ---

QStringList AnimationManager::entries() const
{
    QStringList out;
    out.reserve(playList->count());
    for (int i = 0; i < playList->count(); ++i)
        out << playList->item(i)->text();
    return out;
}

std::vector<bool> AnimationManager::marks() const
{
    // Flag i belongs to row i, the same index as in entries(). Code that takes both, such as
    // removeMarked, relies on the list not changing between the two calls.
    std::vector<bool> out(size_t(playList->count()));
    for (int i = 0; i < playList->count(); ++i)
        out[size_t(i)] = playList->item(i)->isSelected();
    return out;
}

void AnimationManager::setMarks(const std::vector<bool>& marks)
{
    // The shorter of the two sets the limit: rows beyond the given marks keep their state, and
    // surplus marks are ignored.
    for (int i = 0; i < playList->count() && size_t(i) < marks.size(); ++i)
        playList->item(i)->setSelected(marks[size_t(i)]);
}

void AnimationManager::setEntries(const QStringList& paths)
{
    // Clearing destroys the items and their selection with them, so all marks are lost and the new
    // entries start unmarked. A caller that needs the old entries or marks must read them first.
    playList->clear();
    playList->addItems(paths);
}

// A name that holds a line break would be written as two entries: it is
// refused, and the user told, when it would be added.
QStringList AnimationManager::keepableEntries(const QStringList& paths)
{
    QStringList refused;
    // A refused path does not stop the others: the user is told about it, and the rest are
    // returned for adding.
    const QStringList kept = keepablePaths(paths, &refused);
    if (!refused.isEmpty())
        platform::ui::messageBox(this, refusedPathsText(refused), QStringLiteral("Animation Manager"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Information);
    return kept;
}

void AnimationManager::appendEntries(const QStringList& added, bool markThem)
{
    const QStringList paths = keepableEntries(added);
    if (paths.isEmpty())
        return;
    // The old marks are read before the rows are added, and the count is taken after refusals so
    // that it equals the number of new rows. With 4 entries and 3 paths of which one is refused,
    // the call gets 4 marks and the count 2.
    const std::vector<bool> marked = marksAfterAppend(marks(), int(paths.size()));
    playList->addItems(paths);
    if (markThem)
        setMarks(marked);
    // With this cleared, askToKeepList will ask about saving again. The line is reached only when
    // something was really added.
    listSaved->setChecked(false);
}

AnimationManager::FileChoice AnimationManager::fileChoice() const
{
    FileChoice choice;
    // The file list holds bare names, so each is joined to the current folder. Files that are not
    // selected are included too, since the callers pass the whole list along with its matching
    // flags.
    const QDir folder(directory_);
    for (int i = 0; i < fileList->count(); ++i) {
        choice.files << folder.filePath(fileList->item(i)->text());
        choice.selected.push_back(fileList->item(i)->isSelected());
    }
    return choice;
}

bool AnimationManager::haltPreview()
{
    // This must be read before the stop, after which the timer is inactive in any case. The
    // callers pass the result to resumePreview once the list has changed.
    const bool wasRunning = previewTimer->isActive();
    previewStopped->setChecked(true);
    previewTimer->stop();
    return wasRunning;
}

// A preview that ran goes on with its stop flag ticked, so its next tick
// ends it cleanly; one that did not run stays off.
void AnimationManager::resumePreview(bool wasRunning)
{
    // Passing false clears the tick that haltPreview set. The start call below takes no argument
    // and so keeps the timer's earlier interval.
    previewStopped->setChecked(wasRunning);
    if (wasRunning)
        previewTimer->start();
}

// --- List commands ---

void AnimationManager::addMarked()
{
    const FileChoice choice = fileChoice();
    // The new rows are marked as well, so they belong to what the preview plays.
    appendEntries(markedAppendix(choice.files, choice.selected), true);
    previewButton->setEnabled(true);
}

void AnimationManager::addLoop()
{
    const FileChoice choice = fileChoice();
    appendEntries(loopAppendix(choice.files, choice.selected), true);
    previewButton->setEnabled(true);
}

void AnimationManager::insertMarked()
{
    const FileChoice choice = fileChoice();
    const QStringList paths = keepableEntries(markedAppendix(choice.files, choice.selected));
    if (paths.isEmpty())
        return;
    // The current row is -1 when there is none, and the paths then go to the end. With the current
    // row at 2, two new paths take rows 2 and 3 and the old entry moves to row 4. The inserted
    // rows are not marked.
    const int at = playList->currentRow() >= 0 ? playList->currentRow() : playList->count();
    playList->insertItems(at, paths);
    listSaved->setChecked(false);
}

void AnimationManager::addFileToList()
{
    const QListWidgetItem* item = fileList->currentItem();
    if (!item)
        return;
    // The current file counts here, whether or not it is selected, and its entry is added
    // unmarked.
    appendEntries({QDir(directory_).filePath(item->text())}, false);
}

void AnimationManager::dropEntries(QAbstractItemView* source)
{
    // The play list itself is refused as a source, since dropping its entries on itself would add
    // them a second time.
    if (!source || !source->selectionModel() || source == playList)
        return;
    QModelIndexList picked = source->selectionModel()->selectedIndexes();
    // Qt returns selected indexes unsorted. Within one parent they are put into row order, so
    // picks made as 4, 1, 2 are added as 1, 2, 4.
    std::sort(picked.begin(), picked.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.parent() == b.parent() ? a.row() < b.row() : a.internalId() < b.internalId();
    });
    const auto* files = qobject_cast<const platform::ui::FolderModel*>(source->model());
    QStringList paths;
    for (const QModelIndex& index : picked)
        if (index.column() == 0)
            paths << (files ? files->filePath(index) : index.data(Qt::DisplayRole).toString());
    appendEntries(paths, false);
}

bool AnimationManager::eventFilter(QObject* watched, QEvent* event)
{
    // In a scroll area the viewport receives the drag events, not the list widget. Returning true
    // for them keeps the list's own drop handling from running as well.
    if (watched == playList->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Both drag enter and drag move events derive from QDropEvent, so one cast serves the
            // two cases.
            auto* drag = static_cast<QDropEvent*>(event);
            // The source is null for a drag from another application, and the cast also gives null
            // for a widget that is no item view; both are ignored below.
            auto* source = qobject_cast<QAbstractItemView*>(drag->source());
            if (source && source != playList) {
                // The action is forced to copy because an item view may remove its dragged rows
                // after a drag that ended as a move.
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            dropEntries(qobject_cast<QAbstractItemView*>(drop->source()));
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnimationManager::removeMarked()
{
    // The order matters: stop the timer, let waiting ticks run out, and only then read the entries
    // and marks. A tick handled between reading and replacing could act on a list that is about to
    // vanish.
    const bool wasRunning = haltPreview();
    drainTicks();
    const QStringList kept = unmarkedEntries(entries(), marks());
    setEntries(kept);
    // With nothing left to play the preview is not resumed, and the stop flag stays ticked.
    if (kept.isEmpty())
        return;
    resumePreview(wasRunning);
}

void AnimationManager::removeCurrentEntry()
{
    if (playList->count() == 0)
        return;
    const bool wasRunning = haltPreview();
    // takeItem passes ownership to the caller, hence the delete. Without a current row it returns
    // null, and deleting null does nothing.
    delete playList->takeItem(playList->currentRow());
    if (playList->count() > 0)
        resumePreview(wasRunning);
}

void AnimationManager::selectAllEntries()
{
    const platform::ui::WaitCursor wait;
    playList->selectAll();
}

void AnimationManager::deselectAllEntries()
{
    // The marks choose what plays, so clearing them ends the preview for good: the result of
    // haltPreview is dropped and nothing resumes.
    haltPreview();
    playList->clearSelection();
}

void AnimationManager::reverseOrder()
{
    const bool wasRunning = haltPreview();
    if (playList->count() == 0)
        return;
    drainTicks();
    // The entries are read after the drain, as in removeMarked. Their marks are not carried over
    // to the new order, because setEntries drops them.
    QStringList reversed = entries();
    std::reverse(reversed.begin(), reversed.end());
    setEntries(reversed);
    resumePreview(wasRunning);
}

void AnimationManager::halveList()
{
    // A list of fewer than three entries is left alone, and the user only gets an explanation of
    // the button.
    if (playList->count() < 3) {
        reach_.information->mbox(QStringLiteral("This button will reduce the names"), QStringLiteral("in the box by half"),
                        QString(), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    // An answer of 0 is the go-ahead; any other result leaves the list as it was.
    if (reach_.information->mbox(QStringLiteral("Remove every other name from the list?"), QString(), QString(), QString(),
                        QString(), InformationDialog::YesNo)
        != 0)
        return;
    setEntries(everyOtherEntry(entries()));
}

void AnimationManager::copyFirstMarked()
{
    copyMarkedToClipboard(true);
}

void AnimationManager::copyLastMarked()
{
    copyMarkedToClipboard(false);
}

void AnimationManager::copyMarkedToClipboard(bool fromTop)
{
    const std::vector<bool> marked = marks();
    int row = -1;
    for (int i = 0; i < int(marked.size()); ++i) {
        // Both directions share one loop by mirroring the index: with 5 entries and fromTop false,
        // the rows are tried as 4, 3, 2, 1, 0. The first marked row ends the search.
        const int at = fromTop ? i : int(marked.size()) - 1 - i;
        if (marked[size_t(at)]) {
            row = at;
            break;
        }
    }
    if (row < 0)
        return;
    const platform::ui::WaitCursor wait;
    const QString path = playList->item(row)->text();
    if (platform::localPathExists(path) && loadIntoSmallView(path))
        copyToClipboard(smallView->bitmap(), QStringLiteral("Clipboard Not Available"), QStringLiteral("Error"));
    // The mark goes even if the file is missing or does not load, so the next click moves on
    // instead of meeting the same entry again. With rows 1 and 3 marked, Top Down takes row 1
    // first and row 3 on the second click.
    playList->item(row)->setSelected(false);
}

void AnimationManager::copyToClipboard(const QImage& image, const QString& failText, const QString& failCaption)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing picture is reported with the same text as a missing clipboard, and what the
    // clipboard held before stays there.
    if (!clipboard || image.isNull()) {
        platform::ui::messageBox(this, failText, failCaption);
        return;
    }
    clipboard->setImage(image);
}

// --- Play list files ---

QString AnimationManager::choosePlayListToSave(QWidget* parent)
{
    int filter = 1;
    return platform::ui::getSaveFileName(parent, kListTitleSave, QStringLiteral("*.lst"), kListFilterSave, &filter,
                                         {QStringLiteral("LST"), true});
}

bool AnimationManager::saveList()
{
    const QString name = choosePlayListToSave(this);
    // Cancel and a failed write both give false, which loadPlayList and askToKeepList take as a
    // reason to leave the present list untouched.
    if (name.isEmpty())
        return false;
    if (QString reason; !writePlayList(name, entries(), &reason)) {
        platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    // This is ticked only after a successful write; askToKeepList then closes without asking until
    // an addition clears it.
    listSaved->setChecked(true);
    return true;
}

QString AnimationManager::choosePlayListToOpen(QWidget* parent)
{
    return platform::ui::getOpenFileName(parent, kListTitleLoad, QStringLiteral("*.lst"), kListFilterLoad, nullptr,
                                         {QStringLiteral(".lst")});
}

bool AnimationManager::loadList()
{
    const QString name = choosePlayListToOpen(this);
    if (name.isEmpty())
        return false;
    // The file is read completely before the list is touched, so a failed read leaves the current
    // entries in place.
    const PlayListRead read = readPlayList(name);
    if (!read.ok()) {
        platform::ui::messageBox(this, read.error, QStringLiteral("Error"), Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    // The loaded entries replace the old ones instead of joining them, and they start unmarked.
    setEntries(read.entries);
    return true;
}

void AnimationManager::loadPlayList()
{
    // A list with entries brings up the question even if it was saved before. Yes goes on only
    // after a successful save, No drops the list, and any other answer stops the loading.
    if (playList->count() > 0) {
        switch (platform::ui::confirm(this, QStringLiteral("Save Filename List?"))) {
        case Answer::Yes:
            if (!saveList())
                return; // the list stays until it is saved or given up on purpose
            break;
        case Answer::No:
            break;
        default:
            return;
        }
    }
    loadList();
    updateGifButton();
}

void AnimationManager::savePlayList()
{
    saveList();
}

bool AnimationManager::askToKeepList()
{
    // An empty or already saved list needs no question, and the window may close.
    if (playList->count() == 0 || listSaved->isChecked())
        return true;
    // Answer 0 saves, and closing then depends on the save succeeding. Answer 2 closes without
    // saving, and any other answer keeps the window open.
    switch (reach_.information->mbox(QStringLiteral("Save the list of bitmap filenames?"), QString(), QString(), QString(),
                            QString(), InformationDialog::YesNoCancel)) {
    case 0:
        return saveList();
    case 2:
        return true;
    default:
        return false;
    }
}

// --- Folder memory ---

void AnimationManager::memorizeFolder()
{
    lineBuffer->clear();
    // The order of the two lines is the file's format: the drive text comes first and the folder
    // second, where recallFolder looks for it at index 1.
    lineBuffer->addLine(driveCombo->currentText());
    lineBuffer->addLine(directory_);
    if (!lineBuffer->saveToFile(folderMemoryFile()))
        platform::ui::messageBox(this, QStringLiteral("Unable to write to program launch directory"),
                                 QStringLiteral("Information"));
    recallFolderButton->setEnabled(true);
    lineBuffer->clear();
}

void AnimationManager::recallFolder()
{
    lineBuffer->clear();
    // With no folder remembered there is nothing to recall, so the button is switched off;
    // memorizeFolder enables it again.
    if (!folderIsMemorized()) {
        recallFolderButton->setEnabled(false);
        return;
    }
    // Each test relies on the one before: the line at index 1 may be read only once the count is
    // known to be at least 2. The drive line is not used, because setDirectory moves the drive box
    // along with the folder.
    if (!lineBuffer->loadFromFile(folderMemoryFile(), platform::LineText::Names))
        platform::ui::messageBox(this, QStringLiteral("Cannot open file \"%1\".").arg(folderMemoryFile()),
                                 QStringLiteral("Error"));
    else if (lineBuffer->count() < 2)
        platform::ui::messageBox(this, noRememberedFolderMessage(folderMemoryFile()), QStringLiteral("Error"));
    else if (!platform::isLocalFolder(lineBuffer->lines().at(1)))
        platform::ui::messageBox(this, QStringLiteral("Folder \"%1\" not found.").arg(lineBuffer->lines().at(1)),
                                 QStringLiteral("Error"));
    else
        setDirectory(lineBuffer->lines().at(1));
    lineBuffer->clear();
}

// --- Small view ---

bool AnimationManager::loadIntoSmallView(const QString& path)
{
    const LoadedFrame frame = loadFrame(path);
    if (!frame.ok()) {
        // The view is emptied on failure so that an earlier picture is not taken for this file;
        // callers use its bitmap only after true.
        smallView->clear();
        return false;
    }
    smallView->setBitmap(frame.bitmap);
    return true;
}

void AnimationManager::showFileInSmallView()
{
    if (const QListWidgetItem* item = fileList->currentItem())
        loadIntoSmallView(QDir(directory_).filePath(item->text()));
}

void AnimationManager::showInPreview(const QImage& image)
{
    reach_.preview->showPicture(image);
    reach_.preview->setClientSize(image.width(), image.height());
    reach_.preview->show();
}

void AnimationManager::viewLarger()
{
    showInPreview(smallView->bitmap());
}

void AnimationManager::loadIntoPaint()
{
    // If this is refused, the page keeps its picture and its name.
    if (!imagePage_.askToSaveChanges())
        return;
    // The deep copy gives the page pixels of its own, independent of the small view's picture.
    imagePage_.pageView()->setBitmap(smallView->bitmap().copy());
    imagePage_.setPageName(QStringLiteral("temp.bmp"));
    // The refit comes last because the new picture may differ in size from the old one.
    imagePage_.refitPage();
}
