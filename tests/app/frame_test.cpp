#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include "animation/toolfrm.h"
#include "app/aboutfrm1.h"
#include "app/clpform1.h"
#include "app/pbook1.h"
#include "appfixture.h"
#include "browser/picform1.h"
#include "controls/zoomimage.h"
#include "paint/form3.h"
#include "paint/station1.h"
#include "platform/codecs/picturereader.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/stayontop.h"
#include "platform/textfile.h"

namespace {

QStringList captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* action : menu->actions())
        list << action->text();
    return list;
}

QAction* toolsItem(const char* name)
{
    return Pbook1->MainMenu1->findChild<QAction*>(QLatin1String(name));
}

void openToolsMenu()
{
    emit Pbook1->MainMenu1->findChild<QMenu*>(QStringLiteral("ToolsMenu"))->aboutToShow();
}

} // namespace

TEST_F(AppTest, TabChangeSetsSidePanelZoomViewToolCodeAndTextMenu)
{
    const struct {
        QWidget* TPbook1::*tab;
        const char* name;
        bool sidePanel;
        bool zoomview;
        bool textMenu;
    } cases[] = {
        {&TPbook1::TabSheet3, "Zoom", true, true, false},
        {&TPbook1::TabSheet1, "Paint", true, false, false},
        {&TPbook1::TabSheet2, "Animation Transfer", true, false, false},
        {&TPbook1::TabSheet4, "Text", false, false, true},
        {&TPbook1::TabSheet5, "Add ons", false, false, false},
        {&TPbook1::TabSheet6, "Scramble", false, false, false},
        {&TPbook1::TabSheet8, "Workgroup", false, false, false},
        {&TPbook1::TabSheet7, "Animation Methods", false, false, false},
    };
    Pbook1->show();
    for (const auto& c : cases) {
        Form3->toolcode = 0;
        Pbook1->PageControl1->setCurrentWidget(Pbook1->*c.tab);
        EXPECT_EQ(!Pbook1->CoolBar1->isHidden(), c.sidePanel) << c.name;
        EXPECT_EQ(Pbook1->SidePanel1->isChecked(), c.sidePanel) << c.name;
        EXPECT_EQ(Pbook1->zoomview, c.zoomview) << c.name;
        EXPECT_EQ(Form3->toolcode, c.zoomview ? 31 : 0) << c.name;
        EXPECT_EQ(Pbook1->TextMenu->isEnabled(), c.textMenu) << c.name;
    }
}

TEST_F(AppTest, ZoomTabShowsThePageAroundItsCentreAndPaintLeavesIt)
{
    Pbook1->show();
    Pbook1->zm1spin->setValue(200);
    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet3);
    EXPECT_TRUE(Pbook1->zoomloaded);
    EXPECT_FALSE(Pbook1->zmpanel1->isHidden());
    EXPECT_EQ(Pbook1->zm1->Bitmap(), Pbook1->ptbox1->bitmap());
    EXPECT_EQ(Pbook1->spinedit1->value(), 222);
    EXPECT_EQ(Pbook1->SpinEdit2->value(), 160);
    EXPECT_EQ(Pbook1->zm1->XCenter(), 222);
    EXPECT_EQ(Pbook1->zm1->YCenter(), 160);
    EXPECT_EQ(Pbook1->zm1->zoomcode, 31);

    Pbook1->zsnum->setValue(25);
    EXPECT_EQ(Pbook1->spinedit1->singleStep(), 25);
    EXPECT_EQ(Pbook1->spbox2->singleStep(), 25);

    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet1);
    EXPECT_FALSE(Pbook1->zoomview);
    EXPECT_EQ(Pbook1->zm1->zoomcode, 0);
    EXPECT_TRUE(Pbook1->zm1->Bitmap().isNull());
    EXPECT_TRUE(Pbook1->zmpanel1->isHidden());
}

TEST_F(AppTest, ZoomOffReturnsToThePaintTab)
{
    Pbook1->show();
    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet3);
    Pbook1->zmbutoff->click();
    EXPECT_EQ(Pbook1->PageControl1->currentWidget(), Pbook1->TabSheet1);
    EXPECT_FALSE(Pbook1->zoomview);
    EXPECT_TRUE(Pbook1->zmpanel1->isHidden());
}

TEST_F(AppTest, MainMenuHasEveryCaptionInOrder)
{
    const QList<std::pair<QString, QStringList>> expected = {
        {"&File",
         {"&New Image Page", "&Open Image File ...", "&Browse Images", "&Save Image", "Save Image &As...",
          "&Load Bitmap Palette", "&JPEG Options", "&Print Options", "P&references", "E&xit"}},
        {"&Edit",
         {"&Undo", "&Redo", " Extra Clipboard &Holders", "Cu&t", "&Copy", "&Paste", "&Ghost Paste",
          "Disable/Enable Text Blending", "P&aste To File", "Paste &From File", "Paste as &New Page",
          "Capture &Box"}},
        {"&Image", {"&Resize Image", "Resize &Canvas", "&Flip vertical", "&Mirror horizontal", "Rotate 90 Degrees"}},
        {"&Tools",
         {"Upper Toolba&r", "Inner &Toolbars", "Inner &Colorbar", "&Side Panel", "T&ext Panel", "Text &Editor",
          "Tool &Palette", "&Image Editor", "&Save Configuration"}},
        {"Text",
         {"&Wordwrap", "&Font Color", "F&ont Type", "Copy &Text to Clipboard", "Paste Text Fro&m Clipboard",
          "&Copy to Paint", "&Save Text FIle", "Ope&n Text File", "&Print Text"}},
        {"&Other Areas",
         {"&Animation Manager - Previews", "&Image Browser", "&Animation Creation", "&Segmorph",
          "&Image Scrambler", "Usenet News"}},
        {"Making Movies", {"Example Movie Script", "&Movies on the WWW", "&Creating Animation"}},
        {"&Add ons", {"Utility &1", "Utility &2", "Utility &3", "Utility &4"}},
        {"&Help", {"&Help Text", "&On-line Manual", "&Support Services Website", "&About"}},
        {"&Window", {"&Roll Up", "Roll &Down", "&Free the clipboard...", "&None Stay on Top"}},
    };
    const QList<QAction*> menus = Pbook1->MainMenu1->actions();
    ASSERT_EQ(menus.size(), expected.size());
    for (int i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->text(), expected[i].first);
        EXPECT_EQ(captions(menus[i]->menu()), expected[i].second) << expected[i].first.toStdString();
    }
}

TEST_F(AppTest, ToolsMenuMarksFollowThePanesAndAreSaved)
{
    Pbook1->show();
    Form3->show();
    Form3->close(); // its own close box
    openToolsMenu();
    EXPECT_FALSE(toolsItem("ToolPalette1")->isChecked());
    EXPECT_TRUE(toolsItem("UpperToolbar1")->isChecked());

    toolsItem("UpperToolbar1")->trigger();
    EXPECT_TRUE(Pbook1->Panel3->isHidden());
    toolsItem("TextEditor1")->trigger();
    EXPECT_TRUE(Pbook1->Panel22->isHidden());
    EXPECT_TRUE(Pbook1->SpeedButton71->isChecked());
    toolsItem("ImageEditor1")->trigger();
    EXPECT_TRUE(Pbook1->ScrollBox1->isHidden());
    EXPECT_TRUE(Pbook1->paneltools->isHidden());
    toolsItem("ToolPalette1")->trigger();
    EXPECT_TRUE(Form3->isVisible());

    toolsItem("SaveConfiguration1")->trigger();
    const auto lines = platform::readLines(folder.file("bin/tools.cfg"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({"true", "false", "false", "true", "false", "true", "false", "false"}));
}

TEST_F(AppTest, TextAreaButtonsToggleAndResizeTheTextArea)
{
    Pbook1->show();
    Pbook1->SpeedButton71->click();
    EXPECT_TRUE(Pbook1->Panel22->isHidden());
    EXPECT_TRUE(Pbook1->SpeedButton71->isChecked());
    Pbook1->SpeedButton71->click();
    EXPECT_FALSE(Pbook1->Panel22->isHidden());
    EXPECT_FALSE(Pbook1->SpeedButton71->isChecked());

    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet1);
    Pbook1->resize(800, 900);
    testenv::waitUntil([] { return false; }, 50);
    Pbook1->SpeedButton78->click();
    EXPECT_EQ(Pbook1->Panel22->height(), 98);
    Pbook1->SpeedButton78->click();
    EXPECT_GT(Pbook1->Panel22->height(), 98);
}

TEST_F(AppTest, RollUpEndsAt84AndRollDownReachesFortyAboveTheBottom)
{
    Pbook1->show();
    Pbook1->RollUp1Click();
    EXPECT_EQ(Pbook1->frameGeometry().height(), 84);
    Pbook1->RollUp1Click();
    EXPECT_EQ(Pbook1->frameGeometry().height(), 84);
    Pbook1->RollDown1Click();
    EXPECT_EQ(Pbook1->frameGeometry().bottom() + 1, platform::screenSize().height() - 40);
}

TEST_F(AppTest, CreateAnimationHandsThePageAndItsSeriesToTheFrameCreator)
{
    Pbook1->ptbox1->bitmap().fill(qRgb(10, 20, 30));
    const QString startFolder = Toolfrm->targetdir->text();
    Pbook1->SpeedButton41->click(); // caption TEMP.BMP: no such file
    EXPECT_EQ(Toolfrm->Image1->bitmap(), Pbook1->ptbox1->bitmap());
    EXPECT_EQ(Toolfrm->targetdir->text(), startFolder);
    EXPECT_TRUE(Toolfrm->Edit3->text().isEmpty());
    EXPECT_TRUE(Toolfrm->isVisible());

    const QString frame = folder.file("Bfly012.bmp");
    ASSERT_TRUE(QFile(frame).open(QIODevice::WriteOnly));
    Pbook1->setWindowTitle(frame);
    Pbook1->SpeedButton41->click();
    EXPECT_EQ(Toolfrm->targetdir->text(), folder.path());
    EXPECT_EQ(Toolfrm->Edit3->text(), "Bfly");

    Pbook1->AnimationCreation1Click();
    EXPECT_EQ(Toolfrm->Label6->text(), frame);
}

TEST_F(AppTest, PasteToFileWritesTheClipboardOrSaysItIsEmpty)
{
    QApplication::clipboard()->clear();
    Pbook1->pbpastetobut1->click();
    EXPECT_TRUE(clpform1->isVisible());
    EXPECT_EQ(clpform1->Label1->text(), "Clipboard Not Available or Empty");
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);

    QImage clip(7, 5, QImage::Format_RGB32);
    clip.fill(qRgb(200, 100, 50));
    QApplication::clipboard()->setImage(clip);
    const QString target = folder.file("clip.bmp");
    const QImage page = Pbook1->ptbox1->bitmap();
    platform::ui::primeFileDialog(target, 1);
    Pbook1->pbpastetobut1->click();
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), clip);
    EXPECT_EQ(Pbook1->clpmap1->bitmap(), clip);
    EXPECT_EQ(picform1->Image1->bitmap(), clip);
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), page);

    // The GIF type writes a GIF.
    platform::ui::primeFileDialog(folder.file("clip2.gif"), 3);
    Pbook1->pbpastetobut1->click();
    const platform::PictureFile gif = platform::readPicture(folder.file("clip2.gif"));
    ASSERT_TRUE(gif.ok());
    EXPECT_TRUE(gif.isGif);
    EXPECT_EQ(gif.gif.picture(), clip);
}

TEST_F(AppTest, NoneStayOnTopDropsTheToolsWindowUntilItIsActivated)
{
    Pbook1->show();
    Form3->show();
    ASSERT_EQ(Form3->windowHandle()->transientParent(), Pbook1->windowHandle());
    Pbook1->findChild<QAction*>(QStringLiteral("NoneStayOnTop1"))->trigger();
    EXPECT_EQ(Form3->windowHandle()->transientParent(), nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(Form3, &activate);
    EXPECT_EQ(Form3->windowHandle()->transientParent(), Pbook1->windowHandle());
}

TEST_F(AppTest, StayOnTopWindowsShowOffTheMenusAndToolBar)
{
    Pbook1->show();
    const QRect bar(Pbook1->MainMenu1->mapToGlobal(QPoint(0, 0)), Pbook1->MainMenu1->size());
    const QRect tools(Pbook1->Panel3->mapToGlobal(QPoint(0, 0)), Pbook1->Panel3->size());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : std::initializer_list<QWidget*>{Form3, station1}) {
        window->show(); // from now on its frame is known
        window->hide();
        window->move(bar.right() - 120, bar.top());
        window->show();
        EXPECT_FALSE(window->frameGeometry().intersects(bar)) << window->objectName().toStdString();
        EXPECT_FALSE(window->frameGeometry().intersects(tools)) << window->objectName().toStdString();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->objectName().toStdString();
        window->hide();
    }
    // Elsewhere a window shows where it was put.
    const QPoint place(bar.left(), tools.bottom() + 40);
    Form3->move(place);
    Form3->show();
    EXPECT_EQ(Form3->pos(), place);
    Form3->hide();
}
