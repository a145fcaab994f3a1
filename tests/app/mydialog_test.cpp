#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/information_dialog.h"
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
        EXPECT_EQ(informationDialog->mbox("line", "", "", "", "", c.buttons), c.result)
            << c.buttons << " " << c.press;
        EXPECT_FALSE(informationDialog->isVisible());
    }
}

TEST_F(AppTest, MboxShowsOnlyTheLinesAndButtonsGiven)
{
    informationDialog->messb("Only line", "", "", "", "", InformationDialog::OkOnly);
    EXPECT_FALSE(informationDialog->l1->isHidden());
    for (QLabel* l : {informationDialog->l2, informationDialog->l3, informationDialog->l4, informationDialog->l5})
        EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(informationDialog->l1->geometry(), QRect(62, 16, 310, 16));
    EXPECT_EQ(informationDialog->l5->geometry(), QRect(62, 80, 310, 16)); // no re-flow
    EXPECT_EQ(informationDialog->b1->text(), "OK");
    EXPECT_TRUE(informationDialog->b2->isHidden());
    EXPECT_TRUE(informationDialog->b3->isHidden());

    informationDialog->messb("a", "", "c", "", "", InformationDialog::YesNoCancel);
    EXPECT_TRUE(informationDialog->l2->isHidden());
    EXPECT_FALSE(informationDialog->l3->isHidden());
    EXPECT_EQ(informationDialog->b3->text(), "Cancel");
    EXPECT_FALSE(informationDialog->b3->isHidden());

    informationDialog->messb("b", "", "", "", "", 7); // unknown set: buttons stay
    EXPECT_EQ(informationDialog->b3->text(), "Cancel");
    EXPECT_FALSE(informationDialog->b3->isHidden());
    EXPECT_EQ(informationDialog->size(), QSize(462, 167));
}

TEST_F(AppTest, MboxWhileOpenReturnsMinusOneAndRetextsTheOpenBox)
{
    int nested = 0;
    QString textWhileOpen;
    QTimer::singleShot(100, [&] {
        nested = informationDialog->mbox("second", "", "", "", "", InformationDialog::YesNo);
        textWhileOpen = informationDialog->l1->text();
        informationDialog->b2->click();
    });
    EXPECT_EQ(informationDialog->mbox("first", "", "", "", "", InformationDialog::OkOnly), 2);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(textWhileOpen, "second");
}
