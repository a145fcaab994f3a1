/*
 * Tests the JPEG quality window both as a dialog, with its range, texts and Cancel mark, and as
 * the source of the quality a page is saved at. No quality is passed to saveJpeg: the slider's
 * current value decides it, so the second test moves the slider between two saves and compares the
 * files.
 */
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "testwindows.h"
#include "app/jpeg_quality_dialog.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "paint/page_area.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "windowcontrol.h"

TEST_F(AppTest, QualityWindowStartsAtFullQuality)
{
    auto* qualitySlider = control<QSlider>(windows().jpegQualityDialog, "qualitySlider");
    // A missing control ends the test here, before the checks below use the pointer.
    ASSERT_NE(qualitySlider, nullptr);
    auto* okButton = control<QPushButton>(windows().jpegQualityDialog, "okButton");
    ASSERT_NE(okButton, nullptr);
    auto* cancelButton = control<QPushButton>(windows().jpegQualityDialog, "cancelButton");
    ASSERT_NE(cancelButton, nullptr);
    auto* cancelledCheck = control<QCheckBox>(windows().jpegQualityDialog, "cancelledCheck");
    ASSERT_NE(cancelledCheck, nullptr);
    EXPECT_EQ(windows().jpegQualityDialog->windowTitle(), "Jpeg Save Image Quality Options");
    // At least the size it was drawn at; wider where its texts need it.
    EXPECT_GE(windows().jpegQualityDialog->width(), 345);
    EXPECT_GE(windows().jpegQualityDialog->height(), 202);
    EXPECT_EQ(qualitySlider->minimum(), 10);
    EXPECT_EQ(qualitySlider->maximum(), 100);
    EXPECT_EQ(qualitySlider->tickInterval(), 2);
    EXPECT_EQ(qualitySlider->value(), 100);
    EXPECT_EQ(okButton->text(), "OK");
    EXPECT_EQ(cancelButton->text(), "Cancel");
    // isHidden tells that the box itself is hidden; isVisible would be false here anyway, as the
    // window is not open yet.
    EXPECT_TRUE(cancelledCheck->isHidden());
    QStringList texts;
    for (const QLabel* l : windows().jpegQualityDialog->findChildren<QLabel*>())
        texts << l->text();
    // Each text must be some label's whole text; where the label stands is not checked.
    for (const char* t : {"<-----   Smaller Files Less Quality", "Better Quality Larger Files ------>", "10%",
                          "100%", "Unless space is at a premium set at 100% for best quality",
                          "Save as GIF for smaller file sizes or BMP for best quality", "JPEG"})
        EXPECT_TRUE(texts.contains(t)) << t;

    // Opened from the menu it does not wait; a Cancel there is only a mark.
    windows().jpegQualityDialog->show();
    EXPECT_FALSE(windows().jpegQualityDialog->isModal());
    cancelButton->click();
    EXPECT_FALSE(windows().jpegQualityDialog->isVisible());
    // show() gives back no result, so the hidden box is where the Cancel can be read afterwards.
    EXPECT_TRUE(cancelledCheck->isChecked());
}

TEST_F(AppTest, SaveJpgWritesThePageAtTheQualityWindowsSetting)
{
    auto* qualitySlider = control<QSlider>(windows().jpegQualityDialog, "qualitySlider");
    ASSERT_NE(qualitySlider, nullptr);
    QImage page(120, 90, QImage::Format_RGB32);
    // Fine detail gives a low quality something to drop, so the file sizes differ clearly. Red and
    // blue stay in range (119 * 2 = 238, 89 * 2 = 178), while green wraps: at x 20, y 13 it is 260
    // % 256 = 4.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(x, y, qRgb(x * 2, (x * y) % 256, y * 2));
    windows().pageArea->pageView()->setBitmap(page);

    const QString best = folder.file("best.jpg"), least = folder.file("least.jpg");
    // This save relies on the slider's starting value of 100, so it must come before setValue(10).
    ASSERT_TRUE(windows().pageArea->saveJpeg(best));
    qualitySlider->setValue(10);
    ASSERT_TRUE(windows().pageArea->saveJpeg(least));
    QFile a(best), b(least);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bestBytes = a.readAll(), leastBytes = b.readAll();
    EXPECT_TRUE(platform::isProgressiveJpeg(bestBytes));
    EXPECT_TRUE(platform::isProgressiveJpeg(leastBytes));
    EXPECT_LT(leastBytes.size(), bestBytes.size());
    // A low quality costs detail, not pixels: the page comes back at its full 120 x 90.
    EXPECT_EQ(platform::decodeJpeg(leastBytes).size(), QSize(120, 90));

    // The failed save opens a message that waits for an answer, so the answer is set up before the
    // call. The folder does not exist, and saveJpeg reports that by returning false.
    testenv::answerNextModal("OK");
    EXPECT_FALSE(windows().pageArea->saveJpeg(folder.file("no/such/folder/page.jpg")));
}
