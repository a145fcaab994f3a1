#include <QCheckBox>
#include <QFrame>
#include <QScrollArea>
#include <QTimer>

#include "animation/transform1.h"
#include "app/aboutfrm1.h"
#include "app/pbook1.h"
#include "app/preference.h"
#include "appfixture.h"
#include "paint/form3.h"
#include "platform/imagecontrol.h"
#include "platform/textfile.h"

TEST_F(AppTest, FirstShowAppliesThePaneFile)
{
    ASSERT_TRUE(platform::writeLines(folder.file("bin/tools.cfg"),
                                     {"true", "false", "false", "false", "true", "false", "false", "false"}));
    Pbook1->show();
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Pbook1->Panel3->isHidden());
    EXPECT_TRUE(Pbook1->paneltools->isHidden());
    EXPECT_TRUE(Pbook1->panelcolor->isHidden());
    EXPECT_FALSE(Pbook1->CoolBar1->isHidden());
    EXPECT_TRUE(Pbook1->paneltext->isHidden());
    EXPECT_TRUE(Pbook1->Panel22->isHidden());
    EXPECT_TRUE(Pbook1->ScrollBox1->isHidden());
}

TEST_F(AppTest, AShortPaneFileSetsOnlyThePanesItNames)
{
    ASSERT_TRUE(platform::writeLines(folder.file("bin/tools.cfg"), {"false", "false"}));
    Pbook1->show();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Pbook1->Panel3->isHidden());
    EXPECT_FALSE(Pbook1->paneltools->isHidden());
    EXPECT_FALSE(Pbook1->Panel22->isHidden());
}

TEST_F(AppTest, PaletteTimerRunsExactlyWhileLowColourIsTicked)
{
    EXPECT_FALSE(Pbook1->Timer2->isActive());
    EXPECT_EQ(Pbook1->Timer2->interval(), 1000);
    preference->chklowres->setChecked(true);
    preference->followLowColour();
    EXPECT_TRUE(Pbook1->Timer2->isActive());
    preference->chklowres->setChecked(false);
    preference->followLowColour();
    EXPECT_FALSE(Pbook1->Timer2->isActive());
}

TEST_F(AppTest, InBetweenMakerStartsWithTheStartPictures)
{
    EXPECT_EQ(Transform1->pos(), QPoint(5, 5));
    EXPECT_EQ(Transform1->Image1->bitmap(), QImage(folder.file("ps.bmp")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Transform1->Image4->bitmap(), Transform1->Image1->bitmap());
    EXPECT_EQ(Transform1->Image6->bitmap(), QImage(folder.file("ps2.bmp")).convertToFormat(QImage::Format_RGB32));
}
