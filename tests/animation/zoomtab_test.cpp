#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../app/appfixture.h"
#include "animation/script_writer.h"
#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "controls/zoomimage.h"
#include "frames.h"
#include "pointclick.h"
#include "platform/imagecontrol.h"

namespace {

class ZoomTabTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        page = frames::frameImage(4, 400, 300);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); x += 7)
                page.setPixel(x, y, qRgb(x % 256, y % 256, 9));
        mainWindow->ptbox1->setBitmap(page);
        mainWindow->initpages();
        mainWindow->PageControl1->setCurrentWidget(mainWindow->TabSheet3);
        mainWindow->BitBtn56->click();
    }

    // Browse, as the user picks folder and series name in the folder dialog.
    void browse(const QString& folderPath, const QString& series)
    {
        QTimer::singleShot(50, [folderPath, series] {
            folderChooser->setDirectory(folderPath);
            folderChooser->seriesNameEdit->setText(series);
            folderChooser->okButton->click();
        });
        mainWindow->zbrowsebut1->click();
    }

    QPoint inside() const { return {mainWindow->zrtop->x() + mainWindow->zrleft->width(), mainWindow->zrtop->y() + mainWindow->zrtop->height()}; }

    QImage page;
};

TEST_F(ZoomTabTest, BoxFollowsPositionPresetsAndTypedSizes)
{
    EXPECT_FALSE(mainWindow->zrleft->isHidden());
    EXPECT_EQ(mainWindow->SpinEdit5->value(), 400); // the tools take the view's size
    mainWindow->BitBtn27->click();
    mainWindow->spbox1->setValue(30);
    mainWindow->spbox2->setValue(20);
    EXPECT_EQ(inside(), QPoint(40, 30));
    EXPECT_EQ(mainWindow->zrleft->height(), 144);
    EXPECT_EQ(mainWindow->zrright->x(), 40 + 176);
    EXPECT_EQ(mainWindow->zrbot->y(), 30 + 144);

    mainWindow->zsnum->setValue(4);
    mainWindow->zrright->click();
    EXPECT_EQ(inside(), QPoint(44, 30));
    mainWindow->BitBtn33->click(); // 288 high: still fits, so it stays
    EXPECT_EQ(inside(), QPoint(44, 30));
    mainWindow->Edit11->setText("301"); // higher than the page
    EXPECT_EQ(inside(), QPoint(44, 10));

    const struct {
        const char* typed;
        int size;
        const char* shown;
    } cases[] = {{"250", 250, "250"}, {"6000", 5000, "5000"}, {"x1", 10, "0"}};
    for (const auto& c : cases) {
        mainWindow->Edit10->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(mainWindow->SpinEdit5->value(), c.size) << c.typed;
        EXPECT_EQ(mainWindow->Edit10->text(), c.shown) << c.typed;
    }
    mainWindow->BitBtn57->click();
    EXPECT_TRUE(mainWindow->zrleft->isHidden());
    EXPECT_TRUE(mainWindow->zcaptools->isHidden());
}

TEST_F(ZoomTabTest, RehearsalMovesAndZoomsAndStopEndsIt)
{
    browse(folder.path(), "clip.bmp");
    mainWindow->spbox1->setValue(100);
    mainWindow->spbox2->setValue(100);
    mainWindow->cambox1->setCurrentIndex(4); // UpLeft
    mainWindow->rehearsebut->click();
    EXPECT_EQ(mainWindow->spbox1->value(), 60);
    EXPECT_EQ(mainWindow->spbox2->value(), 60);
    EXPECT_FALSE(mainWindow->stopcam->isEnabled());

    mainWindow->chkcamrightleft->setChecked(false);
    mainWindow->chkcamzoom->setChecked(true);
    mainWindow->cambox2->setCurrentIndex(1); // Zoom Out
    mainWindow->zm1spin->setValue(102);
    mainWindow->rehearsebut->click();
    EXPECT_EQ(mainWindow->zm1spin->value(), 100);

    mainWindow->chkcamrightleft->setChecked(true);
    mainWindow->chkcamzoom->setChecked(false);
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(mainWindow->stopcam->isEnabled());
        mainWindow->stopcam->click();
    });
    mainWindow->rehearsebut->click();
    EXPECT_EQ(mainWindow->spbox1->value(), 56); // one frame, then the stop
    EXPECT_FALSE(mainWindow->chkcamrightleft->isChecked());
}

TEST_F(ZoomTabTest, GoCapturesNumberedFramesOfThePageUnderTheBox)
{
    browse(folder.path(), "clip.bmp");
    EXPECT_EQ(mainWindow->zedit1->text(), "clip");
    EXPECT_TRUE(mainWindow->zlabel1->text().endsWith('/'));
    EXPECT_EQ(mainWindow->getzmname(), mainWindow->zlabel1->text() + "clip001.bmp");

    mainWindow->BitBtn27->click();
    mainWindow->spbox1->setValue(30);
    mainWindow->spbox2->setValue(20);
    mainWindow->cambox1->setCurrentIndex(0);
    mainWindow->camboxframesnum->setText("2");
    mainWindow->gocam->click();
    EXPECT_EQ(mainWindow->zspin1->value(), 3);
    const QImage first(folder.file("clip001.bmp"));
    const QImage second(folder.file("clip002.bmp"));
    EXPECT_EQ(first.convertToFormat(QImage::Format_RGB32), page.copy(30, 20, 176, 144));
    EXPECT_EQ(second.convertToFormat(QImage::Format_RGB32), page.copy(34, 20, 176, 144));
}

TEST_F(ZoomTabTest, FailedFrameWriteNamesTheFileAndEndsGo)
{
    browse(folder.path(), "clip");
    mainWindow->zlabel1->setText(folder.file("missing/"));
    testenv::answerNextModal("okYesButton");
    mainWindow->gocam->click();
    EXPECT_EQ(mainWindow->zspin1->value(), 1);
    EXPECT_EQ(informationDialog->line2Label->text(), folder.file("missing/clip001.bmp"));
    EXPECT_EQ(mainWindow->spbox1->value(), 0); // ended before moving
}

TEST_F(ZoomTabTest, StepRunsFromOneToAHundredAndTheBoxGoesPastTheViewsEdges)
{
    mainWindow->show();
    QSpinBox* step = mainWindow->zsnum;
    EXPECT_EQ(step->value(), 4);
    ASSERT_TRUE(clickOn(step));
    QTest::keyClick(step, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(step, "100");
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

    ASSERT_TRUE(clickOn(mainWindow->BitBtn27)); // 176x144
    ASSERT_TRUE(clickOn(mainWindow->zrright));
    EXPECT_EQ(inside(), QPoint(14, 10));

    // Rehearse with the tab's own step 4 and 10 frames, Move Camera UpLeft.
    EXPECT_EQ(mainWindow->cambox1step->text(), "4");
    EXPECT_EQ(mainWindow->camboxframesnum->text(), "10");
    browse(folder.path(), "clip");
    ASSERT_TRUE(clickOn(mainWindow->cambox1));
    QAbstractItemView* choices = mainWindow->cambox1->view();
    ASSERT_TRUE(testenv::waitUntil([choices] { return choices->isVisible(); }, 2000));
    const QRect upLeft = choices->visualRect(choices->model()->index(4, 0));
    ASSERT_TRUE(clickOn(choices->viewport(), Qt::LeftButton, upLeft.center()));
    ASSERT_EQ(mainWindow->cambox1->currentText(), "Move Camera UpLeft");
    ASSERT_TRUE(clickOn(mainWindow->rehearsebut));
    EXPECT_EQ(mainWindow->spbox1->value(), 4 - 40);
    EXPECT_EQ(mainWindow->spbox2->value(), -40);
    EXPECT_EQ(inside(), QPoint(14 - 40, 10 - 40));

    // Typed positions have no limits either way.
    for (const char* typed : {"-5000", "250000"}) {
        ASSERT_TRUE(clickOn(mainWindow->spbox1));
        QTest::keyClick(mainWindow->spbox1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(mainWindow->spbox1, typed);
        EXPECT_EQ(mainWindow->spbox1->value(), QByteArray(typed).toInt()) << typed;
    }
}

TEST_F(ZoomTabTest, ScriptWriterButtonOpensTheScriptWriter)
{
    mainWindow->BitBtn59->click();
    EXPECT_TRUE(scriptWriter->isVisible());
}

} // namespace
