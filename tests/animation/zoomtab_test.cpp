/*
 * Works the zoom tab through its own controls on a 400 by 300 page and checks the capture box,
 * rehearsals, captured files and failures. Position, size, zoom and frame number are read back
 * from the spin boxes, while the box itself is measured from its four edge buttons. Browsing
 * supplies the folder and series name; a run then moves or zooms step by step, and going for real
 * also writes numbered files. Runs and dialogs keep control until they finish, so anything meant
 * to happen during them is arranged before the click.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>

#include "../app/appfixture.h"
#include "../app/partcontrol.h"
#include "animation/script_writer.h"
#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "controls/zoomimage.h"
#include "frames.h"
#include "paint/page_area.h"
#include "pointclick.h"
#include "platform/imagecontrol.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

template <class Control>
Control* tabControl(const char* name)
{
    return partControl<Control>("zoomTab", name);
}

// Puts a patterned page in the view, opens the zoom tab and shows its capture tools, so the box is
// ready when a test begins.
class ZoomTabTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        page = frames::frameImage(4, 400, 300);
        // Every seventh column gets colours that depend on its position, so a capture taken a few
        // pixels off would not match the page.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); x += 7)
                page.setPixel(x, y, qRgb(x % 256, y % 256, 9));
        windows().pageArea->pageView()->setBitmap(page);
        windows().pageArea->refitPage();
        showFrameTab("zoomPage");
        tabControl<QToolButton>("captureToolsButton")->click();
    }

    // Browse, as the user picks folder and series name in the folder dialog.
    void browse(const QString& folderPath, const QString& series)
    {
        // The dialog blocks the button's click, so its answer is set up first. The lambda keeps
        // its own copies of both strings because it runs later, from inside the dialog.
        testenv::whenWindowWaits(windows().folderChooser, [folderPath, series] {
            windows().folderChooser->setDirectory(folderPath);
            control<QLineEdit>(windows().folderChooser, "seriesNameEdit")->setText(series);
            control<QPushButton>(windows().folderChooser, "okButton")->click();
        });
        tabControl<QToolButton>("browseFolderButton")->click();
    }

    // Works out the top-left corner of the framed area. The top edge reaches over the corner, so
    // the area starts one left-edge width to the right of it and one top-edge height below it.
    QPoint inside() const
    {
        const QToolButton* top = tabControl<QToolButton>("captureBoxTopEdge");
        return {top->x() + tabControl<QToolButton>("captureBoxLeftEdge")->width(), top->y() + top->height()};
    }

    QImage page;
};

TEST_F(ZoomTabTest, BoxFollowsPositionPresetsAndTypedSizes)
{
    EXPECT_FALSE(tabControl<QToolButton>("captureBoxLeftEdge")->isHidden());
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxWidthSpin")->value(), 400); // the tools take the view's size
    tabControl<QToolButton>("smallSizeButton")->click();
    tabControl<QSpinBox>("captureBoxLeftSpin")->setValue(30);
    tabControl<QSpinBox>("captureBoxTopSpin")->setValue(20);
    // The area is drawn ten pixels in from the typed position, so (30, 20) shows at (40, 30).
    EXPECT_EQ(inside(), QPoint(40, 30));
    EXPECT_EQ(tabControl<QToolButton>("captureBoxLeftEdge")->height(), 144);
    EXPECT_EQ(tabControl<QToolButton>("captureBoxRightEdge")->x(), 40 + 176);
    EXPECT_EQ(tabControl<QToolButton>("captureBoxBottomEdge")->y(), 30 + 144);

    tabControl<QSpinBox>("stepSpin")->setValue(4);
    tabControl<QToolButton>("captureBoxRightEdge")->click();
    // Clicking the right edge moves the box right by the step: 40 + 4 = 44.
    EXPECT_EQ(inside(), QPoint(44, 30));
    tabControl<QToolButton>("largeSizeButton")->click(); // 288 high: still fits, so it stays
    EXPECT_EQ(inside(), QPoint(44, 30));
    tabControl<QLineEdit>("captureBoxHeightEdit")->setText("301"); // higher than the page
    // 301 is more than the page's 300 rows, so y goes back to 10. The width still fits, so x keeps
    // its 44.
    EXPECT_EQ(inside(), QPoint(44, 10));

    // 6000 is cut to 5000 in both places. Text that is no number reads as 0 in the edit, while the
    // spin box cannot go below its minimum and holds 10.
    const struct {
        const char* typed;
        int size;
        const char* shown;
    } cases[] = {{"250", 250, "250"}, {"6000", 5000, "5000"}, {"x1", 10, "0"}};
    for (const auto& c : cases) {
        tabControl<QLineEdit>("captureBoxWidthEdit")->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(tabControl<QSpinBox>("captureBoxWidthSpin")->value(), c.size) << c.typed;
        EXPECT_EQ(tabControl<QLineEdit>("captureBoxWidthEdit")->text(), c.shown) << c.typed;
    }
    tabControl<QToolButton>("hideToolsButton")->click();
    EXPECT_TRUE(tabControl<QToolButton>("captureBoxLeftEdge")->isHidden());
    EXPECT_TRUE(tabControl<QWidget>("captureTools")->isHidden());
}

TEST_F(ZoomTabTest, RehearsalMovesAndZoomsAndStopEndsIt)
{
    browse(folder.path(), "clip.bmp");
    tabControl<QSpinBox>("captureBoxLeftSpin")->setValue(100);
    tabControl<QSpinBox>("captureBoxTopSpin")->setValue(100);
    tabControl<QComboBox>("moveDirectionBox")->setCurrentIndex(4); // UpLeft
    tabControl<QToolButton>("rehearseButton")->click();
    // Ten frames of four pixels up and left take both positions from 100 to 60.
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxLeftSpin")->value(), 60);
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxTopSpin")->value(), 60);
    EXPECT_FALSE(tabControl<QToolButton>("stopButton")->isEnabled());

    tabControl<QCheckBox>("moveCheck")->setChecked(false);
    tabControl<QCheckBox>("zoomCheck")->setChecked(true);
    tabControl<QComboBox>("zoomDirectionBox")->setCurrentIndex(1); // Zoom Out
    tabControl<QSpinBox>("zoomSpin")->setValue(102);
    tabControl<QToolButton>("rehearseButton")->click();
    // Zooming out ends at 100 and does not go below it, however many frames are left.
    EXPECT_EQ(tabControl<QSpinBox>("zoomSpin")->value(), 100);

    tabControl<QCheckBox>("moveCheck")->setChecked(true);
    tabControl<QCheckBox>("zoomCheck")->setChecked(false);
    // Pressed as the rehearsal first lets the interface run.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            EXPECT_TRUE(tabControl<QToolButton>("stopButton")->isEnabled());
            tabControl<QToolButton>("stopButton")->click();
        },
        Qt::QueuedConnection);
    tabControl<QToolButton>("rehearseButton")->click();
    // The last full rehearsal to move the box left it at 60, so one step of four gives 56.
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxLeftSpin")->value(), 56); // one frame, then the stop
    // Stopping also clears the move check, so a test that rehearses again after this must set it
    // once more.
    EXPECT_FALSE(tabControl<QCheckBox>("moveCheck")->isChecked());
}

TEST_F(ZoomTabTest, GoCapturesNumberedFramesOfThePageUnderTheBox)
{
    browse(folder.path(), "clip.bmp");
    // The extension typed in the dialog is taken off the series name, since the capture adds its
    // own number and .bmp.
    EXPECT_EQ(tabControl<QLineEdit>("captureSeriesEdit")->text(), "clip");
    EXPECT_TRUE(tabControl<QLabel>("captureFolderLabel")->text().endsWith('/'));
    EXPECT_EQ(tabControl<QSpinBox>("captureNumberSpin")->value(), 1);

    tabControl<QToolButton>("smallSizeButton")->click();
    tabControl<QSpinBox>("captureBoxLeftSpin")->setValue(30);
    tabControl<QSpinBox>("captureBoxTopSpin")->setValue(20);
    tabControl<QComboBox>("moveDirectionBox")->setCurrentIndex(0);
    tabControl<QLineEdit>("runFramesEdit")->setText("2");
    tabControl<QToolButton>("goButton")->click();
    // Numbering began at 1 and two frames were written, so 3 is the next free number.
    EXPECT_EQ(tabControl<QSpinBox>("captureNumberSpin")->value(), 3);
    const QImage first(folder.file("clip001.bmp"));
    const QImage second(folder.file("clip002.bmp"));
    // The picture is cut at the typed position (30, 20), not at the (40, 30) where the area
    // appears in the tab. Direction 0 moves right, so the second frame starts at 30 + 4 = 34.
    EXPECT_EQ(first.convertToFormat(QImage::Format_RGB32), page.copy(30, 20, 176, 144));
    EXPECT_EQ(second.convertToFormat(QImage::Format_RGB32), page.copy(34, 20, 176, 144));
}

TEST_F(ZoomTabTest, FailedFrameWriteNamesTheFileAndEndsGo)
{
    browse(folder.path(), "clip");
    // The folder is read from this label when the file name is built, so changing its text leads
    // the write into a folder that does not exist. The slash at the end matters because the name
    // is joined directly to it.
    tabControl<QLabel>("captureFolderLabel")->setText(folder.file("missing/"));
    testenv::answerNextModal("okYesButton");
    tabControl<QToolButton>("goButton")->click();
    // A failed write leaves the number alone, and the run stops before its first move.
    EXPECT_EQ(tabControl<QSpinBox>("captureNumberSpin")->value(), 1);
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line2Label")->text(), folder.file("missing/clip001.bmp"));
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxLeftSpin")->value(), 0); // ended before moving
}

TEST_F(ZoomTabTest, StepRunsFromOneToAHundredAndTheBoxGoesPastTheViewsEdges)
{
    // Real mouse clicks and key presses need a window that is on screen.
    windows().mainWindow->show();
    QSpinBox* step = tabControl<QSpinBox>("stepSpin");
    EXPECT_EQ(step->value(), 4);
    ASSERT_TRUE(clickOn(step));
    // Selecting everything first makes the typed digits replace the old value instead of joining
    // it.
    QTest::keyClick(step, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(step, "100");
    // Up at 100 and Down at 1 must change nothing, which shows that the range neither stretches
    // nor wraps round.
    QTest::keyClick(step, Qt::Key_Up);
    EXPECT_EQ(step->value(), 100);
    QTest::keyClick(step, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(step, "1");
    QTest::keyClick(step, Qt::Key_Down);
    EXPECT_EQ(step->value(), 1);
    QTest::keyClick(step, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(step, "4");
    QTest::keyClick(step, Qt::Key_Enter);
    EXPECT_EQ(step->value(), 4);

    ASSERT_TRUE(clickOn(tabControl<QToolButton>("smallSizeButton"))); // 176x144
    ASSERT_TRUE(clickOn(tabControl<QToolButton>("captureBoxRightEdge")));
    // The box began at 10 and moved one step of 4 to the right; the left spin box now holds 4.
    EXPECT_EQ(inside(), QPoint(14, 10));

    // Rehearse with the tab's own step 4 and 10 frames, Move Camera UpLeft.
    EXPECT_EQ(tabControl<QLineEdit>("moveStepEdit")->text(), "4");
    EXPECT_EQ(tabControl<QLineEdit>("runFramesEdit")->text(), "10");
    browse(folder.path(), "clip");
    ASSERT_TRUE(clickOn(tabControl<QComboBox>("moveDirectionBox")));
    QAbstractItemView* choices = tabControl<QComboBox>("moveDirectionBox")->view();
    // The list may open with a delay, so its row is looked up only once it is visible, after at
    // most two seconds.
    ASSERT_TRUE(testenv::waitUntil([choices] { return choices->isVisible(); }, 2000));
    const QRect upLeft = choices->visualRect(choices->model()->index(4, 0));
    // visualRect gives coordinates within the viewport, so the click has to go to the viewport and
    // not to the list itself.
    ASSERT_TRUE(clickOn(choices->viewport(), Qt::LeftButton, upLeft.center()));
    ASSERT_EQ(tabControl<QComboBox>("moveDirectionBox")->currentText(), "Move Camera UpLeft");
    ASSERT_TRUE(clickOn(tabControl<QToolButton>("rehearseButton")));
    // Ten frames of four pixels move the box by 40, from 4 to -36. A stop at the view's edge would
    // leave 0 here.
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxLeftSpin")->value(), 4 - 40);
    EXPECT_EQ(tabControl<QSpinBox>("captureBoxTopSpin")->value(), -40);
    EXPECT_EQ(inside(), QPoint(14 - 40, 10 - 40));

    // Typed positions have no limits either way.
    for (const char* typed : {"-5000", "250000"}) {
        ASSERT_TRUE(clickOn(tabControl<QSpinBox>("captureBoxLeftSpin")));
        QTest::keyClick(tabControl<QSpinBox>("captureBoxLeftSpin"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tabControl<QSpinBox>("captureBoxLeftSpin"), typed);
        // The value is read without pressing Enter, so typing alone must bring it into effect.
        EXPECT_EQ(tabControl<QSpinBox>("captureBoxLeftSpin")->value(), QByteArray(typed).toInt()) << typed;
    }
}

TEST_F(ZoomTabTest, ScriptWriterButtonOpensTheScriptWriter)
{
    tabControl<QToolButton>("scriptWriterButton")->click();
    EXPECT_TRUE(windows().scriptWriter->isVisible());
}

} // namespace
