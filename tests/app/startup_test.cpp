#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include "animation/animcap1.h"
#include "animation/moviedisplay.h"
#include "animation/screentest1.h"
#include "animation/scriptwriterfrm1.h"
#include "animation/soundfrm.h"
#include "animation/toolfrm.h"
#include "animation/transform1.h"
#include "app/aboutfrm1.h"
#include "app/clpform1.h"
#include "app/folderdlg1.h"
#include "app/jpop1.h"
#include "app/linkform.h"
#include "app/mainwindowplacement.h"
#include "app/mydialog1.h"
#include "app/newsizefrm.h"
#include "app/pbook1.h"
#include "app/preference.h"
#include "app/prinfrm.h"
#include "app/resizeform.h"
#include "browser/cappastefrm.h"
#include "browser/cappos2.h"
#include "browser/fnamefrm1.h"
#include "browser/picform1.h"
#include "browser/protdirfrm1.h"
#include "paint/aboutform.h"
#include "paint/cappos1.h"
#include "paint/colortint1.h"
#include "paint/form3.h"
#include "paint/form4.h"
#include "paint/gradform1.h"
#include "paint/morfshapeform.h"
#include "paint/options1.h"
#include "paint/palettecolorsfrm.h"
#include "paint/rotateform.h"
#include "paint/station1.h"
#include "scrambler/openscramfrm1.h"
#include "scrambler/savescrambfrm.h"
#include "scrambler/scramble1.h"
#include "text/fontfrm.h"
#include "appfixture.h"
#include "platform/screenplace.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/richtext/richedit.h"
#include "nonregularfiles.h"

namespace {

struct WindowRow {
    QWidget* (*window)();
    const char* className;
    const char* caption;
    bool staysOnTop;
};

#define ROW(global, cls, caption, top) {[] { return static_cast<QWidget*>(global); }, #cls, caption, top}

} // namespace

TEST_F(AppTest, StartUpCreatesEveryWindowHiddenWithItsClassCaptionAndLayer)
{
    const WindowRow table[] = {
        ROW(Pbook1, TPbook1, "TEMP.BMP", false),
        ROW(folderdlg1, Tfolderdlg1, "Choose a folder", false),
        ROW(Form3, TForm3, "Tools", true),
        ROW(picform1, Tpicform1, "Image Browser", false),
        ROW(morfshapeform, Tmorfshapeform, "Morf Shapes", true),
        ROW(ResizeForm, TResizeForm, "Resize", true),
        ROW(aboutfrm1, Taboutfrm1, "About Quillmoor", false),
        ROW(options1, Toptions1, "Options", true),
        ROW(station1, Tstation1, "Image Fader and Transitioner", true),
        ROW(jpop1, Tjpop1, "Jpeg Save Image Quality Options", false),
        ROW(Prinfrm, TPrinfrm, "Print Previewer", false),
        ROW(cappos1, Tcappos1, "Capture Box", true),
        ROW(Form4, TForm4, "", false),
        ROW(scramble1, Tscramble1, "Tessaloom image scrambler", false),
        ROW(savescrambfrm, Tsavescrambfrm, "Save Image in Scrambled Form", false),
        ROW(OpenScramfrm1, TOpenScramfrm1, "Open Scrambled Image", false),
        ROW(Scriptwriterfrm1, TScriptwriterfrm1,
            "Script Writer - Position Foreground Images on a background set", false),
        ROW(Fontfrm, TFontfrm, "Add Font Tags", false),
        ROW(gradform1, Tgradform1, "Use a stretch of gradient color ", true),
        ROW(colortint1, Tcolortint1, "Color Tint", true),
        ROW(newsizefrm, Tnewsizefrm, "New Image Size", false),
        ROW(PaletteColorsfrm, TPaletteColorsfrm, "Selected Colors", false),
        ROW(linkform, Tlinkform, "Finding Link. Press OK to begin...", false),
        ROW(screentest1, Tscreentest1, "Preview", true),
        ROW(mydialog1, Tmydialog1, "INFORMATION", true),
        ROW(AnimCap1, TAnimCap1, "Animation Manager", false),
        ROW(clpform1, Tclpform1, "Clipboard unavailable", false),
        ROW(preference, Tpreference, "Preferences", false),
        ROW(Soundfrm, TSoundfrm, "Mediaplayer 1", true),
        ROW(Moviedisplay, TMoviedisplay, "Movie display", true),
        ROW(cappastefrm, Tcappastefrm, "Paste positioner", true),
        ROW(rotateform, Trotateform, "Rotate image", false),
        ROW(cappos2, Tcappos2, "Capture Box Controls", true),
        ROW(protdirfrm1, Tprotdirfrm1, "Image Database Structure", false),
        ROW(fnamefrm1, Tfnamefrm1, "File Group File Rename", false),
        ROW(Transform1, TTransform1, "Segmorph: Add Frames Between Two Segments", false),
        ROW(aboutform, Taboutform, "Segmorph", true),
        ROW(Toolfrm, TToolfrm,
            "Use Cursor box or polygon to move parts of the image to make animation frames.", true),
    };
    ASSERT_EQ(std::size(table), 38u);
    for (const WindowRow& row : table) {
        SCOPED_TRACE(row.className);
        QWidget* w = row.window();
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), row.className);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(platform::staysOnTop(w), row.staysOnTop);
        EXPECT_TRUE(w->isWindow());
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(AppTest, MainWindowStartsResetWithTheAddOnsTabAndScratchFolder)
{
    EXPECT_TRUE(Pbook1->pagesready);
    EXPECT_FALSE(Pbook1->pagemodified);
    EXPECT_EQ(Pbook1->PageControl1->currentWidget(), Pbook1->TabSheet5);
    EXPECT_TRUE(QFileInfo(folder.file("clpcache")).isDir());
    EXPECT_EQ(Pbook1->ptbox1->size(), QSize(445, 320));
    EXPECT_EQ(Pbook1->ptbox1->pos(), QPoint(10, 10));
    // The Tools window was placed beside the main window, which existed
    // before it: the 800-pixel test screen has room on its left only.
    EXPECT_EQ(Form3->pos(), QPoint(Pbook1->x() - Form3->frameGeometry().width(), Pbook1->y()));
    EXPECT_EQ(Form3->forecolor, 0x000000u);
    EXPECT_EQ(Form3->backcolor, 0xFFFFFFu);
    EXPECT_EQ(Form3->penwidth, 1);

    const QStringList tabs = {"Paint", "Animation Transfer", "Zoom", "Text",
                              "Add ons", "Scramble", "Workgroup", "Animation Methods"};
    const QStringList names = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                               "TabSheet5", "TabSheet6", "TabSheet8", "TabSheet7"};
    ASSERT_EQ(Pbook1->PageControl1->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Pbook1->PageControl1->tabText(i), tabs[i]);
        EXPECT_EQ(Pbook1->PageControl1->widget(i)->objectName(), names[i]);
    }
}

TEST(MainWindowPlacement, FollowsTheScreenSizeRule)
{
    const struct {
        QSize screen;
        QRect expected;
    } cases[] = {
        {{800, 600}, {130, 20, 600, 590}},
        {{1024, 768}, {242, 104, 600, 590}},
        {{640, 480}, {0, 0, 640, 480}},
        {{1280, 480}, {0, 0, 640, 480}},
        {{640, 481}, {50, -40, 600, 590}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowStartRect(c.screen), c.expected) << c.screen.width() << "x" << c.screen.height();
}

TEST(StartUpWithSpecialFiles, SettingsFilesThatAreNoFilesKeepTheirDefaultsAndTheProgramStarts)
{
    testenv::TempProgramFolder folder;
    using testenv::SpecialFile;
    const struct {
        const char* file;
        SpecialFile kind;
    } settings[] = {
        {"bin/coconfig.fle", SpecialFile::Pipe},       {"bin/pal.clrs", SpecialFile::EndlessDevice},
        {"bin/tools.cfg", SpecialFile::TwoGigabytes},  {"bin/psttrt.fle", SpecialFile::Folder},
        {"bin/texthint.rtf", SpecialFile::Pipe},       {"bin/link1.txt", SpecialFile::EndlessDevice},
        {"bin/but1.bmp", SpecialFile::Pipe},           {"bin/b1.bmp", SpecialFile::EndlessDevice},
        {"bin/splash.gif", SpecialFile::Pipe},         {"dir.fle", SpecialFile::Pipe},
    };
    for (const auto& s : settings) {
        QFile::remove(folder.file(s.file));
        ASSERT_TRUE(testenv::makeSpecialFile(s.kind, folder.file(s.file))) << s.file;
    }

    createWindows();
    Pbook1->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(preference->spinedit1->value(), 300);
    EXPECT_EQ(preference->RadioGroup2->itemIndex(), 1); // "XP Style"
    EXPECT_EQ(Pbook1->swatches.color(2), platform::TColor(0x0000FF)); // red, as at creation
    EXPECT_TRUE(Pbook1->Editor->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(QFileInfo(folder.file("bin/coconfig.fle")).isFile()); // not written over
    Pbook1->hide();
    destroyWindows();
}

// The stay-on-top windows stay above the main window only: tool windows (or
// dialogs) of it, never above every window of the desktop, so a dialog or
// another window of the program can come in front of them.
TEST_F(AppTest, StayOnTopWindowsAreToolWindowsOfTheMainWindowOnly)
{
    const std::initializer_list<QWidget*> onTop = {Form3,      morfshapeform, ResizeForm,   options1,
                                                  station1,   cappos1,       colortint1,   gradform1,
                                                  screentest1, mydialog1,    Soundfrm,     Moviedisplay,
                                                  cappastefrm, cappos2,      aboutform,    Toolfrm};
    for (QWidget* window : onTop) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->parentWidget(), Pbook1);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(window->windowType() == Qt::Tool || window->windowType() == Qt::Dialog);
    }
    for (QWidget* other : std::initializer_list<QWidget*>{picform1, AnimCap1, Transform1, preference, aboutfrm1})
        EXPECT_EQ(other->parentWidget(), nullptr) << other->objectName().toStdString();
    Pbook1->show();
    Form3->show();
    EXPECT_EQ(Form3->windowHandle()->transientParent(), Pbook1->windowHandle());
    EXPECT_FALSE(Form3->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    Form3->hide();
}
