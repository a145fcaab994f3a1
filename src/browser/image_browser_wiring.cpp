// What each control and menu item of the browser does when used.
#include "browser/image_browser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "animation/animation_manager.h"
#include "animation/in_between_maker.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/capture_box_controls.h"
#include "browser/filemask.h"
#include "browser/folderlistbox.h"
#include "browser/pagecommands.h"
#include "browser/pagepaths.h"
#include "browser/picturefilenames.h"
#include "browser/selectionframe.h"
#include "platform/imagecontrol.h"
#include "platform/ui/keyrowchoice.h"
#include "platform/programfolder.h"
#include "platform/webview.h"
#include "scrambler/scrambler_window.h"

namespace {

bool isJpeg(const QString& path)
{
    const QString ext = upperExtension(path);
    return ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG");
}

} // namespace

void ImageBrowser::PasteIntoPaint1Click()
{
    Memo2->clear();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText() || data->text().isEmpty()) {
        selectPictureView();
        setWindowTitle(QStringLiteral("temp.bmp"));
        mainWindow->PasteAsNewPage1Click();
        setPicture(mainWindow->ptbox1->bitmap().copy());
        close();
        return;
    }
    Memo2->setPlainText(data->text());
    const QString file = fileofurl(Memo2->toPlainText().section(QLatin1Char('\n'), 0, 0));
    Memo2->clear();
    if (!file.isEmpty() && QFileInfo(file).isFile() && openthefile(file)) {
        selectPictureView();
        SpeedButton5Click();
    }
    close();
}

void ImageBrowser::connectCommands()
{
    auto click = [this](QToolButton* button, void (ImageBrowser::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    auto trigger = [this](QAction* action, void (ImageBrowser::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };

    connect(WebBrowser1, &platform::WebView::statusTextChanged, this, &ImageBrowser::WebBrowser1StatusTextChange);
    WebBrowser1->setOwnPages([](const QUrl& url) { return isOwnPage(url, platform::programFolder()); });

    // Views.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(zmchk1, &QCheckBox::toggled, this, [this] {
        SpeedButton36Click();
        zoomBoxesChanged();
    });
    connect(zmchk2, &QCheckBox::toggled, this, &ImageBrowser::zoomBoxesChanged);
    connect(Scale, &QComboBox::activated, this, &ImageBrowser::ScaleClick);
    connect(clpshape, &SelectionFrame::pressed, this, [this] { clpshape->move(clpshape->x() - 10, clpshape->y()); });

    // Tool bar.
    click(SpeedButton5, &ImageBrowser::SpeedButton5Click);
    click(butsave, &ImageBrowser::butsaveClick);
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { resizem(); });
    click(BitBtn4, &ImageBrowser::BitBtn4Click);
    click(BitBtn3, &ImageBrowser::BitBtn3Click);
    click(SpeedButton10, &ImageBrowser::SpeedButton10Click);
    click(SpeedButton2, &ImageBrowser::SpeedButton2Click);
    click(SpeedButton36, &ImageBrowser::SpeedButton36Click);
    click(SpeedButton30, &ImageBrowser::SpeedButton30Click);
    click(SpeedButton38, &ImageBrowser::SpeedButton38Click);
    click(SpeedButton3, &ImageBrowser::SpeedButton3Click);
    click(SpeedButton6, &ImageBrowser::SpeedButton6Click);
    connect(Thumbnailselectedfiles1, &QAction::triggered, this, &ImageBrowser::Thumbnailselectedfiles1Click);
    connect(humbnailintoimageswithfilenames1, &QAction::triggered, this,
            &ImageBrowser::humbnailintoimageswithfilenames1Click);
    click(SpeedButton24, &ImageBrowser::SpeedButton24Click);
    click(SpeedButton39, &ImageBrowser::selectPictureView);
    connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        // The capture box lies over the picture view; in the web view, or
        // with no picture, there is nothing for it to capture.
        if (RadioButton1->isChecked())
            informationDialog->mbox(tr("Capture works on the picture itself."),
                            tr("Choose \"Crop and Zoom Box\" to show the picture,"), tr("then press Capture again."),
                            QString(), QString(), 1);
        else if (Image1->pictureKind() != platform::ImageControl::PictureKind::Bitmap)
            informationDialog->mbox(tr("There is no picture to capture from."),
                            tr("Choose a picture in the file list first."), QString(), QString(), QString(), 1);
        else
            captureBoxControls->show();
    });
    connect(SpeedButton22, &QToolButton::clicked, this, [this] { zmchk2->setChecked(true); });
    connect(SpeedButton23, &QToolButton::clicked, this, [this] {
        zmchk1->setChecked(true);
        croptoclipboard = 1;
    });
    connect(SpeedButton71, &QToolButton::clicked, this, [this] {
        SpeedButton38Click();
        SpeedButton36Click();
        zmchk2->setChecked(true);
        if (zmchk2->isChecked())
            selectPictureView();
    });
    connect(SpeedButton29, &QToolButton::clicked, this, [this] {
        SpeedButton38Click();
        zmchk1->setChecked(SpeedButton29->isChecked());
        zmchk2->setChecked(!zmchk1->isChecked());
        if (zmchk1->isChecked())
            selectPictureView();
    });
    connect(SpeedButton37, &QToolButton::clicked, this, [this] {
        const bool down = SpeedButton37->isChecked();
        if (down)
            RadioButton1->setChecked(true);
        else
            RadioButton2->setChecked(true);
        viewSwitch();
    });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] {
        animationManager->show();
        close();
    });
    connect(SpeedButton40, &QToolButton::clicked, this, [] { preferencesWindow->show(); });
    connect(SpeedButton42, &QToolButton::clicked, this, [this] {
        Panel11->show();
        WebBrowser1->refresh();
    });
    connect(SpeedButton31, &QToolButton::clicked, WebBrowser1, &platform::WebView::goBack);
    connect(SpeedButton32, &QToolButton::clicked, WebBrowser1, &platform::WebView::goForward);

    // Folders and files.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this] { DirectoryListBox1->setDirectory(DriveComboBox1->currentText()); });
    connect(DirectoryListBox1, &FolderListBox::directoryChanged, this, &ImageBrowser::setFileListFolder);
    connect(DirectoryListBox1, &QListWidget::itemClicked, this, [this] {
        if (mask_ != standardMask())
            setmask();
    });
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this] { rememberedindex = 0; });
    connect(FileListBox1, &QListWidget::itemClicked, this, &ImageBrowser::FileListBox1Click);
    // Arrow keys walk the list as clicks do.
    platform::ui::onRowChosenByKey(FileListBox1, [this] { FileListBox1Click(); });
    connect(FileListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        SpeedButton38Click();
        PopupMenu3->popup(FileListBox1->viewport()->mapToGlobal(at));
    });
    click(SpeedButton1, &ImageBrowser::SpeedButton1Click);
    click(mrb, &ImageBrowser::mrbClick);
    connect(SpeedButton21, &QToolButton::clicked, this,
            [this] { PopupMenu2->popup(geometry().topLeft() + QPoint(170, 130)); });
    connect(PopupMenu2->findChild<QAction*>(QStringLiteral("MemorizeSelectedFile1")), &QAction::triggered, this,
            &ImageBrowser::MemorizeSelectedFile);
    connect(PopupMenu2->findChild<QAction*>(QStringLiteral("RecallSelectedFile1")), &QAction::triggered, this,
            &ImageBrowser::RecallSelectedFile);

    // The file menu.
    const std::pair<const char*, int> scales[] = {{"Zoom12", 1}, {"Zoom14", 2}, {"Normal1", 0}};
    for (const auto& [name, index] : scales) {
        connect(PopupMenu3->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, [this, index] {
            const QString file = selectedFileListFile();
            if (!QFileInfo(file).isFile())
                return;
            openthefile(file);
            if (!isJpeg(file))
                return;
            RadioButton2->setChecked(true);
            Panel11->hide();
            Scale->setCurrentIndex(index);
            ScaleClick();
        });
    }
    const std::pair<const char*, int> enlargements[] = {{"Zoom21", 0}, {"Zoom41", 1}};
    for (const auto& [name, factor] : enlargements) {
        connect(PopupMenu3->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, [this, factor] {
            RadioButton1->setChecked(true);
            Panel11->show();
            doopenweb2by1(selectedFileListFile(), factor);
        });
    }
    const std::pair<const char*, int> colourSpaces[] = {{"RGB1", 0}, {"Greyscale1", 1}};
    for (const auto& [name, index] : colourSpaces) {
        connect(PopupMenu3->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, [this, index] {
            ColorSpace->setCurrentIndex(index);
            zmchk1->setChecked(true);
            FileListBox1Click();
        });
    }

    // Menus.
    connect(File1, &QMenu::aboutToShow, this, [this] { SaveAs1->setEnabled(RadioButton2->isChecked()); });
    trigger(LoadList1, &ImageBrowser::LoadList1Click);
    trigger(LoadintoPaintArea1, &ImageBrowser::LoadintoPaintArea1Click);
    trigger(SaveAs1, &ImageBrowser::butsaveClick);
    trigger(CopyImage1, &ImageBrowser::CopyImage1Click);
    trigger(PasteimageontoImage1, &ImageBrowser::PasteimageontoImage1Click);
    trigger(CopyFilePathtoclipboard1, &ImageBrowser::CopyFilePathtoclipboard1Click);
    trigger(C1, &ImageBrowser::C1Click);
    trigger(PasteIntoPaint1, &ImageBrowser::PasteIntoPaint1Click);
    trigger(N14, &ImageBrowser::SpeedButton24Click);
    trigger(AnimationCreation1, &ImageBrowser::AnimationCreation1Click);
    connect(Usenet1, &QAction::triggered, this, [] { QDesktopServices::openUrl(QUrl(QStringLiteral("news://"))); });
    connect(ImageBrowser1, &QAction::triggered, this, [] {
        mainWindow->PageControl1->setCurrentWidget(mainWindow->TabSheet8);
        mainWindow->show();
    });
    connect(ImageScrambler1, &QAction::triggered, this, [] { scramblerWindow->show(); });
    connect(Segmorph1, &QAction::triggered, this, [] { inBetweenMaker->show(); });
    connect(Done1, &QAction::triggered, this, &QWidget::close);
    connect(MakingMoviesfortheWeb1, &QAction::triggered, this, [] { mainWindow->openContentsPage(); });
    connect(HelpIndex1, &QAction::triggered, this, [] { mainWindow->dohelp(); });
    connect(UseListtocreateanimatedgif1, &QAction::triggered, this, [this] {
        animationManager->show();
        close();
    });
    connect(View1, &QMenu::aboutToShow, this, [this] {
        SidePanel1->setChecked(!Panel1->isHidden());
        oolBar1->setChecked(!Panel2->isHidden());
        resizepanel->setChecked(!Panel3->isHidden());
    });
    connect(SidePanel1, &QAction::triggered, this, [this] {
        Panel1->setVisible(Panel1->isHidden());
        SidePanel1->setChecked(!Panel1->isHidden());
    });
    connect(oolBar1, &QAction::triggered, this, [this] {
        Panel2->setVisible(Panel2->isHidden());
        oolBar1->setChecked(!Panel2->isHidden());
    });
    connect(resizepanel, &QAction::triggered, this, [this] {
        Panel3->setVisible(Panel3->isHidden());
        resizepanel->setChecked(!Panel3->isHidden());
    });
    for (QAction* item : {FileSelectOptionsMenu1, BrosweDatabse1})
        connect(item, &QAction::triggered, this,
                [this] { PopupMenu3->popup(geometry().topLeft() + QPoint(100, 60)); });
}
