#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/mydialog1.h"
#include "appfixture.h"

TEST_F(AppTest, MboxReturnsTheAnswerOfEachButtonSet)
{
    const struct {
        int buttons;
        const char* press; // "" closes the box with its close box
        int result;
    } cases[] = {{1, "b1", 0}, {2, "b1", 0}, {2, "b2", 2}, {3, "b1", 0},
                 {3, "b2", 2}, {3, "b3", 3}, {1, "", 3},   {2, "", 3}};
    for (const auto& c : cases) {
        testenv::answerNextModal(c.press);
        EXPECT_EQ(mydialog1->mbox("line", "", "", "", "", c.buttons), c.result)
            << c.buttons << " " << c.press;
        EXPECT_FALSE(mydialog1->isVisible());
    }
}

TEST_F(AppTest, MboxShowsOnlyTheLinesAndButtonsGiven)
{
    mydialog1->messb("Only line", "", "", "", "", Tmydialog1::OkOnly);
    EXPECT_FALSE(mydialog1->l1->isHidden());
    for (QLabel* l : {mydialog1->l2, mydialog1->l3, mydialog1->l4, mydialog1->l5})
        EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(mydialog1->l1->geometry(), QRect(62, 16, 310, 16));
    EXPECT_EQ(mydialog1->l5->geometry(), QRect(62, 80, 310, 16)); // no re-flow
    EXPECT_EQ(mydialog1->b1->text(), "OK");
    EXPECT_TRUE(mydialog1->b2->isHidden());
    EXPECT_TRUE(mydialog1->b3->isHidden());

    mydialog1->messb("a", "", "c", "", "", Tmydialog1::YesNoCancel);
    EXPECT_TRUE(mydialog1->l2->isHidden());
    EXPECT_FALSE(mydialog1->l3->isHidden());
    EXPECT_EQ(mydialog1->b3->text(), "Cancel");
    EXPECT_FALSE(mydialog1->b3->isHidden());

    mydialog1->messb("b", "", "", "", "", 7); // unknown set: buttons stay
    EXPECT_EQ(mydialog1->b3->text(), "Cancel");
    EXPECT_FALSE(mydialog1->b3->isHidden());
    EXPECT_EQ(mydialog1->size(), QSize(462, 167));
}

TEST_F(AppTest, MboxWhileOpenReturnsMinusOneAndRetextsTheOpenBox)
{
    int nested = 0;
    QString textWhileOpen;
    QTimer::singleShot(100, [&] {
        nested = mydialog1->mbox("second", "", "", "", "", Tmydialog1::YesNo);
        textWhileOpen = mydialog1->l1->text();
        mydialog1->b2->click();
    });
    EXPECT_EQ(mydialog1->mbox("first", "", "", "", "", Tmydialog1::OkOnly), 2);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(textWhileOpen, "second");
}
