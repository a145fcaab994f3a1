#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/information_dialog.h"
#include "appfixture.h"
#include "windowcontrol.h"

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
    EXPECT_FALSE(control<QLabel>(informationDialog, "line1Label")->isHidden());
    for (const char* name : {"line2Label", "line3Label", "line4Label", "line5Label"}) {
        QLabel* line = control<QLabel>(informationDialog, name);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isHidden()) << name;
    }
    EXPECT_EQ(control<QLabel>(informationDialog, "line1Label")->geometry(), QRect(62, 16, 310, 16));
    EXPECT_EQ(control<QLabel>(informationDialog, "line5Label")->geometry(), QRect(62, 80, 310, 16)); // no re-flow
    EXPECT_EQ(control<QToolButton>(informationDialog, "okYesButton")->text(), "OK");
    EXPECT_TRUE(control<QToolButton>(informationDialog, "noButton")->isHidden());
    EXPECT_TRUE(control<QToolButton>(informationDialog, "cancelButton")->isHidden());

    informationDialog->setMessage("a", "", "c", "", "", InformationDialog::YesNoCancel);
    EXPECT_TRUE(control<QLabel>(informationDialog, "line2Label")->isHidden());
    EXPECT_FALSE(control<QLabel>(informationDialog, "line3Label")->isHidden());
    EXPECT_EQ(control<QToolButton>(informationDialog, "cancelButton")->text(), "Cancel");
    EXPECT_FALSE(control<QToolButton>(informationDialog, "cancelButton")->isHidden());

    informationDialog->setMessage("b", "", "", "", "", 7); // unknown set: buttons stay
    EXPECT_EQ(control<QToolButton>(informationDialog, "cancelButton")->text(), "Cancel");
    EXPECT_FALSE(control<QToolButton>(informationDialog, "cancelButton")->isHidden());
    EXPECT_EQ(informationDialog->size(), QSize(462, 167));
}

TEST_F(AppTest, MboxWhileOpenReturnsMinusOneAndRetextsTheOpenBox)
{
    int nested = 0;
    QString textWhileOpen;
    QTimer::singleShot(100, [&] {
        nested = informationDialog->mbox("second", "", "", "", "", InformationDialog::YesNo);
        textWhileOpen = control<QLabel>(informationDialog, "line1Label")->text();
        control<QToolButton>(informationDialog, "noButton")->click();
    });
    EXPECT_EQ(informationDialog->mbox("first", "", "", "", "", InformationDialog::OkOnly), 2);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(textWhileOpen, "second");
}
