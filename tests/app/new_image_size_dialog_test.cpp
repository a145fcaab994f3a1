/*
 * Tests how the new image size dialog turns presets, typed text and arrow clicks into a width and
 * a height. Each side has an edit box with the text as typed and a field with the accepted number.
 * A preset sets both, the arrows step the text, and OK takes the text into the field within limits
 * while Cancel leaves the field alone. The dialog lives on between exec calls, so a value accepted
 * in one run is still there in the next.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "testwindows.h"
#include "app/newimagesize.h"
#include "app/new_image_size_dialog.h"
#include "app/updown.h"
#include "appfixture.h"
#include "platform/radiogroup.h"
#include "windowcontrol.h"

TEST_F(AppTest, NewSizeStartsAtSvgaAndAPresetSetsBothSides)
{
    auto* standardSizes = control<platform::RadioGroup>(windows().newImageSizeDialog, "standardSizes");
    ASSERT_NE(standardSizes, nullptr);
    auto* widthField = control<QSpinBox>(windows().newImageSizeDialog, "widthField");
    ASSERT_NE(widthField, nullptr);
    auto* heightField = control<QSpinBox>(windows().newImageSizeDialog, "heightField");
    ASSERT_NE(heightField, nullptr);
    auto* widthEdit = control<QLineEdit>(windows().newImageSizeDialog, "widthEdit");
    ASSERT_NE(widthEdit, nullptr);
    auto* heightEdit = control<QLineEdit>(windows().newImageSizeDialog, "heightEdit");
    ASSERT_NE(heightEdit, nullptr);
    EXPECT_EQ(standardSizes->itemIndex(), 4);
    EXPECT_EQ(widthField->value(), 640);
    EXPECT_EQ(heightField->value(), 480);

    const QList<QRadioButton*> items = standardSizes->findChildren<QRadioButton*>();
    // The indices below go up to 8, so fewer than nine buttons must end the test here.
    ASSERT_EQ(items.size(), 9);
    // Item 4 is already chosen at the start, so clicking it first would change nothing and prove
    // little.
    const int order[] = {7, 0, 3, 8, 6}; // a mix, the design item 4 not first
    for (int i : order) {
        const newimagesize::Preset& p = newimagesize::presets[i];
        items[i]->click();
        // The button and its preset are paired by index alone; the caption confirms that they
        // belong together.
        EXPECT_EQ(items[i]->text(), QString::fromLatin1(p.caption));
        EXPECT_EQ(widthField->value(), p.width) << i;
        EXPECT_EQ(heightField->value(), p.height) << i;
        EXPECT_EQ(widthEdit->text(), QString::number(p.width)) << i;
        EXPECT_EQ(heightEdit->text(), QString::number(p.height)) << i;
    }
}

TEST_F(AppTest, NewSizeOkLimitsTheTypedSides)
{
    auto* widthField = control<QSpinBox>(windows().newImageSizeDialog, "widthField");
    ASSERT_NE(widthField, nullptr);
    auto* widthEdit = control<QLineEdit>(windows().newImageSizeDialog, "widthEdit");
    ASSERT_NE(widthEdit, nullptr);
    auto* heightEdit = control<QLineEdit>(windows().newImageSizeDialog, "heightEdit");
    ASSERT_NE(heightEdit, nullptr);
    auto* heightField = control<QSpinBox>(windows().newImageSizeDialog, "heightField");
    ASSERT_NE(heightField, nullptr);
    // 5000 is within the box's range but above the field's, so it becomes 4000, while 20000 is
    // beyond the box and is not taken at all. That case starts from 700, so a kept value cannot be
    // mistaken for the usual 640.
    const struct {
        const char* typed;
        int fieldBefore;
        int fieldAfter;
    } cases[] = {
        {"5000", 640, 4000},   // beyond what the field holds
        {"3", 640, 10},        // below the smallest side
        {"12x", 640, 10},      // not a number: 0, then the smallest side
        {"20000", 700, 700},   // beyond the box: the field keeps its value
        {"800", 640, 800},
    };
    for (const auto& c : cases) {
        widthField->setValue(c.fieldBefore);
        widthEdit->setText(QString::fromLatin1(c.typed));
        // The height is too small in every case and must become 10, even when the typed width is
        // refused.
        heightEdit->setText(QStringLiteral("1"));
        // exec returns only when the dialog closes, so the press is set up first.
        testenv::answerNextModal("okButton");
        EXPECT_EQ(windows().newImageSizeDialog->exec(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(widthField->value(), c.fieldAfter) << c.typed;
        EXPECT_EQ(heightField->value(), 10) << c.typed;
    }

    widthEdit->setText(QStringLiteral("900"));
    testenv::answerNextModal("cancelButton");
    EXPECT_EQ(windows().newImageSizeDialog->exec(), QDialog::Rejected);
    // 800 is what the last case above left in the field; the typed 900 is dropped.
    EXPECT_EQ(widthField->value(), 800); // Cancel takes nothing
}

TEST_F(AppTest, NewSizeArrowsStepTheBoxWithinItsRange)
{
    auto* widthEdit = control<QLineEdit>(windows().newImageSizeDialog, "widthEdit");
    ASSERT_NE(widthEdit, nullptr);
    auto* widthUpDown = control<UpDown>(windows().newImageSizeDialog, "widthUpDown");
    ASSERT_NE(widthUpDown, nullptr);
    // Text that is no number counts as 0, so "9999x" steps up to 1. At the ends, 0 and 10000, the
    // box stays put. 5000 steps to 4999 and not to 4000: the arrows keep to the box's range, and
    // the field's limit applies only on OK.
    const struct {
        const char* before;
        bool up;
        const char* after;
    } cases[] = {{"640", true, "641"}, {"9999x", true, "1"}, {"10000", true, "10000"},
                 {"0", false, "0"}, {"5000", false, "4999"}};
    for (const auto& c : cases) {
        widthEdit->setText(QString::fromLatin1(c.before));
        // Both arrows are looked up inside widthUpDown, as "up" and "down" name them only within
        // their own pair.
        control<QToolButton>(widthUpDown, c.up ? "up" : "down")->click();
        EXPECT_EQ(widthEdit->text(), c.after) << c.before;
    }
}
