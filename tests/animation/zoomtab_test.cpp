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
#include "animation/scriptwriterfrm1.h"
#include "app/folderdlg1.h"
#include "app/mydialog1.h"
#include "app/pbook1.h"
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
        Pbook1->ptbox1->setBitmap(page);
        Pbook1->initpages();
        Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet3);
        Pbook1->BitBtn56->click();
    }

    // Browse, as the user picks folder and series name in the folder dialog.
    void browse(const QString& folderPath, const QString& series)
    {
        QTimer::singleShot(50, [folderPath, series] {
            folderdlg1->setDirectory(folderPath);
            folderdlg1->Edit1->setText(series);
            folderdlg1->okButton->click();
        });
        Pbook1->zbrowsebut1->click();
    }

    QPoint inside() const { return {Pbook1->zrtop->x() + Pbook1->zrleft->width(), Pbook1->zrtop->y() + Pbook1->zrtop->height()}; }

    QImage page;
};

TEST_F(ZoomTabTest, BoxFollowsPositionPresetsAndTypedSizes)
{
    EXPECT_FALSE(Pbook1->zrleft->isHidden());
    EXPECT_EQ(Pbook1->SpinEdit5->value(), 400); // the tools take the view's size
    Pbook1->BitBtn27->click();
    Pbook1->spbox1->setValue(30);
    Pbook1->spbox2->setValue(20);
    EXPECT_EQ(inside(), QPoint(40, 30));
    EXPECT_EQ(Pbook1->zrleft->height(), 144);
    EXPECT_EQ(Pbook1->zrright->x(), 40 + 176);
    EXPECT_EQ(Pbook1->zrbot->y(), 30 + 144);

    Pbook1->zsnum->setValue(4);
    Pbook1->zrright->click();
    EXPECT_EQ(inside(), QPoint(44, 30));
    Pbook1->BitBtn33->click(); // 288 high: still fits, so it stays
    EXPECT_EQ(inside(), QPoint(44, 30));
    Pbook1->Edit11->setText("301"); // higher than the page
    EXPECT_EQ(inside(), QPoint(44, 10));

    const struct {
        const char* typed;
        int size;
        const char* shown;
    } cases[] = {{"250", 250, "250"}, {"6000", 5000, "5000"}, {"x1", 10, "0"}};
    for (const auto& c : cases) {
        Pbook1->Edit10->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(Pbook1->SpinEdit5->value(), c.size) << c.typed;
        EXPECT_EQ(Pbook1->Edit10->text(), c.shown) << c.typed;
    }
    Pbook1->BitBtn57->click();
    EXPECT_TRUE(Pbook1->zrleft->isHidden());
    EXPECT_TRUE(Pbook1->zcaptools->isHidden());
}

TEST_F(ZoomTabTest, RehearsalMovesAndZoomsAndStopEndsIt)
{
    browse(folder.path(), "clip.bmp");
    Pbook1->spbox1->setValue(100);
    Pbook1->spbox2->setValue(100);
    Pbook1->cambox1->setCurrentIndex(4); // UpLeft
    Pbook1->rehearsebut->click();
    EXPECT_EQ(Pbook1->spbox1->value(), 60);
    EXPECT_EQ(Pbook1->spbox2->value(), 60);
    EXPECT_FALSE(Pbook1->stopcam->isEnabled());

    Pbook1->chkcamrightleft->setChecked(false);
    Pbook1->chkcamzoom->setChecked(true);
    Pbook1->cambox2->setCurrentIndex(1); // Zoom Out
    Pbook1->zm1spin->setValue(102);
    Pbook1->rehearsebut->click();
    EXPECT_EQ(Pbook1->zm1spin->value(), 100);

    Pbook1->chkcamrightleft->setChecked(true);
    Pbook1->chkcamzoom->setChecked(false);
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(Pbook1->stopcam->isEnabled());
        Pbook1->stopcam->click();
    });
    Pbook1->rehearsebut->click();
    EXPECT_EQ(Pbook1->spbox1->value(), 56); // one frame, then the stop
    EXPECT_FALSE(Pbook1->chkcamrightleft->isChecked());
}

TEST_F(ZoomTabTest, GoCapturesNumberedFramesOfThePageUnderTheBox)
{
    browse(folder.path(), "clip.bmp");
    EXPECT_EQ(Pbook1->zedit1->text(), "clip");
    EXPECT_TRUE(Pbook1->zlabel1->text().endsWith('/'));
    EXPECT_EQ(Pbook1->getzmname(), Pbook1->zlabel1->text() + "clip001.bmp");

    Pbook1->BitBtn27->click();
    Pbook1->spbox1->setValue(30);
    Pbook1->spbox2->setValue(20);
    Pbook1->cambox1->setCurrentIndex(0);
    Pbook1->camboxframesnum->setText("2");
    Pbook1->gocam->click();
    EXPECT_EQ(Pbook1->zspin1->value(), 3);
    const QImage first(folder.file("clip001.bmp"));
    const QImage second(folder.file("clip002.bmp"));
    EXPECT_EQ(first.convertToFormat(QImage::Format_RGB32), page.copy(30, 20, 176, 144));
    EXPECT_EQ(second.convertToFormat(QImage::Format_RGB32), page.copy(34, 20, 176, 144));
}

TEST_F(ZoomTabTest, FailedFrameWriteNamesTheFileAndEndsGo)
{
    browse(folder.path(), "clip");
    Pbook1->zlabel1->setText(folder.file("missing/"));
    testenv::answerNextModal("b1");
    Pbook1->gocam->click();
    EXPECT_EQ(Pbook1->zspin1->value(), 1);
    EXPECT_EQ(mydialog1->l2->text(), folder.file("missing/clip001.bmp"));
    EXPECT_EQ(Pbook1->spbox1->value(), 0); // ended before moving
}

TEST_F(ZoomTabTest, StepRunsFromOneToAHundredAndTheBoxGoesPastTheViewsEdges)
{
    Pbook1->show();
    QSpinBox* step = Pbook1->zsnum;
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

    ASSERT_TRUE(clickOn(Pbook1->BitBtn27)); // 176x144
    ASSERT_TRUE(clickOn(Pbook1->zrright));
    EXPECT_EQ(inside(), QPoint(14, 10));

    // Rehearse with the tab's own step 4 and 10 frames, Move Camera UpLeft.
    EXPECT_EQ(Pbook1->cambox1step->text(), "4");
    EXPECT_EQ(Pbook1->camboxframesnum->text(), "10");
    browse(folder.path(), "clip");
    ASSERT_TRUE(clickOn(Pbook1->cambox1));
    QAbstractItemView* choices = Pbook1->cambox1->view();
    ASSERT_TRUE(testenv::waitUntil([choices] { return choices->isVisible(); }, 2000));
    const QRect upLeft = choices->visualRect(choices->model()->index(4, 0));
    ASSERT_TRUE(clickOn(choices->viewport(), Qt::LeftButton, upLeft.center()));
    ASSERT_EQ(Pbook1->cambox1->currentText(), "Move Camera UpLeft");
    ASSERT_TRUE(clickOn(Pbook1->rehearsebut));
    EXPECT_EQ(Pbook1->spbox1->value(), 4 - 40);
    EXPECT_EQ(Pbook1->spbox2->value(), -40);
    EXPECT_EQ(inside(), QPoint(14 - 40, 10 - 40));

    // Typed positions have no limits either way.
    for (const char* typed : {"-5000", "250000"}) {
        ASSERT_TRUE(clickOn(Pbook1->spbox1));
        QTest::keyClick(Pbook1->spbox1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Pbook1->spbox1, typed);
        EXPECT_EQ(Pbook1->spbox1->value(), QByteArray(typed).toInt()) << typed;
    }
}

TEST_F(ZoomTabTest, ScriptWriterButtonOpensTheScriptWriter)
{
    Pbook1->BitBtn59->click();
    EXPECT_TRUE(Scriptwriterfrm1->isVisible());
}

} // namespace
