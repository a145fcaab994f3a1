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
    } cases[] = {{1, "okYesButton", 0}, {2, "okYesButton", 0}, {2, "noButton", 2}, {3, "okYesButton", 0},
                 {3, "noButton", 2}, {3, "cancelButton", 3}, {1, "", 3},   {2, "", 3}};
    for (const auto& c : cases) {
        testenv::answerNextModal(c.press);
        EXPECT_EQ(informationDialog->mbox("line", "", "", "", "", c.buttons), c.result)
            << c.buttons << " " << c.press;
        EXPECT_FALSE(informationDialog->isVisible());
    }
}

TEST_F(AppTest, MboxShowsOnlyTheLinesAndButtonsGiven)
{
    informationDialog->setMessage("Only line", "", "", "", "", InformationDialog::OkOnly);
    EXPECT_FALSE(informationDialog->line1Label->isHidden());
    for (QLabel* l : {informationDialog->line2Label, informationDialog->line3Label, informationDialog->line4Label, informationDialog->line5Label})
        EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(informationDialog->line1Label->geometry(), QRect(62, 16, 310, 16));
    EXPECT_EQ(informationDialog->line5Label->geometry(), QRect(62, 80, 310, 16)); // no re-flow
    EXPECT_EQ(informationDialog->okYesButton->text(), "OK");
    EXPECT_TRUE(informationDialog->noButton->isHidden());
    EXPECT_TRUE(informationDialog->cancelButton->isHidden());

    informationDialog->setMessage("a", "", "c", "", "", InformationDialog::YesNoCancel);
    EXPECT_TRUE(informationDialog->line2Label->isHidden());
    EXPECT_FALSE(informationDialog->line3Label->isHidden());
    EXPECT_EQ(informationDialog->cancelButton->text(), "Cancel");
    EXPECT_FALSE(informationDialog->cancelButton->isHidden());

    informationDialog->setMessage("b", "", "", "", "", 7); // unknown set: buttons stay
    EXPECT_EQ(informationDialog->cancelButton->text(), "Cancel");
    EXPECT_FALSE(informationDialog->cancelButton->isHidden());
    EXPECT_EQ(informationDialog->size(), QSize(462, 167));
}

TEST_F(AppTest, MboxWhileOpenReturnsMinusOneAndRetextsTheOpenBox)
{
    int nested = 0;
    QString textWhileOpen;
    QTimer::singleShot(100, [&] {
        nested = informationDialog->mbox("second", "", "", "", "", InformationDialog::YesNo);
        textWhileOpen = informationDialog->line1Label->text();
        informationDialog->noButton->click();
    });
    EXPECT_EQ(informationDialog->mbox("first", "", "", "", "", InformationDialog::OkOnly), 2);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(textWhileOpen, "second");
}
