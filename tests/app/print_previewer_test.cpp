/*
 * Drives the print preview window as a user would and checks what it shows, copies and prints. A
 * test puts a picture on the page area, opens the preview with handOver, then works its controls,
 * which are looked up by object name in the shared windows(). Dialog answers and the action to run
 * during a fax preparation must be set up before the click or signal that needs them, because that
 * call does its work before it returns. Printed output goes to a PDF that is rendered back to
 * pixels and sampled.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/print_previewer.h"
#include "appfixture.h"
#include "modalanswers.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/ui/printdialog.h"
#include "windowcontrol.h"

namespace {

QImage filled(QSize size, QRgb colour)
{
    // A QImage made from a size holds uninitialised pixels, so the fill below is needed. RGB32 is
    // also the format that the printed page and the clipboard picture are converted to for
    // comparison.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class PrinfrmTest : public AppTest {
protected:
    void TearDown() override
    {
        // Drops dialog answers a test primed but did not use, so that they cannot answer a dialog
        // in the next test.
        platform::ui::clearPrimedPrintDialogs();
        AppTest::TearDown();
    }

    // The picture has to be on the page before the preview opens, since the preview takes it from
    // there. The call returns with the window still open, leaving the test free to work its
    // controls.
    static void handOver(const QImage& page)
    {
        windows().pageArea->pageView()->setBitmap(page);
        windows().mainWindow->showPrintPreview();
    }

    static void chooseSheet(const QString& choice)
    {
        // Setting the text moves the selection, but QComboBox emits activated() only for a user's
        // choice. The signal is therefore sent by hand on the next line, with the index just
        // selected.
        control<QComboBox>(windows().printPreviewer, "sheetChoice")->setCurrentText(choice);
        emit control<QComboBox>(windows().printPreviewer, "sheetChoice")->activated(control<QComboBox>(windows().printPreviewer, "sheetChoice")->currentIndex());
    }

    // Once the fax preparation shows its Stop button, runs action once.
    static void whileFaxRuns(std::function<void()> action)
    {
        // Call this before emitting activated() on faxPrepChoice: the preparation runs inside that
        // emit, so an action registered afterwards would come too late.
        testenv::whenShown(control<QPushButton>(windows().printPreviewer, "stopButton"), std::move(action));
    }

    // The printed page rendered at 100 pixels to the inch.
    static QImage printed(const QString& pdf, QSizeF* points)
    {
        QPdfDocument document;
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns an image.
        EXPECT_EQ(document.load(pdf), QPdfDocument::Error::None);
        EXPECT_EQ(document.pageCount(), 1);
        *points = document.pagePointSize(0);
        // PDF sizes are in points, 72 to the inch. A Letter page of 612 x 792 points becomes 850 x
        // 1100 pixels, so one rendered pixel matches one pixel of the full-scale sheet.
        const QSize pixels = (*points * 100.0 / 72.0).toSize();
        return document.render(0, pixels).convertToFormat(QImage::Format_RGB32);
    }
};

// Where a control of the sheet lies on the window, the sheet not scrolled.
QRect onWindow(const QWidget* control)
{
    // mapTo needs the print window to be an ancestor of the control. The result includes any
    // scrolling, so positions are comparable only while the sheet is at its origin.
    return {control->mapTo(windows().printPreviewer, QPoint(0, 0)), control->size()};
}

bool near(QRgb a, QRgb b)
{
    // Leaves room for small colour shifts in the PDF and its rendering. Red and white still differ
    // by 255 in green and blue, far beyond the 40 allowed.
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
           && std::abs(qBlue(a) - qBlue(b)) < 40;
}

} // namespace

TEST_F(PrinfrmTest, HandOverFitsThePageOntoItsSheet)
{
    auto* sheetHeight = control<QSpinBox>(windows().printPreviewer, "sheetHeight");
    // ASSERT_NE leaves the test at this point if the control is missing, before the null pointer
    // could be used below.
    ASSERT_NE(sheetHeight, nullptr);
    auto* resizeSpin = control<QSpinBox>(windows().printPreviewer, "resizeSpin");
    ASSERT_NE(resizeSpin, nullptr);
    auto* previewImage = control<platform::ImageControl>(windows().printPreviewer, "previewImage");
    ASSERT_NE(previewImage, nullptr);
    auto* fullScaleCheck = control<QCheckBox>(windows().printPreviewer, "fullScaleCheck");
    ASSERT_NE(fullScaleCheck, nullptr);
    auto* doneButton = control<QPushButton>(windows().printPreviewer, "doneButton");
    ASSERT_NE(doneButton, nullptr);
    // A page exactly 827 wide selects the 827 sheet, while 826 and the other widths get 850. Pages
    // too wide are cut to 650 where possible: 827 - 177 = 650 and 1000 - 350 = 650. The 640 page
    // already fits and stays at 0. The last two stop earlier, at 5000 x 20 less 10 and 3000 x 3000
    // less 1000.
    const struct {
        QSize page;
        int sheetWidth;
        // Pixels added to both the width and the height, so the proportions change: 1000 x 800
        // with -350 is shown as 650 x 450 before the half scale is applied.
        int sizenum;
    } cases[] = {
        {{827, 600}, 827, -177}, {{826, 600}, 850, -176}, {{850, 600}, 850, -200}, {{1000, 800}, 850, -350},
        {{640, 480}, 850, 0},    {{5000, 20}, 850, -10},  {{3000, 3000}, 850, -1000},
    };
    for (const auto& c : cases) {
        handOver(filled(c.page, qRgb(0, 128, 0)));
        const QString what = QStringLiteral("%1 x %2").arg(c.page.width()).arg(c.page.height());
        EXPECT_EQ(control<QSpinBox>(windows().printPreviewer, "sheetWidth")->value(), c.sheetWidth) << what.toStdString();
        EXPECT_EQ(sheetHeight->value(), 1100) << what.toStdString();
        EXPECT_EQ(resizeSpin->value(), c.sizenum) << what.toStdString();
        // The sheet starts 65 pixels down the window. The picture's 50 pixel margin is 100 sheet
        // pixels at half scale, the one inch that the print test finds on paper.
        EXPECT_EQ(onWindow(previewImage),
                  QRect(50, 65 + 50, (c.page.width() + c.sizenum) / 2, (c.page.height() + c.sizenum) / 2))
            << what.toStdString();
        EXPECT_TRUE(windows().printPreviewer->isVisible());
        EXPECT_FALSE(fullScaleCheck->isChecked());
        // The bitmap itself is still the full page; the reduction shows only in the size of the
        // control.
        EXPECT_EQ(previewImage->bitmap(), windows().pageArea->pageView()->bitmap());
        doneButton->click();
        EXPECT_FALSE(windows().printPreviewer->isVisible());
        // Done also resets the window: the resize goes back to 0 and a 10 x 10 bitmap takes the
        // page's place. The next case starts from that state.
        EXPECT_EQ(resizeSpin->value(), 0);
        EXPECT_EQ(previewImage->bitmap().size(), QSize(10, 10));
    }
}

TEST_F(PrinfrmTest, OffsetsAndResizeAtHalfAndFullScale)
{
    auto* topOffset = control<QSpinBox>(windows().printPreviewer, "topOffset");
    ASSERT_NE(topOffset, nullptr);
    auto* leftOffset = control<QSpinBox>(windows().printPreviewer, "leftOffset");
    ASSERT_NE(leftOffset, nullptr);
    auto* previewImage = control<platform::ImageControl>(windows().printPreviewer, "previewImage");
    ASSERT_NE(previewImage, nullptr);
    auto* fullScaleButton = control<QToolButton>(windows().printPreviewer, "fullScaleButton");
    ASSERT_NE(fullScaleButton, nullptr);
    auto* fullScaleCheck = control<QCheckBox>(windows().printPreviewer, "fullScaleCheck");
    ASSERT_NE(fullScaleCheck, nullptr);
    auto* sheetOutline = control<QWidget>(windows().printPreviewer, "sheetOutline");
    ASSERT_NE(sheetOutline, nullptr);
    auto* resizeSpin = control<QSpinBox>(windows().printPreviewer, "resizeSpin");
    ASSERT_NE(resizeSpin, nullptr);
    handOver(filled({1000, 800}, qRgb(0, 0, 255)));
    topOffset->setValue(-50);
    leftOffset->setValue(-50);
    EXPECT_EQ(onWindow(previewImage).topLeft(), QPoint(0, 65)); // half scale moves only right and down
    fullScaleButton->click();
    EXPECT_TRUE(fullScaleCheck->isChecked());
    // At full scale negative offsets do apply: x is -50 and y is 65 - 50 = 15. The size is 1000 -
    // 350 by 800 - 350.
    EXPECT_EQ(onWindow(previewImage), QRect(-50, 15, 650, 450));
    EXPECT_EQ(onWindow(sheetOutline), QRect(0, 65, 850, 1100));

    // Half scale rounds the halves to even and keeps the position.
    for (const auto& [width, expected] : {std::pair{425, 213}, std::pair{426, 214}}) {
        handOver(filled({width, 300}, qRgb(0, 0, 255)));
        // The added pixel makes 426 x 301 and 427 x 301. Half of 426 is exactly 213, 213.5 goes up
        // to 214, and the height of 150.5 goes down to 150.
        resizeSpin->setValue(1);
        EXPECT_EQ(onWindow(previewImage), QRect(50, 115, expected, 150)) << width;
    }
    // The picture keeps at least a pixel a side.
    resizeSpin->setValue(-1000);
    // The shorter side sets the limit: the last page is 426 x 300, and 300 - 299 leaves one pixel.
    EXPECT_EQ(resizeSpin->value(), -299);
}

TEST_F(PrinfrmTest, SheetChoicesTurnAndResizeTheOutline)
{
    auto* fullScaleButton = control<QToolButton>(windows().printPreviewer, "fullScaleButton");
    ASSERT_NE(fullScaleButton, nullptr);
    auto* landscapeCheck = control<QCheckBox>(windows().printPreviewer, "landscapeCheck");
    ASSERT_NE(landscapeCheck, nullptr);
    auto* sheetOutline = control<QWidget>(windows().printPreviewer, "sheetOutline");
    ASSERT_NE(sheetOutline, nullptr);
    auto* resizeSpin = control<QSpinBox>(windows().printPreviewer, "resizeSpin");
    ASSERT_NE(resizeSpin, nullptr);
    handOver(filled({300, 200}, qRgb(0, 0, 255)));
    fullScaleButton->click(); // full scale
    chooseSheet("Landscape");
    // FAX changes the sheet's width but not its direction, so the landscape setting from the
    // choice before remains and the 827 side becomes the height.
    chooseSheet("FAX");
    EXPECT_TRUE(landscapeCheck->isChecked());
    EXPECT_EQ(sheetOutline->size(), QSize(1100, 827));
    fullScaleButton->click();
    // Half scale gives 550 x 425, which is half of 1100 x 850 and not of the 827 side seen just
    // above.
    EXPECT_EQ(sheetOutline->size(), QSize(550, 425));
    chooseSheet("Letter");
    EXPECT_FALSE(landscapeCheck->isChecked());
    EXPECT_EQ(sheetOutline->size(), QSize(425, 550));
    fullScaleButton->click();
    EXPECT_EQ(sheetOutline->size(), QSize(850, 1100));

    // Enter is "Done" and Escape "Cancel": either closes the window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The window closes on the key, so it has to be opened again for the second one.
        handOver(filled({300, 200}, qRgb(0, 0, 255)));
        QApplication::setActiveWindow(windows().printPreviewer);
        // The key is sent to the number field and not to a button, so this also covers a user who
        // presses it while editing the resize.
        QTest::keyClick(resizeSpin, key);
        EXPECT_FALSE(windows().printPreviewer->isVisible()) << key;
    }
}

TEST_F(PrinfrmTest, FaxPreparationMakesTheCopyBlackAndWhiteAndCopyTakesIt)
{
    auto* resizeSpin = control<QSpinBox>(windows().printPreviewer, "resizeSpin");
    ASSERT_NE(resizeSpin, nullptr);
    auto* faxPrepChoice = control<QComboBox>(windows().printPreviewer, "faxPrepChoice");
    ASSERT_NE(faxPrepChoice, nullptr);
    auto* fullScaleCheck = control<QCheckBox>(windows().printPreviewer, "fullScaleCheck");
    ASSERT_NE(fullScaleCheck, nullptr);
    auto* stopButton = control<QPushButton>(windows().printPreviewer, "stopButton");
    ASSERT_NE(stopButton, nullptr);
    auto* faxProgress = control<QProgressBar>(windows().printPreviewer, "faxProgress");
    ASSERT_NE(faxProgress, nullptr);
    auto* previewImage = control<platform::ImageControl>(windows().printPreviewer, "previewImage");
    ASSERT_NE(previewImage, nullptr);
    auto* copyButton = control<QToolButton>(windows().printPreviewer, "copyButton");
    ASSERT_NE(copyButton, nullptr);
    // The flat colour is overwritten with a gradient. Its range of shades lets the test expect
    // both black and white in the result.
    QImage page = filled({240, 160}, qRgb(200, 30, 100));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            page.setPixel(x, y, qRgb(x, y, (x + y) % 256));
    handOver(page);
    // A deep copy, so that the comparison further down does not share pixels with the page it
    // checks.
    const QImage before = windows().pageArea->pageView()->bitmap().copy();
    // Unlike the plain preview, the fax copy is really resampled: 240 - 40 by 160 - 40 gives the
    // 200 x 120 bitmap expected below.
    resizeSpin->setValue(-40);
    emit faxPrepChoice->activated(0);

    // Preparing the fax also switches the preview to full scale.
    EXPECT_TRUE(fullScaleCheck->isChecked());
    EXPECT_FALSE(stopButton->isVisible());
    EXPECT_FALSE(faxProgress->isVisible());
    const QImage fax = previewImage->bitmap();
    ASSERT_EQ(fax.size(), QSize(200, 120));
    int black = 0;
    for (int y = 0; y < fax.height(); ++y)
        for (int x = 0; x < fax.width(); ++x) {
            // Masks off the top byte, which pixel() returns as opaque alpha, so that black
            // compares as 0.
            const QRgb p = fax.pixel(x, y) & 0xFFFFFF;
            // ASSERT stops at the first grey pixel instead of reporting up to 24000 of them.
            ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y;
            black += p == 0;
        }
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 200 * 120);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), before);

    // Emptied first, so that an earlier clipboard picture cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    copyButton->click();
    // QImage equality also looks at the format, and the clipboard may hand the picture back in
    // another one.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), fax);
}

TEST_F(PrinfrmTest, OnlyStopWorksDuringFaxPreparationAndACloseStopsItFirst)
{
    auto* faxPrepChoice = control<QComboBox>(windows().printPreviewer, "faxPrepChoice");
    ASSERT_NE(faxPrepChoice, nullptr);
    auto* previewImage = control<platform::ImageControl>(windows().printPreviewer, "previewImage");
    ASSERT_NE(previewImage, nullptr);
    auto* doneButton = control<QPushButton>(windows().printPreviewer, "doneButton");
    ASSERT_NE(doneButton, nullptr);
    const QRgb colour = qRgb(90, 160, 120);
    handOver(filled({200, 100}, colour));
    const QImage before = windows().pageArea->pageView()->bitmap().copy();

    // Both start as true, so the checks fail if the action does not run at all.
    bool doneEnabled = true, printEnabled = true;
    whileFaxRuns([&] {
        doneEnabled = control<QPushButton>(windows().printPreviewer, "doneButton")->isEnabled();
        printEnabled = control<QPushButton>(windows().printPreviewer, "printButton")->isEnabled();
        // Stop is clicked from inside the running preparation; the emit below returns once that
        // has ended.
        control<QPushButton>(windows().printPreviewer, "stopButton")->click();
    });
    emit faxPrepChoice->activated(1);
    EXPECT_FALSE(doneEnabled);
    EXPECT_FALSE(printEnabled);
    const QImage stopped = previewImage->bitmap();
    // After a stop the picture has its original colour again, checked near the start and at the
    // last pixel of the 200 x 100 page.
    EXPECT_EQ(stopped.pixel(7, 5), colour);
    EXPECT_EQ(stopped.pixel(199, 99), colour);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), before);
    EXPECT_TRUE(doneButton->isEnabled());

    // Closing during the run has to end the preparation first. When the emit returns, the window
    // is hidden and its bitmap is already the 10 x 10 one.
    whileFaxRuns([] { windows().printPreviewer->close(); });
    emit faxPrepChoice->activated(2);
    EXPECT_FALSE(windows().printPreviewer->isVisible());
    EXPECT_EQ(previewImage->bitmap().size(), QSize(10, 10));
}

TEST_F(PrinfrmTest, PrintPutsTheSheetOnALetterPage)
{
    auto* stretchCheck = control<QCheckBox>(windows().printPreviewer, "stretchCheck");
    ASSERT_NE(stretchCheck, nullptr);
    auto* stretchButton = control<QToolButton>(windows().printPreviewer, "stretchButton");
    ASSERT_NE(stretchButton, nullptr);
    auto* printButton = control<QPushButton>(windows().printPreviewer, "printButton");
    ASSERT_NE(printButton, nullptr);
    const QRgb red = qRgb(255, 0, 0);
    const struct {
        const char* what;
        const char* sheet;
        bool stretch;
        // Expected page size in points: Letter is 8.5 x 11 inches, so 612 x 792, with the sides
        // swapped for landscape.
        QSizeF points;
    } cases[] = {
        {"upright", "Letter", false, {612, 792}},
        {"turned", "Landscape", false, {792, 612}},
        {"stretched", "Letter", true, {612, 792}},
    };
    for (const auto& c : cases) {
        handOver(filled({100, 50}, red));
        chooseSheet(c.sheet);
        // The button toggles the setting, so it is clicked only when the state differs from the
        // one wanted, whatever the previous case left.
        if (stretchCheck->isChecked() != c.stretch)
            stretchButton->click();
        const QString pdf = folder.file(QStringLiteral("sheet.pdf"));
        // Without this, a PDF from the previous case could be read as this one's output.
        QFile::remove(pdf);
        platform::ui::primePrintDialog(pdf);
        printButton->click();
        EXPECT_FALSE(windows().printPreviewer->isVisible()) << c.what;

        QSizeF points;
        const QImage page = printed(pdf, &points);
        EXPECT_EQ(points, c.points) << c.what;
        const int w = page.width(), h = page.height();
        if (c.stretch) {
            // Stretched, the picture covers the whole sheet, so points close to two opposite
            // corners are red as well as the centre.
            for (const QPoint& p : {QPoint(3, 3), QPoint(w - 4, h - 4), QPoint(w / 2, h / 2)})
                EXPECT_TRUE(near(page.pixel(p), red)) << c.what << " " << p.x() << "," << p.y();
            continue;
        }
        // One inch from the left and the top, 100 x 50 sheet pixels: an inch by half an inch.
        EXPECT_TRUE(near(page.pixel(150, 125), red)) << c.what;
        // The picture covers 100 to 199 across and 100 to 149 down. Samples sit three or more
        // pixels inside those edges, and the white ones below about four outside, so blurred edges
        // do not matter.
        EXPECT_TRUE(near(page.pixel(103, 103), red)) << c.what;
        EXPECT_TRUE(near(page.pixel(196, 146), red)) << c.what;
        for (const QPoint& p : {QPoint(96, 125), QPoint(204, 125), QPoint(150, 96), QPoint(150, 154), QPoint(3, 3),
                                QPoint(w - 4, h - 4)})
            EXPECT_TRUE(near(page.pixel(p), qRgb(255, 255, 255))) << c.what << " " << p.x() << "," << p.y();
    }
}

TEST_F(PrinfrmTest, CancelledPrintWritesNothingAndClosesAndSetupPaperIsKept)
{
    auto* printButton = control<QPushButton>(windows().printPreviewer, "printButton");
    ASSERT_NE(printButton, nullptr);
    auto* printSetupButton = control<QPushButton>(windows().printPreviewer, "printSetupButton");
    ASSERT_NE(printSetupButton, nullptr);
    handOver(filled({100, 50}, qRgb(255, 0, 0)));
    const QString pdf = folder.file(QStringLiteral("sheet.pdf"));
    // The empty path stands for a dialog the user cancels; the window is expected to close all the
    // same.
    platform::ui::primePrintDialog(QString());
    printButton->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(windows().printPreviewer->isVisible());

    handOver(filled({100, 50}, qRgb(255, 0, 0)));
    // The paper is chosen in the setup dialog and printed through a separate one, so A4 has to be
    // remembered between the two clicks.
    platform::ui::primePageSetup(QPageSize(QPageSize::A4));
    printSetupButton->click();
    platform::ui::primePrintDialog(pdf);
    printButton->click();
    QSizeF points;
    // Only the page size matters here. The call also checks that the PDF loads and has a single
    // page.
    printed(pdf, &points);
    // Rounded to whole points, since a PDF may store A4 with fractions while sizePoints() gives
    // whole numbers.
    EXPECT_EQ(points.toSize(), QPageSize(QPageSize::A4).sizePoints());
}
