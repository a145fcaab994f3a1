/*
 * Opens the about box modally, has it closed through its OK button, and then reads its labels, 3D
 * captions and icon. The widgets are looked up and checked for null first, so a renamed control
 * ends the test before anything is dereferenced. The texts are read after the box has closed,
 * which works because closing only hides the window.
 */
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "testwindows.h"
#include "app/about_box.h"
#include "appfixture.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "windowcontrol.h"

namespace {

// Collects the text of each QLabel below the window at any depth, so captions can be checked
// without knowing the object names of their labels.
QStringList labelTexts(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

TEST_F(AppTest, AboutBoxShowsTheMemoryFiguresAndClosesWithOk)
{
    auto* physicalMemoryLabel = control<QLabel>(windows().aboutBox, "physicalMemoryLabel");
    ASSERT_NE(physicalMemoryLabel, nullptr);
    auto* memoryInUseLabel = control<QLabel>(windows().aboutBox, "memoryInUseLabel");
    ASSERT_NE(memoryInUseLabel, nullptr);
    auto* productName = control<TLabel3d>(windows().aboutBox, "productName");
    ASSERT_NE(productName, nullptr);
    auto* productKind = control<TLabel3d>(windows().aboutBox, "productKind");
    ASSERT_NE(productKind, nullptr);
    auto* programIcon = control<platform::ImageControl>(windows().aboutBox, "programIcon");
    ASSERT_NE(programIcon, nullptr);
    auto* okButton = control<QPushButton>(windows().aboutBox, "okButton");
    ASSERT_NE(okButton, nullptr);
    // The answer has to be primed before exec(), which does not return until the box is closed.
    testenv::answerNextModal(QStringLiteral("okButton"));
    EXPECT_EQ(windows().aboutBox->exec(), QDialog::Accepted);
    EXPECT_FALSE(windows().aboutBox->isVisible());

    // These two captions are searched by text, while the figures beside them are checked by their
    // unit only, as the numbers vary with the machine.
    const QStringList texts = labelTexts(windows().aboutBox);
    EXPECT_TRUE(texts.contains("Memory Available"));
    EXPECT_TRUE(texts.contains("Memory in Use"));
    EXPECT_TRUE(physicalMemoryLabel->text().endsWith(" KB")) << physicalMemoryLabel->text().toStdString();
    EXPECT_TRUE(memoryInUseLabel->text().endsWith(" %")) << memoryInUseLabel->text().toStdString();
    EXPECT_EQ(productName->Caption(), "Quillmoor");
    EXPECT_NE(productName->AStyle3D(), Normal3d);
    EXPECT_NE(productKind->AStyle3D(), Normal3d);
    const QImage& picture = programIcon->bitmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 4); // a picture, not a blank
    EXPECT_EQ(okButton->text(), "OK");
}
