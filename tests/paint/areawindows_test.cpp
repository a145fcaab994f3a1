// The colour replacements, the special captures with their Options and Morf
// Shapes windows, the page filter buttons and the image fader, driven by
// clicks on the real windows after real captures.
#include "testwindows.h"
#include "paint/page_area.h"
#include "model/page.h"
#include "paintfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "paint/morf_shapes_window.h"
#include "paint/polygon_options_window.h"
#include "paint/image_fader.h"
#include "paint/tools/toolcodes.h"
#include "platform/ui/filedialog.h"
#include "testpictures.h"
#include "windowcontrol.h"

namespace {

// The alpha byte is FF because pixel() on an RGB32 image reports opaque colours, so these
// constants compare equal to what it returns.
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Every pixel different, so a result one pixel off its place shows.
QImage gradient(int w, int h)
{
    // qRgb keeps only the low eight bits of a channel. At 120 by 100 the last pixel is (219, 149,
    // 221), so no channel wraps, and lightening by 8 still stays below 255.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(100 + x, 50 + y, 3 + x + y));
    return image;
}

// Works out the expected shade without the paint code: the three channels move by the same amount,
// and each stops at 0 or 255 instead of wrapping round.
QRgb shaded(QRgb c, int by)
{
    return qRgb(std::clamp(qRed(c) + by, 0, 255), std::clamp(qGreen(c) + by, 0, 255), std::clamp(qBlue(c) + by, 0, 255));
}

// The bitmap goes in before the refit, so that the refit works on the new picture.
void setPage(const QImage& picture)
{
    windows().pageArea->pageView()->setBitmap(picture);
    windows().pageArea->refitPage();
}

// Finds a button by its tool tip, searching nested children too. The hint must match to the last
// character, including the trailing blank in "Special Rectangle ". A miss is recorded as a test
// failure and gives null.
QToolButton* buttonWithHintIn(QWidget* window, const char* hint)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == QLatin1String(hint))
            return button;
    ADD_FAILURE() << "no button " << hint;
    return nullptr;
}

// QImage equality also compares the pixel format, so the clipboard's picture is brought to RGB32,
// the format of the pictures it is checked against.
QImage onClipboard() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST_F(PaintTest, SpecialCapturesLightenOrDarkenTheAreaInPlace)
{
    const struct {
        int item;
        int by;
        // What (250, 100, 3) must become, with both ends clamped: plus 8 gives 258, 108, 11 and
        // red stops at 255; minus 8 gives 242, 92, -5 and blue stops at 0.
        QRgb special;
    } cases[] = {{2, 8, qRgb(255, 108, 11)}, {3, -8, qRgb(242, 92, 0)}};
    for (const auto& c : cases) {
        QImage picture = gradient(120, 100);
        // One clamping pixel for each capture: (30, 30) lies in the dragged rectangle and (60, 40)
        // in the triangle outlined later.
        picture.setPixel(30, 30, qRgb(250, 100, 3));
        picture.setPixel(60, 40, qRgb(250, 100, 3));
        setPage(picture);
        windows().polygonOptions->setItemIndex(c.item);
        auto* steps = control<QSpinBox>(windows().polygonOptions, "stepsSpin");
        ASSERT_NE(steps, nullptr);
        // The spin box takes the size of the change only; the item chosen above decides whether it
        // lightens or darkens.
        steps->setValue(8);

        buttonWithHintIn(windows().toolsWindow, "Special Rectangle ")->click();
        // The answer is arranged before the drag, because a modal window holds up the code that
        // follows until it is closed.
        testenv::answerNextModal(QStringLiteral("okButton"));
        drag(QPoint(25, 25), QPoint(40, 40));
        // A drag from 25 to 40 changes 26 to 39 only, so (26, 26) is the first pixel shaded and
        // the two drag corners keep their colours.
        EXPECT_EQ(page().pixel(30, 30), c.special);
        EXPECT_EQ(page().pixel(31, 30), shaded(picture.pixel(31, 30), c.by));
        EXPECT_EQ(page().pixel(26, 26), shaded(picture.pixel(26, 26), c.by));
        EXPECT_EQ(page().pixel(25, 25), picture.pixel(25, 25)); // the box's own border
        EXPECT_EQ(page().pixel(40, 40), picture.pixel(40, 40));
        // Besides checking undo, this gives the outline capture an untouched page; otherwise its
        // expected colours, taken from picture, would be wrong wherever the areas met.
        windows().pageArea->undoPage();
        EXPECT_EQ(page(), picture);

        buttonWithHintIn(windows().toolsWindow, "Special Outline an Area")->click();
        click(QPoint(50, 30));
        click(QPoint(80, 30));
        testenv::answerNextModal(QStringLiteral("okButton"));
        // The right click adds the last corner and closes the outline, giving the triangle (50,
        // 30), (80, 30), (65, 60).
        click(QPoint(65, 60), Qt::RightButton);
        EXPECT_EQ(page().pixel(60, 40), c.special);
        EXPECT_EQ(page().pixel(65, 35), shaded(picture.pixel(65, 35), c.by));
        // The row just above the top edge stays. So does (50, 50) below: it is inside the
        // triangle's bounding box, but the slanted edge has reached x 60 in that row, so shading
        // the whole box would show.
        EXPECT_EQ(page().pixel(65, 29), picture.pixel(65, 29));
        EXPECT_EQ(page().pixel(50, 50), picture.pixel(50, 50));
    }
}

TEST_F(PaintTest, MorfShapesMorphsTheCaptureIntoTheChosenShapeAndPastesIt)
{
    // With one colour all over, the checks on the clip depend on the shape's size and place, not
    // on which page pixel lands where.
    setPage(filled(120, 100, qRgb(200, 0, 0)));
    windows().polygonOptions->setItemIndex(1);
    buttonWithHintIn(windows().toolsWindow, "Special Rectangle ")->click();
    testenv::answerNextModal(QStringLiteral("okButton"));
    drag(QPoint(10, 10), QPoint(50, 40));
    ASSERT_TRUE(windows().morfShapesWindow->isVisible());
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), toolcodes::SpecialArea);

    auto* heightBox = control<QSpinBox>(windows().morfShapesWindow, "heightSpin");
    auto* widthBox = control<QSpinBox>(windows().morfShapesWindow, "widthSpin");
    auto* ellipse = control<ShapeButton>(windows().morfShapesWindow, "ellipseShape");
    auto* rectangle = control<ShapeButton>(windows().morfShapesWindow, "rectangleShape");
    auto* ok = control<QPushButton>(windows().morfShapesWindow, "okButton");
    // The element type is spelled out because the controls are of different classes and none could
    // be deduced. A null ends the test here, before the pointers are used.
    for (QWidget* c : std::initializer_list<QWidget*>{heightBox, widthBox, ellipse, rectangle, ok})
        ASSERT_NE(c, nullptr);
    heightBox->setValue(30);
    QTest::mouseClick(ellipse, Qt::LeftButton);
    EXPECT_EQ(widthBox->value(), 60); // the ellipse is twice as wide as high
    EXPECT_EQ(ellipse->fill(), QColor(128, 0, 0));
    // Choosing another shape resets the ellipse's fill, so the fill marks a single choice. The
    // width stays at 60, as the clip's size shows below.
    QTest::mouseClick(rectangle, Qt::LeftButton);
    EXPECT_EQ(ellipse->fill(), QColor(Qt::white));
    ok->click();

    EXPECT_FALSE(windows().morfShapesWindow->isVisible());
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_FALSE(windows().pageArea->morphMode);
    const QImage clip = windows().pageArea->clipView()->bitmap();
    // The 60 by 30 shape gets 4 more pixels each way. The colour begins at (2, 2) while column 1
    // is still white, so the shape sits inside a white margin.
    ASSERT_EQ(clip.size(), QSize(64, 34));
    EXPECT_EQ(clip.pixel(30, 15), qRgb(200, 0, 0));
    EXPECT_EQ(clip.pixel(2, 2), qRgb(200, 0, 0));
    for (QPoint p : {QPoint(0, 0), QPoint(1, 15), QPoint(63, 33), QPoint(30, 33)})
        EXPECT_EQ(clip.pixel(p), kWhite) << p.x() << "," << p.y();
    EXPECT_EQ(onClipboard(), clip);
}

TEST_F(PaintTest, ReplacerPolygonSwapsTheForeColourInsideTheOutline)
{
    QImage picture = filled(100, 80, kWhite);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, kBlack);
    // A black pixel outside the outline, to show that the colour alone is not enough for a pixel
    // to be replaced.
    picture.setPixel(80, 70, kBlack);
    setPage(picture);
    windows().toolsWindow->paintTools().setBackColour(platform::makeTColor(255, 0, 0));

    const auto outline = [this] {
        buttonWithHintIn(windows().toolsWindow, "Color Replacer Polygon")->click();
        click(QPoint(10, 10));
        click(QPoint(60, 10));
        click(QPoint(60, 60));
        click(QPoint(10, 60), Qt::RightButton);
    };
    // With white as the fore colour the tool answers with a message, and the page must stay as it
    // was even though the outline is full of white.
    windows().toolsWindow->paintTools().setForeColour(platform::colors::white);
    testenv::answerNextModal(QStringLiteral("OK"));
    outline();
    EXPECT_EQ(page(), picture);

    windows().toolsWindow->paintTools().setForeColour(platform::colors::black);
    // No answer is arranged this time, since black is replaced without a message.
    outline();
    EXPECT_EQ(page().pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(39, 39), qRgb(255, 0, 0));
    // The black square ends at 39, so (40, 40) is white inside the outline and must not be
    // touched.
    EXPECT_EQ(page().pixel(40, 40), kWhite);
    EXPECT_EQ(page().pixel(80, 70), kBlack);
    windows().pageArea->undoPage();
    EXPECT_EQ(page(), picture);
}

TEST_F(PaintTest, ReplaceAColourWithTheClipboardPicture)
{
    QImage picture = filled(50, 40, qRgb(9, 9, 9));
    // This pixel lies under the laid picture but has another colour than the clicked one, so it
    // must survive.
    picture.setPixel(5, 5, kBlack);
    setPage(picture);
    QImage laid = filled(20, 10, qRgb(255, 0, 0));
    laid.setPixel(19, 9, qRgb(0, 255, 0));
    QApplication::clipboard()->setImage(laid);
    buttonWithHintIn(windows().toolsWindow, "Replace a color with clipboard")->click();
    // The click only picks the colour (9, 9, 9). It falls outside the 20 by 10 picture, which is
    // laid from the page's top left corner and not repeated: column 20 and row 10 keep their
    // colour.
    click(QPoint(30, 30));
    EXPECT_EQ(page().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(19, 9), qRgb(0, 255, 0));
    EXPECT_EQ(page().pixel(5, 5), kBlack);
    EXPECT_EQ(page().pixel(20, 0), qRgb(9, 9, 9));
    EXPECT_EQ(page().pixel(0, 10), qRgb(9, 9, 9));
    windows().pageArea->undoPage();
    EXPECT_EQ(page(), picture);

    QApplication::clipboard()->clear();
    testenv::answerNextModal(QStringLiteral("OK"));
    // The tool is still active after the undo, so the click needs no new press of the button. With
    // an empty clipboard it brings up a message and changes nothing.
    click(QPoint(30, 30));
    EXPECT_EQ(page(), picture);
}

TEST_F(PaintTest, FilterButtonsDarkenLightenAndSoftenWithUndo)
{
    newPage(20, 2);
    buttonWithHintIn(windows().toolsWindow, "Darken Image")->click();
    // One press takes 8 off each channel, 255 to 247, and the Lighten press below adds the same 8
    // back.
    EXPECT_EQ(page().pixel(7, 1), qRgb(247, 247, 247));
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 0);
    EXPECT_EQ(windows().pageArea->undoCopy().pixel(7, 1), kWhite);
    buttonWithHintIn(windows().mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Lighten Image")->click();
    EXPECT_EQ(page().pixel(7, 1), kWhite);

    QImage picture = filled(20, 2, kWhite);
    picture.setPixel(5, 0, kBlack);
    // Black differs from the picture at nearly every pixel, so an undo copy left from this page
    // would fail the last check. Soften Light must take its own copy even when it changes nothing.
    setPage(filled(20, 2, kBlack));
    windows().pageArea->page().change(Page::Undo::Before, [&picture](QImage& page) { page = picture; });
    buttonWithHintIn(windows().mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Soften Light")->click();
    EXPECT_EQ(page(), picture); // too low to soften
    EXPECT_EQ(windows().pageArea->undoCopy(), picture);

    picture = filled(20, 20, kWhite);
    picture.setPixel(5, 5, kBlack);
    setPage(picture);
    buttonWithHintIn(windows().mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Soften Light")->click();
    EXPECT_EQ(page().pixel(5, 5), qRgb(192, 192, 192));
    EXPECT_TRUE(windows().pageArea->isModified());
}

TEST_F(PaintTest, FaderFadesPutsIntoThePageAndSaves)
{
    setPage(filled(10, 10, qRgb(100, 100, 100)));
    windows().imageFader->show();
    auto* target = control<platform::ImageControl>(windows().imageFader, "targetPicture");
    auto* newPageButton = control<QToolButton>(windows().imageFader, "newPageButton");
    auto* fade = control<QToolButton>(windows().imageFader, "fadeButton");
    auto* alternateFade = control<QToolButton>(windows().imageFader, "alternateFadeButton");
    auto* ok = control<QToolButton>(windows().imageFader, "okButton");
    auto* grabPage = control<QToolButton>(windows().imageFader, "grabPageButton");
    auto* saveToDisk = control<QToolButton>(windows().imageFader, "saveToDiskButton");
    for (QWidget* c : std::initializer_list<QWidget*>{target, newPageButton, fade, alternateFade, ok, grabPage,
                                                      saveToDisk})
        ASSERT_NE(c, nullptr);
    windows().imageFader->setFadeColour(platform::colors::white);
    newPageButton->click(); // "New page": fade to the colour
    EXPECT_TRUE(windows().imageFader->fadesToColour());
    fade->click();
    // Halfway from 100 to white: 100 + 155 / 2 is 177.5, which comes out as 178.
    EXPECT_EQ(target->bitmap().pixel(9, 9), qRgb(178, 178, 178));
    alternateFade->click();
    EXPECT_EQ(target->bitmap().pixel(0, 0), qRgb(178, 178, 178));

    // Both pictures are kept before the click, which replaces the page and hides the window.
    const QImage faded = target->bitmap();
    const QImage before = page();
    ok->click();
    EXPECT_EQ(page(), faded);
    EXPECT_EQ(windows().pageArea->undoCopy(), before);
    EXPECT_FALSE(windows().imageFader->isVisible());

    // click() works on a hidden window's button too, so the fader need not be shown again.
    grabPage->click(); // grab the page as the target
    EXPECT_FALSE(windows().imageFader->fadesToColour());
    EXPECT_EQ(target->bitmap(), page());

    QTemporaryDir dir;
    // The capital extension checks that the format is chosen without regard to case.
    const QString jpeg = dir.filePath(QStringLiteral("faded.JPEG"));
    const QString bmp = dir.filePath(QStringLiteral("faded.bmp"));
    for (const QString& name : {jpeg, bmp}) {
        platform::ui::primeFileDialog(name);
        saveToDisk->click();
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(2);
        // The file's first bytes tell the real format, whatever its name says: FF D8 opens a JPEG
        // and BM a bitmap.
        EXPECT_EQ(head, name == jpeg ? QByteArray("\xFF\xD8") : QByteArray("BM"));
        EXPECT_EQ(windows().mainWindow->windowTitle(), name);
    }
    // A refused overwrite leaves the file alone.
    const QByteArray kept = [&] { QFile f(bmp); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Goes back to fading to the colour, so that the picture loaded at the end is seen to switch
    // it off.
    newPageButton->click();
    platform::ui::primeFileDialog(bmp);
    testenv::answerNextModal(QStringLiteral("No"));
    saveToDisk->click();
    QFile again(bmp);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), kept);

    // A click on the picture loads one.
    platform::ui::primeFileDialog(bmp);
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_FALSE(windows().imageFader->fadesToColour());
    EXPECT_EQ(target->bitmap().size(), QSize(10, 10));
}
