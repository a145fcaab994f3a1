/*
 * Tests the message box of five text lines and three buttons through both its entries. mbox shows
 * the box, waits and returns the answer as a number; setMessage only sets the lines and buttons,
 * which can then be examined without opening the box. Since mbox returns only when the box closes,
 * each press is set up before the call.
 */
#include <QLabel>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>

#include "app/information_dialog.h"
#include "appfixture.h"
#include "windowcontrol.h"

TEST_F(AppTest, MboxReturnsTheAnswerOfEachButtonSet)
{
    // OK and Yes share the answer 0, No gives 2 and Cancel gives 3. The close box counts as Cancel
    // even in sets that have no Cancel button: set 1 closed that way gives 3.
    const struct {
        int buttons;
        const char* press; // "" closes the box with its close box
        int result;
    } cases[] = {{1, "okYesButton", 0}, {2, "okYesButton", 0}, {2, "noButton", 2}, {3, "okYesButton", 0},
                 {3, "noButton", 2}, {3, "cancelButton", 3}, {1, "", 3},   {2, "", 3}};
    for (const auto& c : cases) {
        testenv::answerNextModal(c.press);
        EXPECT_EQ(windows().informationDialog->mbox("line", "", "", "", "", c.buttons), c.result)
            << c.buttons << " " << c.press;
        EXPECT_FALSE(windows().informationDialog->isVisible());
    }
}

TEST_F(AppTest, MboxShowsOnlyTheLinesAndButtonsGiven)
{
    auto* line1Label = control<QLabel>(windows().informationDialog, "line1Label");
    ASSERT_NE(line1Label, nullptr);
    auto* line5Label = control<QLabel>(windows().informationDialog, "line5Label");
    ASSERT_NE(line5Label, nullptr);
    auto* okYesButton = control<QToolButton>(windows().informationDialog, "okYesButton");
    ASSERT_NE(okYesButton, nullptr);
    auto* noButton = control<QToolButton>(windows().informationDialog, "noButton");
    ASSERT_NE(noButton, nullptr);
    auto* cancelButton = control<QToolButton>(windows().informationDialog, "cancelButton");
    ASSERT_NE(cancelButton, nullptr);
    auto* line2Label = control<QLabel>(windows().informationDialog, "line2Label");
    ASSERT_NE(line2Label, nullptr);
    auto* line3Label = control<QLabel>(windows().informationDialog, "line3Label");
    ASSERT_NE(line3Label, nullptr);
    windows().informationDialog->setMessage("Only line", "", "", "", "", InformationDialog::OkOnly);
    // The box is not open here, so isVisible would be false for every label; isHidden tells which
    // ones were hidden on purpose.
    EXPECT_FALSE(line1Label->isHidden());
    for (const char* name : {"line2Label", "line3Label", "line4Label", "line5Label"}) {
        QLabel* line = control<QLabel>(windows().informationDialog, name);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isHidden()) << name;
    }
    EXPECT_EQ(line1Label->geometry(), QRect(62, 16, 310, 16));
    // Lines stand 16 apart, so the fifth is at 16 + 4 * 16 = 80 and keeps that place although
    // lines two to four are hidden.
    EXPECT_EQ(line5Label->geometry(), QRect(62, 80, 310, 16)); // no re-flow
    EXPECT_EQ(okYesButton->text(), "OK");
    EXPECT_TRUE(noButton->isHidden());
    EXPECT_TRUE(cancelButton->isHidden());

    windows().informationDialog->setMessage("a", "", "c", "", "", InformationDialog::YesNoCancel);
    // An empty line between two filled ones is hidden as well, and "c" stays on the third line.
    EXPECT_TRUE(line2Label->isHidden());
    EXPECT_FALSE(line3Label->isHidden());
    EXPECT_EQ(cancelButton->text(), "Cancel");
    EXPECT_FALSE(cancelButton->isHidden());

    // Sets 1 to 3 are known, so 7 changes no button and those of the YesNoCancel call just above
    // remain. The check depends on that order.
    windows().informationDialog->setMessage("b", "", "", "", "", 7); // unknown set: buttons stay
    EXPECT_EQ(cancelButton->text(), "Cancel");
    EXPECT_FALSE(cancelButton->isHidden());
    EXPECT_EQ(windows().informationDialog->size(), QSize(462, 167));
}

TEST_F(AppTest, MboxWhileOpenReturnsMinusOneAndRetextsTheOpenBox)
{
    // Starts at 0, so the -1 expected below can only come from the inner call.
    int nested = 0;
    QString textWhileOpen;
    // Runs while the outer mbox waits. The inner call does not wait: it returns at once, having
    // changed the text and buttons of the box already open, so the text must be read before the
    // click closes it.
    testenv::whenWindowWaits(windows().informationDialog, [&] {
        nested = windows().informationDialog->mbox("second", "", "", "", "", InformationDialog::YesNo);
        textWhileOpen = control<QLabel>(windows().informationDialog, "line1Label")->text();
        control<QToolButton>(windows().informationDialog, "noButton")->click();
    });
    // Opened with OK alone, yet it returns 2: the inner call brought in Yes and No, and the click
    // on No ends this outer wait.
    EXPECT_EQ(windows().informationDialog->mbox("first", "", "", "", "", InformationDialog::OkOnly), 2);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(textWhileOpen, "second");
}
