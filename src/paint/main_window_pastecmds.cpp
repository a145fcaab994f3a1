// The paste commands of the main window's menu and page toolbar: Paste, the
// faded pastes and the logo stamp of the paste-intensity menu, Paste From
// File, the capture template, Cut and Copy.
#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/information_dialog.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "paint/segmorph_about_box.h"
#include "paint/clip/clipcompose.h"
#include "paint/clipboardpicture.h"
#include "paint/paste_panel.h"
#include "paint/color_tint_window.h"
#include "paint/pixel_movers.h"
#include "paint/tools_window.h"
#include "paint/logostamp.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/progressstepper.h"

namespace {

void normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QString logoFile()
{
    return platform::programFolder() + QStringLiteral("bin/stamplogo.bmp");
}

constexpr int kLargestFilePaste = 2500;

} // namespace

void MainWindow::connectClipCommands()
{
    const auto item = [this](const char* name) { return mainMenu->findChild<QAction*>(QLatin1String(name)); };
    connect(item("Cut1"), &QAction::triggered, this, &MainWindow::Cut1Click);
    connect(item("Copy1"), &QAction::triggered, this, &MainWindow::copyallmenu);
    connect(item("Paste1"), &QAction::triggered, this, &MainWindow::Paste1Click);
    connect(item("GhostPaste1"), &QAction::triggered, this, &MainWindow::SpeedButton40Click);
    connect(item("PasteFromFile1"), &QAction::triggered, this, &MainWindow::SpeedButton48Click);
    connect(pasteButton, &QToolButton::clicked, this, [this] { butpasteClick(); });
    connect(copyPageButton, &QToolButton::clicked, this, &MainWindow::copyallmenu);
    connect(pasteFromFileButton, &QToolButton::clicked, this, &MainWindow::SpeedButton48Click);
    connect(pasteTransparentButton, &QToolButton::clicked, this, &MainWindow::SpeedButton40Click);
    connect(logoButton, &QToolButton::clicked, this, &MainWindow::SpeedButton57Click);
    connectHolderCommands();
    connect(pasteWithOptionsButton, &QToolButton::clicked, this, &MainWindow::SpeedButton39Click);
}

void MainWindow::SpeedButton39Click()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    const platform::ClipboardBitmap held = platform::readClipboardBitmap();
    if (held.status == platform::ClipboardBitmap::Status::Ok) {
        setClipBitmap(platform::toPageBitmap(held.bitmap));
        colorTint->previewPicture->setBitmap(clpmap1->bitmap().copy());
        colorTint->clipModeCheck->setChecked(true);
    }
    colorTint->show();
}

void MainWindow::Paste1Click()
{
    doapaste();
}

bool MainWindow::butpasteClick()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    fadepaste = false;
    const bool pasted = doapaste();
    normalCursor();
    cliprotated = false;
    return pasted;
}

namespace {

// The menu closed without a choice leaves logo mode, so the next faded paste
// pastes rather than stamping the logo.
void popUpPasteIntensity(MainWindow* main, QPoint at)
{
    if (!main->PopupMenu3->exec(at))
        main->logomode = false;
}

} // namespace

void MainWindow::SpeedButton40Click()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    popUpPasteIntensity(this, QPoint(x() + pasteTransparentButton->x(), y() + 100));
}

void MainWindow::SpeedButton57Click()
{
    logomode = true;
    popUpPasteIntensity(this, QPoint(logoButton->x() + x(), logoButton->y() + y() + 50));
}

void MainWindow::pasteIntensityClick(int intensity, int strength, bool clearsTextBlend)
{
    if (logomode) {
        if (QFileInfo::exists(logoFile()))
            do_processpic(strength);
        logomode = false;
        return;
    }
    if (clearsTextBlend)
        textblend = false;
    pixelMovers->endMoverMode();
    fadepaste = true;
    pasteintensity = intensity;
    doapaste();
    normalCursor();
}

void MainWindow::do_processpic(int strength)
{
    QImage stamped = ptbox1->bitmap().copy();
    if (!logopaste(stamped, strength, segmorphAboutBox->logoPicture->bitmap())) {
        informationDialog->mbox(tr("Image is too small to logo"), tr("should be larger than 200x200"),
                        tr("use normal faded paste instead"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    putClipDown();
    // Undo takes back the stamp alone, not the work before it.
    Image2->setBitmap(ptbox1->bitmap());
    undoButton->setEnabled(true);
    ptbox1->setBitmap(stamped);
    pagemodified = true;
    ptbox1->update();
}

void MainWindow::InstallYourLogo1Click()
{
    if (informationDialog->mbox(tr("To install your own logo, to paste"), tr("lightly into the bottom corner of your images"),
                        tr("select Yes, and the contents of PAINT will replace"),
                        tr("the current logo. Image size should be small."), QString(), InformationDialog::YesNoCancel)
        != 0)
        return;
    const QImage& page = ptbox1->bitmap();
    if (page.width() > 200 || page.height() > 200) {
        informationDialog->mbox(tr("Image size should be no larger than 200x200"), tr("You need to reduce the size of the image"),
                        QString(), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    segmorphAboutBox->logoPicture->setBitmap(page.copy());
    platform::CodecResult result;
    if (!platform::writeBmp(page, logoFile(), &result))
        platform::ui::showCannotCreate(this, logoFile(), result.message);
}

bool MainWindow::pfromfile()
{
    const QString name = platform::ui::getOpenFileName(
        this, QString(), QString(),
        QStringLiteral("(*.bmp;*.jpg,*.jpeg,*.ico;*.emf;*.wmf)|*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf|"
                       "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|"
                       "Metafiles (*.wmf)|*.wmf|JPEG (*.jpg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif"));
    if (name.isEmpty())
        return false;
    imageBrowser->scaleBox->setCurrentIndex(0);
    if (!imageBrowser->openPictureFile(name))
        return false;
    const QSize size = imageBrowser->pictureBox->bitmap().size();
    if (size.width() > kLargestFilePaste || size.height() > kLargestFilePaste) {
        informationDialog->mbox(tr("Image is wider or higher than 2500"), tr("it is too large to paste. Resize or crop"),
                        tr("the image first in the image browser"), QString(), QString(), InformationDialog::OkOnly);
        imageBrowser->scaleBox->setCurrentIndex(2);
        imageBrowser->openPictureFile(name);
        imageBrowser->show();
        return false;
    }
    imageBrowser->convertToBitmap();
    platform::writeClipboardBitmap(imageBrowser->pictureBox->bitmap());
    if (QGuiApplication::clipboard()->image().isNull()) {
        clipboardEmptyNotice();
        return false;
    }
    pasteToFileButton->setEnabled(true);
    return true;
}

void MainWindow::SpeedButton48Click()
{
    sidePanel->show();
    textblend = false;
    if (pfromfile())
        doapaste();
    normalCursor();
}

void MainWindow::pastecap()
{
    cappingpaste = true;
    pagemodified = true;
    clipsizeadd = clipwidadd = cliphitadd = 0;
    clipsizing = false;
    toolsWindow->pasting = false;
    toolsWindow->toolcode = 0;
    pastePanel->show();
    paste_it();
    undoButton->setEnabled(true);
    redoButton->setEnabled(true);
}

void MainWindow::endcappingpaste()
{
    QImage& page = ptbox1->bitmap();
    clip::restore(page, Image2->bitmap());
    cappingpaste = false;
    QImage cut;
    {
        platform::ui::ProgressStepper progress(progressBar, clpmap1->bitmap().height(), 0);
        cut = clip::templateCut(page, clipPagePos(), clpmap1->bitmap(), [&progress](int y) { progress.row(y); });
    }
    setClipBitmap(cut);
    platform::writeClipboardBitmap(cut);
    pasteToFileButton->setEnabled(true);
    doapaste();
    normalCursor();
}
