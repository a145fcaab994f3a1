#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "app/about_box.h"
#include "appfixture.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "windowcontrol.h"

namespace {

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
    testenv::answerNextModal(QStringLiteral("okButton"));
    EXPECT_EQ(aboutBox->exec(), QDialog::Accepted);
    EXPECT_FALSE(aboutBox->isVisible());

    const QStringList texts = labelTexts(aboutBox);
    EXPECT_TRUE(texts.contains("Memory Available"));
    EXPECT_TRUE(texts.contains("Memory in Use"));
    EXPECT_TRUE(control<QLabel>(aboutBox, "physicalMemoryLabel")->text().endsWith(" KB")) << control<QLabel>(aboutBox, "physicalMemoryLabel")->text().toStdString();
    EXPECT_TRUE(control<QLabel>(aboutBox, "memoryInUseLabel")->text().endsWith(" %")) << control<QLabel>(aboutBox, "memoryInUseLabel")->text().toStdString();
    EXPECT_EQ(control<TLabel3d>(aboutBox, "productName")->Caption(), "Quillmoor");
    EXPECT_NE(control<TLabel3d>(aboutBox, "productName")->AStyle3D(), Normal3d);
    EXPECT_NE(control<TLabel3d>(aboutBox, "productKind")->AStyle3D(), Normal3d);
    const QImage& picture = control<platform::ImageControl>(aboutBox, "programIcon")->bitmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 4); // a picture, not a blank
    EXPECT_EQ(control<QPushButton>(aboutBox, "okButton")->text(), "OK");
}
