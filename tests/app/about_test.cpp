#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "app/about_box.h"
#include "appfixture.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"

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
    testenv::answerNextModal(QStringLiteral("OKButton"));
    EXPECT_EQ(aboutBox->exec(), QDialog::Accepted);
    EXPECT_FALSE(aboutBox->isVisible());

    const QStringList texts = labelTexts(aboutBox);
    EXPECT_TRUE(texts.contains("Memory Available"));
    EXPECT_TRUE(texts.contains("Memory in Use"));
    EXPECT_TRUE(aboutBox->Physmem->text().endsWith(" KB")) << aboutBox->Physmem->text().toStdString();
    EXPECT_TRUE(aboutBox->FreeRes->text().endsWith(" %")) << aboutBox->FreeRes->text().toStdString();
    EXPECT_EQ(aboutBox->ProductName->Caption(), "Quillmoor");
    EXPECT_NE(aboutBox->ProductName->AStyle3D(), Normal3d);
    EXPECT_NE(aboutBox->ProductKind->AStyle3D(), Normal3d);
    const QImage& picture = aboutBox->ProgramIcon->bitmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 4); // a picture, not a blank
    EXPECT_EQ(aboutBox->OKButton->text(), "OK");
}
