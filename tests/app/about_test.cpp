#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "app/aboutfrm1.h"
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
    EXPECT_EQ(aboutfrm1->exec(), QDialog::Accepted);
    EXPECT_FALSE(aboutfrm1->isVisible());

    const QStringList texts = labelTexts(aboutfrm1);
    EXPECT_TRUE(texts.contains("Memory Available"));
    EXPECT_TRUE(texts.contains("Memory in Use"));
    EXPECT_TRUE(aboutfrm1->Physmem->text().endsWith(" KB")) << aboutfrm1->Physmem->text().toStdString();
    EXPECT_TRUE(aboutfrm1->FreeRes->text().endsWith(" %")) << aboutfrm1->FreeRes->text().toStdString();
    EXPECT_EQ(aboutfrm1->ProductName->Caption(), "Quillmoor");
    EXPECT_NE(aboutfrm1->ProductName->AStyle3D(), Normal3d);
    EXPECT_NE(aboutfrm1->ProductKind->AStyle3D(), Normal3d);
    const QImage& picture = aboutfrm1->ProgramIcon->bitmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 4); // a picture, not a blank
    EXPECT_EQ(aboutfrm1->OKButton->text(), "OK");
}
