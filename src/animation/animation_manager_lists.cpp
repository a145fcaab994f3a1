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
#include <QFileSystemModel>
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
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "platform/ui/waitcursor.h"
#include "scrambler/scrambler_window.h"

namespace {

using platform::ui::Answer;
using platform::ui::Buttons;

const QString kListTitleSave = QStringLiteral("Save Filename List");
const QString kListFilterSave = QStringLiteral("*.LST|*.lst|GIF (*.gif)|*.gif|*.*|*.*");
const QString kListTitleLoad = QStringLiteral("Load a List of Filenames");
const QString kListFilterLoad = QStringLiteral("List File (*.LST)|*.LST|All Files  (List of FileNames  OK )|*.*");

// Ticks of a stopped preview may still wait in the event queue; letting the
// interface run this often lets them find the stop flag before the list changes.
constexpr int kDrainRuns = 500;

void drainTicks()
{
    for (int i = 0; i < kDrainRuns; ++i)
        platform::ui::letRun();
}

QString memoryFile()
{
    return platform::programFolder() + QStringLiteral("dir.fle");
}

} // namespace

// --- Menus ---

void AnimationManager::buildMenus()
{
    MainMenu1 = platform::ui::named(new QMenuBar(this), "MainMenu1");
    layout()->setMenuBar(MainMenu1);
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* action = platform::ui::addNamedItem(menu, name, text);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    add(file, "LoadList1", QStringLiteral("Load List"), [this] { BitBtn7Click(); });
    add(file, "SaveList1", QStringLiteral("Save List"), [this] { BitBtn6Click(); });
    add(file, "Done1", QStringLiteral("Done"), [this] { BitBtn9Click(); });

    QMenu* edit = MainMenu1->addMenu(QStringLiteral("&Edit"));
    CopyCurrentImage1 = add(edit, "CopyCurrentImage1", QStringLiteral("&Copy Current Image"), [this] {
        copyToClipboard(Image3->bitmap(), QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
    });
    add(edit, "CopyImageinPreviewWindow1", QStringLiteral("Copy &Image in Preview Window"), [this] {
        copyToClipboard(previewWindow->Image1->bitmap(), QStringLiteral("Clipboard Unavailable."),
                        QStringLiteral("Clipboard Error"));
    });
    connect(edit, &QMenu::aboutToShow, this, [this] { CopyCurrentImage1->setEnabled(!Image3->bitmap().isNull()); });
    platform::ui::giveStandardKeys(MainMenu1, {
                                                  {"LoadList1", QKeySequence::Open},
                                                  {"SaveList1", QKeySequence::Save},
                                                  {"Done1", QKeySequence::Close},
                                                  {"CopyCurrentImage1", QKeySequence::Copy},
                                              });

    QMenu* gif = MainMenu1->addMenu(QStringLiteral("&Gif"));
    UseListtocreateanimatedgif1 = add(gif, "UseListtocreateanimatedgif1",
                                      QStringLiteral("&Use List to create animated gif"), [this] { BitBtn1Click(); });
    UseListtocreateanimatedgif1->setEnabled(false);
    connect(gif, &QMenu::aboutToShow, this, &AnimationManager::updateGifButton);

    QMenu* database = MainMenu1->addMenu(QStringLiteral("&Database"));
    add(database, "DefineLocation1", QStringLiteral("&Configure Image Database"), [] {
        imageBrowser->selectDatabase();
        imageBrowser->databaseStateChanged();
    });
    add(database, "BrowseDatabse1", QStringLiteral("&Browse Databse"), [] { imageBrowser->show(); });

    QMenu* areas = MainMenu1->addMenu(QStringLiteral("&Other Areas"));
    add(areas, "Paint1", QStringLiteral("&Paint"), [this] {
        mainWindow->show();
        close();
    });
    add(areas, "ImageBrowser1", QStringLiteral("&Image Browser"), [this] {
        imageBrowser->show();
        close();
    });
    add(areas, "AnimationCreation1", QStringLiteral("&Animation Creation"), [this] {
        frameCreator->show();
        close();
    });
    add(areas, "Segmorph1", QStringLiteral("&Segmorph"), [] { inBetweenMaker->show(); });
    add(areas, "ImageScrambler1", QStringLiteral("&Image Scrambler"), [] { scramblerWindow->show(); });

    // A menu title that acts at once: it opens no list of items.
    Explorer1 = MainMenu1->addAction(QStringLiteral("File Manager"));
    Explorer1->setObjectName(QStringLiteral("Explorer1"));
    connect(Explorer1, &QAction::triggered, this, [] { imageBrowser->openFolderInFileManager(); });

    QMenu* help = MainMenu1->addMenu(QStringLiteral("&Help"));
    add(help, "MakingMoviesfortheWeb1", QStringLiteral("&Making Movies for the Web"), [this] {
        mainWindow->openMoviesPage();
        close();
    });
    add(help, "HelpIndex1", QStringLiteral("&Help Index"), [] { mainWindow->dohelp(); });
    connect(helpButton, &QToolButton::clicked, this, [] { mainWindow->dohelp(); });

    PopupMenu1 = platform::ui::named(new QMenu(this), "PopupMenu1");
    add(PopupMenu1, "LoadimageintoPaintarea1", QStringLiteral("&Load image into Paint area"),
        [this] { loadIntoPaint(); });
    add(PopupMenu1, "CopyImage1", QStringLiteral("&Copy Image"), [this] {
        copyToClipboard(Image3->bitmap(), QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
    });
    connect(Image3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Image3->mapToGlobal(at)); });

    PopupMenu2 = platform::ui::named(new QMenu(this), "PopupMenu2");
    QAction* rightToLeft = add(PopupMenu2, "ReadListRighttoLeft1", QStringLiteral("&Read List Right to Left"),
                               [this](bool on) { ListBox1->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight); });
    rightToLeft->setCheckable(true);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(ListBox1->viewport()->mapToGlobal(at)); });

    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        imageBrowser->show();
        close();
    });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        const QListWidgetItem* current = ListBox1->currentItem();
        if (ListBox1->count() > 0 && current && QFileInfo::exists(current->text())
            && loadIntoSmallView(current->text())) {
            frameCreator->Image1->setBitmap(Image3->bitmap());
            frameCreator->Label6->setText(current->text());
        }
        frameCreator->show();
        close();
    });
}

// --- Entries and marks ---

QStringList AnimationManager::entries() const
{
    QStringList out;
    out.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        out << ListBox1->item(i)->text();
    return out;
}

std::vector<bool> AnimationManager::marks() const
{
    std::vector<bool> out(size_t(ListBox1->count()));
    for (int i = 0; i < ListBox1->count(); ++i)
        out[size_t(i)] = ListBox1->item(i)->isSelected();
    return out;
}

void AnimationManager::setMarks(const std::vector<bool>& marks)
{
    for (int i = 0; i < ListBox1->count() && size_t(i) < marks.size(); ++i)
        ListBox1->item(i)->setSelected(marks[size_t(i)]);
}

void AnimationManager::setEntries(const QStringList& paths)
{
    ListBox1->clear();
    ListBox1->addItems(paths);
}

void AnimationManager::appendEntries(const QStringList& paths, bool markThem)
{
    if (paths.isEmpty())
        return;
    const std::vector<bool> marked = marksAfterAppend(marks(), int(paths.size()));
    ListBox1->addItems(paths);
    if (markThem)
        setMarks(marked);
    chksaved->setChecked(false);
}

AnimationManager::FileChoice AnimationManager::fileChoice() const
{
    FileChoice choice;
    const QDir folder(directory_);
    for (int i = 0; i < FileListBox1->count(); ++i) {
        choice.files << folder.filePath(FileListBox1->item(i)->text());
        choice.selected.push_back(FileListBox1->item(i)->isSelected());
    }
    return choice;
}

bool AnimationManager::haltPreview()
{
    const bool wasRunning = Timer1->isActive();
    stopanimation->setChecked(true);
    Timer1->stop();
    return wasRunning;
}

// A preview that ran goes on with its stop flag ticked, so its next tick
// ends it cleanly; one that did not run stays off.
void AnimationManager::resumePreview(bool wasRunning)
{
    stopanimation->setChecked(wasRunning);
    if (wasRunning)
        Timer1->start();
}

// --- List commands ---

void AnimationManager::BitBtn5Click()
{
    const FileChoice choice = fileChoice();
    appendEntries(markedAppendix(choice.files, choice.selected), true);
    BitBtn10->setEnabled(true);
}

void AnimationManager::BitBtn2Click()
{
    const FileChoice choice = fileChoice();
    appendEntries(loopAppendix(choice.files, choice.selected), true);
    BitBtn10->setEnabled(true);
}

void AnimationManager::BitBtn15Click()
{
    const FileChoice choice = fileChoice();
    const QStringList paths = markedAppendix(choice.files, choice.selected);
    if (paths.isEmpty())
        return;
    const int at = ListBox1->currentRow() >= 0 ? ListBox1->currentRow() : ListBox1->count();
    ListBox1->insertItems(at, paths);
    chksaved->setChecked(false);
}

void AnimationManager::FileListBox1DblClick()
{
    const QListWidgetItem* item = FileListBox1->currentItem();
    if (!item)
        return;
    appendEntries({QDir(directory_).filePath(item->text())}, false);
}

void AnimationManager::ListBox1DragDrop(QAbstractItemView* source)
{
    if (!source || !source->selectionModel() || source == ListBox1)
        return;
    QModelIndexList picked = source->selectionModel()->selectedIndexes();
    std::sort(picked.begin(), picked.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.parent() == b.parent() ? a.row() < b.row() : a.internalId() < b.internalId();
    });
    const auto* files = qobject_cast<const QFileSystemModel*>(source->model());
    QStringList paths;
    for (const QModelIndex& index : picked)
        if (index.column() == 0)
            paths << (files ? files->filePath(index) : index.data(Qt::DisplayRole).toString());
    appendEntries(paths, false);
}

bool AnimationManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            auto* source = qobject_cast<QAbstractItemView*>(drag->source());
            if (source && source != ListBox1) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            ListBox1DragDrop(qobject_cast<QAbstractItemView*>(drop->source()));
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

void AnimationManager::BitBtn4Click()
{
    const bool wasRunning = haltPreview();
    drainTicks();
    const QStringList kept = unmarkedEntries(entries(), marks());
    setEntries(kept);
    if (kept.isEmpty())
        return;
    resumePreview(wasRunning);
}

void AnimationManager::ListBox1DblClick()
{
    if (ListBox1->count() == 0)
        return;
    const bool wasRunning = haltPreview();
    delete ListBox1->takeItem(ListBox1->currentRow());
    if (ListBox1->count() > 0)
        resumePreview(wasRunning);
}

void AnimationManager::BitBtn13Click()
{
    const platform::ui::WaitCursor wait;
    ListBox1->selectAll();
}

void AnimationManager::Button2Click()
{
    haltPreview();
    ListBox1->clearSelection();
}

void AnimationManager::Button1Click()
{
    const bool wasRunning = haltPreview();
    if (ListBox1->count() == 0)
        return;
    drainTicks();
    QStringList reversed = entries();
    std::reverse(reversed.begin(), reversed.end());
    setEntries(reversed);
    resumePreview(wasRunning);
}

void AnimationManager::SpeedButton5Click()
{
    if (ListBox1->count() < 3) {
        informationDialog->mbox(QStringLiteral("This button will reduce the names"), QStringLiteral("in the box by half"),
                        QString(), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    if (informationDialog->mbox(QStringLiteral("Remove every other name from the list?"), QString(), QString(), QString(),
                        QString(), InformationDialog::YesNo)
        != 0)
        return;
    setEntries(everyOtherEntry(entries()));
}

void AnimationManager::copybutClick()
{
    copyMarkedToClipboard(true);
}

void AnimationManager::BitBtn8Click()
{
    copyMarkedToClipboard(false);
}

void AnimationManager::copyMarkedToClipboard(bool fromTop)
{
    const std::vector<bool> marked = marks();
    int row = -1;
    for (int i = 0; i < int(marked.size()); ++i) {
        const int at = fromTop ? i : int(marked.size()) - 1 - i;
        if (marked[size_t(at)]) {
            row = at;
            break;
        }
    }
    if (row < 0)
        return;
    const platform::ui::WaitCursor wait;
    const QString path = ListBox1->item(row)->text();
    if (QFileInfo::exists(path) && loadIntoSmallView(path))
        copyToClipboard(Image3->bitmap(), QStringLiteral("Clipboard Not Available"), QStringLiteral("Error"));
    ListBox1->item(row)->setSelected(false);
}

void AnimationManager::copyToClipboard(const QImage& image, const QString& failText, const QString& failCaption)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || image.isNull()) {
        platform::ui::messageBox(this, failText, failCaption);
        return;
    }
    clipboard->setImage(image);
}

// --- Play list files ---

QString AnimationManager::SaveDialog1(QWidget* parent)
{
    int filter = 1;
    return platform::ui::getSaveFileName(parent, kListTitleSave, QStringLiteral("*.lst"), kListFilterSave, &filter,
                                         {QStringLiteral("LST"), true});
}

bool AnimationManager::listsave()
{
    const QString name = SaveDialog1(this);
    if (name.isEmpty())
        return false;
    if (QString reason; !writePlayList(name, entries(), &reason)) {
        platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    chksaved->setChecked(true);
    return true;
}

QString AnimationManager::OpenDialog1(QWidget* parent)
{
    return platform::ui::getOpenFileName(parent, kListTitleLoad, QStringLiteral("*.lst"), kListFilterLoad, nullptr,
                                         {QStringLiteral(".lst")});
}

bool AnimationManager::listload()
{
    const QString name = OpenDialog1(this);
    if (name.isEmpty())
        return false;
    const PlayListRead read = readPlayList(name);
    if (!read.ok()) {
        platform::ui::messageBox(this, read.error, QStringLiteral("Error"), Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    setEntries(read.entries);
    return true;
}

void AnimationManager::BitBtn7Click()
{
    if (ListBox1->count() > 0) {
        switch (platform::ui::confirm(this, QStringLiteral("Save Filename List?"))) {
        case Answer::Yes:
            if (!listsave())
                return; // the list stays until it is saved or given up on purpose
            break;
        case Answer::No:
            break;
        default:
            return;
        }
    }
    listload();
    updateGifButton();
}

void AnimationManager::BitBtn6Click()
{
    listsave();
}

bool AnimationManager::askToKeepList()
{
    if (ListBox1->count() == 0 || chksaved->isChecked())
        return true;
    switch (informationDialog->mbox(QStringLiteral("Save the list of bitmap filenames?"), QString(), QString(), QString(),
                            QString(), InformationDialog::YesNoCancel)) {
    case 0:
        return listsave();
    case 2:
        return true;
    default:
        return false;
    }
}

// --- Folder memory ---

void AnimationManager::SpeedButton3Click()
{
    ListBox2->clear();
    ListBox2->addLine(DriveComboBox1->currentText());
    ListBox2->addLine(directory_);
    if (!ListBox2->saveToFile(memoryFile()))
        platform::ui::messageBox(this, QStringLiteral("Unable to write to program launch directory"),
                                 QStringLiteral("Information"));
    mrbut->setEnabled(true);
    ListBox2->clear();
}

void AnimationManager::mrbutClick()
{
    ListBox2->clear();
    if (!QFileInfo::exists(memoryFile())) {
        mrbut->setEnabled(false);
        return;
    }
    if (!ListBox2->loadFromFile(memoryFile()))
        platform::ui::messageBox(this, QStringLiteral("Cannot open file \"%1\".").arg(memoryFile()),
                                 QStringLiteral("Error"));
    else if (ListBox2->count() < 2)
        platform::ui::messageBox(this, noRememberedFolderMessage(memoryFile()), QStringLiteral("Error"));
    else if (!QFileInfo(ListBox2->lines().at(1)).isDir())
        platform::ui::messageBox(this, QStringLiteral("Folder \"%1\" not found.").arg(ListBox2->lines().at(1)),
                                 QStringLiteral("Error"));
    else
        setDirectory(ListBox2->lines().at(1));
    ListBox2->clear();
}

// --- Small view ---

bool AnimationManager::loadIntoSmallView(const QString& path)
{
    const LoadedFrame frame = loadFrame(path);
    if (!frame.ok()) {
        Image3->clear();
        return false;
    }
    Image3->setBitmap(frame.bitmap);
    return true;
}

void AnimationManager::FileListBox1Click()
{
    if (const QListWidgetItem* item = FileListBox1->currentItem())
        loadIntoSmallView(QDir(directory_).filePath(item->text()));
}

void AnimationManager::showInPreview(const QImage& image)
{
    previewWindow->Image1->setBitmap(image);
    previewWindow->setClientSize(image.width(), image.height());
    previewWindow->show();
}

void AnimationManager::Label4Click()
{
    showInPreview(Image3->bitmap());
}

void AnimationManager::loadIntoPaint()
{
    if (!mainWindow->checktosave())
        return;
    mainWindow->ptbox1->setBitmap(Image3->bitmap().copy());
    mainWindow->setWindowTitle(QStringLiteral("temp.bmp"));
    mainWindow->initpages();
}
