// The paint page driven as a user drives it: every click goes to the widget
// lying on top at that point (the curve's handles, the page, the panels).
#include "testwindows.h"
#include "paint/page_area.h"
#include "paintfixture.h"
#include "userclicks.h"

#include <QAction>
#include <QMenuBar>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "../app/partcontrol.h"
#include "../app/resizeanswer.h"
#include "app/clipboard_unavailable_dialog.h"
#include "browser/image_browser.h"
#include "paint/segmorph_about_box.h"
#include "paint/color_tint_window.h"
#include "paint/image_fader.h"
#include "platform/ui/filedialog.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture whose rows read differently left to right, large enough to be
// shown at its own size (a clip is shown 10 x 10 at least).
QImage asymmetric()
{
    QImage image(12, 10, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 20, y * 25, 100));
    return image;
}

QImage mirroredByHand(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(image.width() - 1 - x, y, image.pixel(x, y));
    return out;
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

// Opens the Image menu on the menu bar with a click and chooses the item.
void chooseFromImageMenu(const QString& item)
{
    auto* bar = frameControl<QMenuBar>("mainMenu");
    QAction* image = bar->findChild<QMenu*>(QStringLiteral("ImageMenu"))->menuAction();
    userclicks::chooseFromPopup(item, [bar, image] {
        const QPoint at = bar->actionGeometry(image).center();
        QTest::mouseMove(bar, at);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    });
}

// A button of the paint tab's second tool page, that page shown first.
void clickSecondToolPage(const QString& hint)
{
    userclicks::clickControl(frameControl<QToolButton>("moreToolsPageButton"));
    QAbstractButton* button = userclicks::buttonWithHint(windows().mainWindow, hint);
    ASSERT_NE(button, nullptr) << hint.toStdString();
    userclicks::clickControl(button);
}

void clickInToolsWindow(const QString& hint)
{
    windows().toolsWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().toolsWindow));
    QAbstractButton* button = userclicks::buttonWithHint(windows().toolsWindow, hint);
    ASSERT_NE(button, nullptr) << hint.toStdString();
    userclicks::clickControl(button);
}

void tintPageBy(int offset)
{
    windows().colorTint->showPreview(windows().pageArea->picture().copy());
    windows().colorTint->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().colorTint));
    control<QSpinBox>(windows().colorTint, "offsetSpin")->setValue(offset);
    userclicks::clickControl(control(windows().colorTint, "okButton"));
}

class PageClicks : public PaintTest {
protected:
    static void userClick(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        userclicks::click(pageWidget(), p, button);
    }
    static void userMove(QPoint p) { userclicks::move(pageWidget(), p); }
    static void userDrag(QPoint from, QPoint to) { userclicks::drag(pageWidget(), from, to); }
    static QWidget* topAt(QPoint p) { return userclicks::hitAt(pageWidget(), p).widget; }
    static void newPageFrom(const QImage& picture)
    {
        windows().pageArea->pageView()->setBitmap(picture);
        windows().pageArea->refitPage();
    }
    static void pasteFromClipboard(const QImage& picture)
    {
        QApplication::clipboard()->setImage(picture);
        userclicks::clickControl(frameControl<QToolButton>("pasteButton"));
        ASSERT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    }
};

// A picked handle stays where it was while its point follows the mouse, so the
// drop and a right click on any handle reach the page.
TEST_F(PageClicks, CurveHandleIsDroppedByTheNextClickAndARightClickOnAHandleEndsTheCurve)
{
    newPage(300, 250);
    windows().toolsWindow->selectTool(12);
    userDrag({100, 100}, {160, 100}); // P0 (100, 100), P3 (160, 100), P1 (120, 80), P2 (140, 120)
    ASSERT_EQ(topAt({140, 120}), curveHandle(4));

    userClick({140, 120}); // picks P2
    userMove({101, 101});
    userMove({100, 100});
    EXPECT_EQ(curveHandle(4)->geometry().topLeft(), QPoint(132, 112)); // not yet moved
    // The drop lands on P0's handle, which lies there; it drops P2 all the same.
    ASSERT_EQ(topAt({100, 100}), curveHandle(1));
    userClick({100, 100});
    EXPECT_EQ(curveHandle(4)->geometry().topLeft(), QPoint(92, 92));
    EXPECT_EQ(windows().pageArea->handlePoints[3], QPoint(100, 100));

    // The right click lies on P3's handle and ends the curve.
    ASSERT_EQ(topAt({160, 100}), curveHandle(2));
    userClick({160, 100}, Qt::RightButton);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(curveHandle(n)->isVisible());
    // Through P0 (100,100), P1 (120,80), P2 (100,100), P3 (160,100) the curve
    // starts at P0 and at t = 1/2 lies at (115, 92.5).
    EXPECT_EQ(page().pixel(100, 100), kBlack);
    EXPECT_TRUE(page().pixel(115, 92) == kBlack || page().pixel(115, 93) == kBlack);
    EXPECT_EQ(page().pixel(130, 100), kWhite); // the first curve's middle was never drawn
}

TEST_F(PageClicks, AfterAZoomSpotTheNextRectangleStartsWhereItIsPressed)
{
    newPage(300, 300);
    userclicks::chooseFromPopup(QStringLiteral("Zoom x 8"),
                                [] { userclicks::clickControl(frameControl<QToolButton>("zoomAreaButton")); });
    userMove({100, 100});
    userClick({100, 100});
    ASSERT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("zoomSpots"))->isVisible());
    windows().toolsWindow->selectTool(5); // rectangle, black pen
    userDrag({20, 20}, {60, 50});
    EXPECT_EQ(page().pixel(20, 20), kBlack);
    EXPECT_EQ(page().pixel(20, 35), kBlack);
    EXPECT_EQ(page().pixel(90, 90), kWhite); // nothing reaches back to the spot's release
}

TEST_F(PageClicks, ChoosingAnotherToolEndsAZoomThatWasNeverPlaced)
{
    newPage(300, 300);
    userclicks::chooseFromPopup(QStringLiteral("Zoom x 4"),
                                [] { userclicks::clickControl(frameControl<QToolButton>("zoomAreaButton")); });
    ASSERT_FALSE(frameControl<QToolButton>("zoomAreaButton")->isEnabled());
    ASSERT_EQ(windows().toolsWindow->paintTools().tool(), 201);

    QAbstractButton* pencil = userclicks::buttonWithHint(windows().mainWindow, QStringLiteral("Pencil"));
    ASSERT_NE(pencil, nullptr);
    userclicks::clickControl(pencil);
    EXPECT_TRUE(frameControl<QToolButton>("zoomAreaButton")->isEnabled());
    EXPECT_TRUE(partControl<QToolButton>("zoomTab", "zoomOnButton")->isEnabled());
    EXPECT_FALSE(windows().mainWindow->findChild<QAction*>(QStringLiteral("zoomTimes4Action"))->isChecked());
    userClick({150, 150});
    EXPECT_FALSE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("zoomSpots"))->isVisible());

    // And the button arms a zoom again.
    userclicks::chooseFromPopup(QStringLiteral("Zoom x 2"),
                                [] { userclicks::clickControl(frameControl<QToolButton>("zoomAreaButton")); });
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 202);
}

// The stamp is laid with the floating clip put down first: dragging where the
// clip lay afterwards neither brings back the page under the stamp nor carries
// a copy of the clip away.
TEST_F(PageClicks, LogoStampPutsTheFloatingClipDown)
{
    newPage(300, 300);
    windows().segmorphAboutBox->setLogo(filled(20, 20, qRgb(0, 0, 0)));
    pasteFromClipboard(filled(20, 20, qRgb(255, 0, 0)));
    const QPoint at = windows().pageArea->clipPagePos();

    userclicks::chooseFromPopup(QStringLiteral("Paste very dark"),
                                [] { userclicks::clickControl(frameControl<QToolButton>("logoButton")); });
    // Strength 5 (amount 180) at the logo's bottom-right pixel (278, 278):
    // N = 240 + round(21 * 21 / 120) = 244, 255 - 255 * 180 / 244 = 66.9 -> 67.
    EXPECT_EQ(page().pixel(278, 278), qRgb(67, 67, 67));
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());

    userDrag(at + QPoint(10, 4), at + QPoint(60, 4));
    EXPECT_EQ(page().pixel(278, 278), qRgb(67, 67, 67));
    EXPECT_EQ(page().pixel(at.x() + 10, at.y() + 14), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(at.x() + 60, at.y() + 14), kWhite);
}

TEST_F(PageClicks, PageTintPutsTheFloatingClipDown)
{
    newPage(300, 300);
    pasteFromClipboard(filled(20, 20, qRgb(255, 0, 0)));
    const QPoint at = windows().pageArea->clipPagePos();

    windows().colorTint->showPreview(page().copy());
    windows().colorTint->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().colorTint));
    auto* offset = control<QSpinBox>(windows().colorTint, "offsetSpin");
    auto* ok = control(windows().colorTint, "okButton");
    ASSERT_NE(offset, nullptr);
    ASSERT_NE(ok, nullptr);
    offset->setValue(10); // offset 10: (255, 0, 0) -> (255, 10, 10)
    userclicks::clickControl(ok);
    EXPECT_EQ(page().pixel(at.x() + 10, at.y() + 14), qRgb(255, 10, 10));
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());

    userDrag(at + QPoint(10, 4), at + QPoint(60, 4));
    EXPECT_EQ(page().pixel(at.x() + 10, at.y() + 14), qRgb(255, 10, 10));
    EXPECT_EQ(page().pixel(at.x() + 60, at.y() + 14), kWhite);
}

// Every command that changes the page, run while a pasted clip floats, puts
// the clip down first: the command works on the page with the clip in it,
// Undo goes back to that page, and a drag where the clip lay neither brings
// back the page from before the command nor carries a copy of the clip away.
TEST_F(PageClicks, EveryPageCommandPutsAFloatingClipDownFirst)
{
    windows().segmorphAboutBox->setLogo(filled(20, 20, qRgb(0, 0, 0)));
    const struct {
        const char* command;
        std::function<void()> run;
        bool undoesToTheClip; // else Undo keeps the page as resized, as after a load
    } commands[] = {
        {"Rotate 90 Degrees", [] { chooseFromImageMenu(QStringLiteral("Rotate 90 Degrees")); }, true},
        {"Flip vertical", [] { chooseFromImageMenu(QStringLiteral("&Flip vertical")); }, true},
        {"Mirror horizontal", [] { chooseFromImageMenu(QStringLiteral("&Mirror horizontal")); }, true},
        {"Resize Canvas",
         [] {
             answerResize(320, 310);
             chooseFromImageMenu(QStringLiteral("Resize &Canvas"));
         },
         false},
        {"Resize Image",
         [] {
             answerResize(150, 160);
             chooseFromImageMenu(QStringLiteral("&Resize Image"));
         },
         false},
        {"SL", [] { clickSecondToolPage(QStringLiteral("Soften Light")); }, true},
        {"Blur Image", [] { clickSecondToolPage(QStringLiteral("Blur Image")); }, true},
        {"Darken Image", [] { clickSecondToolPage(QStringLiteral("Darken Image")); }, true},
        {"Lighten Image", [] { clickSecondToolPage(QStringLiteral("Lighten Image")); }, true},
        {"Clear Image", [] { clickInToolsWindow(QStringLiteral("Clear Image")); }, true},
        {"Heavy Soft Focus Filter",
         [] {
             clickInToolsWindow(QStringLiteral("Gradient Tools")); // its panel over the tools, and away again
             clickInToolsWindow(QStringLiteral("Heavy Soft Focus Filter"));
             clickInToolsWindow(QStringLiteral("Gradient Tools"));
         },
         true},
        {"logo stamp",
         [] {
             userclicks::chooseFromPopup(QStringLiteral("Paste very dark"), [] {
                 userclicks::clickControl(frameControl<QToolButton>("logoButton"));
             });
         },
         true},
        {"tint", [] { tintPageBy(10); }, true},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        QImage picture = filled(300, 300, qRgb(200, 220, 240));
        picture.setPixel(150, 1, qRgb(0, 0, 0)); // the turns and flips show
        newPageFrom(picture);
        pasteFromClipboard(filled(20, 20, qRgb(255, 0, 0)));
        const QPoint at = windows().pageArea->clipPagePos();
        const QImage withClip = page().copy();

        c.run();
        windows().toolsWindow->hide();
        EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());
        const QImage afterCommand = page().copy();
        EXPECT_NE(afterCommand, withClip); // the command did its work
        if (c.undoesToTheClip)
            EXPECT_EQ(windows().pageArea->undoCopy(), withClip);

        userDrag(at + QPoint(10, 10), at + QPoint(60, 10));
        EXPECT_EQ(page(), afterCommand);
    }
}

TEST_F(PageClicks, FaderLoadsAJpegAtItsOwnSize)
{
    const QString name = folder.file("wide.jpg");
    ASSERT_TRUE(filled(64, 48, qRgb(200, 100, 50)).save(name, "JPG"));
    control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(2); // the browser shows JPEGs at 1:4
    windows().imageFader->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().imageFader));
    platform::ui::primeFileDialog(name);
    auto* loadImage = control(windows().imageFader, "loadImageButton");
    auto* target = control<platform::ImageControl>(windows().imageFader, "targetPicture");
    ASSERT_NE(loadImage, nullptr);
    ASSERT_NE(target, nullptr);
    userclicks::clickControl(loadImage); // "Load image"
    EXPECT_EQ(target->bitmap().size(), QSize(64, 48));
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "scaleBox")->currentIndex(), 2);
    windows().imageFader->hide();
}

// The clip's source is held by the program: Mirror turns it and a second
// Mirror turns it back; Emboss starts again from the mirrored clip; the
// user's clipboard is never touched.
TEST_F(PageClicks, MirrorTurnsTheHeldClipAndEmbossFollowsIt)
{
    newPage(60, 40);
    const QImage picture = asymmetric();
    pasteFromClipboard(picture);
    userclicks::clickControl(partControl<QToolButton>("pastePanel", "pastePage2Button")); // page "2"
    QApplication::clipboard()->setText(QStringLiteral("the user's words"));

    ASSERT_TRUE(partControl<QToolButton>("pastePanel", "clipMirrorButton")->isVisible());
    userclicks::clickControl(partControl<QToolButton>("pastePanel", "clipMirrorButton"));
    EXPECT_TRUE(samePixels(windows().pageArea->clipView()->bitmap(), mirroredByHand(picture)));
    userclicks::clickControl(partControl<QToolButton>("pastePanel", "clipMirrorButton"));
    EXPECT_TRUE(samePixels(windows().pageArea->clipView()->bitmap(), picture));
    userclicks::clickControl(partControl<QToolButton>("pastePanel", "clipMirrorButton"));
    userclicks::clickControl(partControl<QToolButton>("pastePanel", "clipEmbossButton")); // "Emboss"
    EXPECT_TRUE(samePixels(windows().pageArea->clipView()->bitmap(), mirroredByHand(picture)));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's words"));
}

TEST_F(PageClicks, EndingTheMoverModeEmptiesTheMorphSource)
{
    newPage(300, 300);
    windows().pageArea->morphSource = filled(8, 8, qRgb(1, 2, 3));
    userclicks::clickControl(windows().mainWindow->findChild<QWidget*>(QStringLiteral("pixelMoversPageButton")));
    userclicks::clickControl(windows().mainWindow->findChild<QWidget*>(QStringLiteral("moveRightButton")));
    ASSERT_EQ(windows().toolsWindow->paintTools().tool(), 101);
    userclicks::clickControl(frameControl<QToolButton>("copyPageButton")); // a page command ends the mover mode
    EXPECT_TRUE(windows().pageArea->morphSource.isNull());
}

// Another program takes the clipboard back at once: the picture never gets
// there, and nothing is pasted.
TEST_F(PageClicks, PasteFromFileSaysSoWhenTheClipboardRefusesThePicture)
{
    newPage(60, 40);
    const QString name = folder.file("small.bmp");
    ASSERT_TRUE(filled(8, 6, qRgb(255, 0, 0)).save(name, "BMP"));
    const QImage before = page().copy();
    const bool pasteToFile = frameControl<QToolButton>("pasteToFileButton")->isEnabled();
    QClipboard* clipboard = QApplication::clipboard();
    const QMetaObject::Connection taken = QObject::connect(clipboard, &QClipboard::dataChanged, [clipboard] {
        if (!clipboard->image().isNull())
            clipboard->clear();
    });
    platform::ui::primeFileDialog(name);
    userclicks::clickControl(frameControl<QToolButton>("pasteFromFileButton")); // "Paste from file"
    QObject::disconnect(taken);
    EXPECT_TRUE(windows().clipboardUnavailableDialog->isVisible());
    EXPECT_EQ(control<QLabel>(windows().clipboardUnavailableDialog, "messageLabel")->text(), QStringLiteral("Clipboard Not Available or Empty"));
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_FALSE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("pastePanel"))->isVisible());
    EXPECT_EQ(frameControl<QToolButton>("pasteToFileButton")->isEnabled(), pasteToFile);
    EXPECT_EQ(page(), before);
}
