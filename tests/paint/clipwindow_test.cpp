// The floating clip, its panel, the paste commands and the captures, driven
// through the real clipboard, the panel's buttons and mouse events on the page.
#include "testwindows.h"
#include "paint/page_area.h"
#include "model/page.h"
#include "paintfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include "modalanswers.h"
#include <QToolButton>

#include "../app/partcontrol.h"
#include "app/clipboard_unavailable_dialog.h"
#include "app/information_dialog.h"
#include "browser/image_browser.h"
#include "paint/clip/clipeffects.h"
#include "paint/clipframe.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/spinbutton.h"
#include "platform/ui/filedialog.h"
#include "testpictures.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// Both carry full alpha, as QImage::pixel reports for an opaque picture, so whole QRgb values can
// be compared.
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Red holds the column and green the row, so a copy that is off by one pixel differs from the
// expected one. That works while both sides stay at 256 or less, since qRgb keeps only the low
// eight bits. The fixed blue of 99 means no pixel is white, so white in a capture can only be
// filling.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 99));
    return image;
}

void putOnClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }
// QImage's equality also compares formats, so the clipboard picture is brought to the RGB32 that
// numbered() uses before it is compared.
QImage onClipboard() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

void setPage(const QImage& picture)
{
    windows().pageArea->pageView()->setBitmap(picture);
    windows().pageArea->refitPage();
}

QPoint clipAt() { return windows().pageArea->clipPagePos(); }

// For buttons looked up by tooltip. The first match is returned; a miss is recorded as a test
// failure and gives nullptr.
QToolButton* buttonWithHintIn(QWidget* window, const char* hint)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == QLatin1String(hint))
            return button;
    ADD_FAILURE() << "no button " << hint;
    return nullptr;
}

// The item is the action's object name, not its caption, and must exist below the main menu
// because the result of the lookup is used unchecked.
void trigger(const char* item)
{
    frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QLatin1String(item))->trigger();
}

// Once the paste-intensity menu waits for a choice, chooses the named item
// (or, with an empty name, closes the menu without a choice).
void answerPopup(const QString& item)
{
    // Has to be armed before the click that opens the menu, because that click does not return
    // until the menu is closed. The name is captured by value, since the lambda runs after this
    // function has ended.
    testenv::whenModalWaits([item](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu)
            return false;
        if (item.isEmpty()) {
            menu->close();
            return true;
        }
        QAction* action = menu->findChild<QAction*>(item);
        EXPECT_NE(action, nullptr) << item.toStdString();
        // Making the action active and pressing Return takes the same route through the menu as a
        // user's choice, so the menu closes itself with that action as its result.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
    });
}

} // namespace

TEST_F(PaintTest, PasteFloatsTheClipAtLeastTenPixelsASide)
{
    newPage(100, 80);
    // Starts from an unmodified page, so that the isModified check after the paste can only be
    // satisfied by the paste itself.
    windows().pageArea->page().markSaved();
    putOnClipboard(filled(4, 20, qRgb(255, 0, 0)));
    frameControl<QToolButton>("pasteButton")->click();
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_TRUE(windows().pageArea->isModified());
    // The narrow side is lifted to 10 and the same amount is added to the other side: 4 + 6 = 10
    // and 20 + 6 = 26. The 6 is kept in clipSizeCorrection.
    EXPECT_EQ(QSize(windows().pageArea->shownClipWidth, windows().pageArea->shownClipHeight), QSize(10, 26));
    EXPECT_EQ(windows().pageArea->clipSizeCorrection, 6);
    EXPECT_EQ(clipAt(), QPoint(1, 3));
    // page() includes the floating clip. From (1, 3) a 10 x 26 clip covers columns 1 to 10 and
    // rows 3 to 28, so this is its last pixel and column 11 is page again.
    EXPECT_EQ(page().pixel(10, 28), qRgb(255, 0, 0)); // shown stretched
    EXPECT_EQ(page().pixel(11, 28), kWhite);
    EXPECT_EQ(windows().pageArea->undoCopy(), filled(100, 80, kWhite)); // the page before the paste
    EXPECT_TRUE(windows().pageArea->findChild<QWidget*>(QStringLiteral("clipFrame"))->isVisible());
    EXPECT_EQ(windows().pageArea->findChild<QWidget*>(QStringLiteral("clipFrame"))->geometry().size(), QSize(10, 26));

    partControl<QToolButton>("pastePanel", "clipInitialSizeButton")->click(); // "Initial Size"
    EXPECT_FALSE(windows().pageArea->clipResized);
    // At the natural width of 4 the clip covers columns 1 to 4 only, and column 5, which was red
    // while stretched, has to be restored to the page's white.
    EXPECT_EQ(page().pixel(4, 3), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(5, 3), kWhite);
}

TEST_F(PaintTest, ClipboardWithoutAUsablePictureLeavesPageAndClip)
{
    newPage(60, 40, 0x00FF00);
    const QImage before = page();
    // The clip view keeps its picture between pastes, so a refused paste must leave this one in
    // place as well as the page.
    const QImage clipBefore = windows().pageArea->clipView()->bitmap();
    QApplication::clipboard()->setText(QStringLiteral("words"));
    frameControl<QToolButton>("pasteButton")->click();
    // This dialog is still open after the click has returned, so unlike the information dialog
    // further down it needs no answer armed beforehand.
    EXPECT_TRUE(windows().clipboardUnavailableDialog->isVisible());
    EXPECT_EQ(control<QLabel>(windows().clipboardUnavailableDialog, "messageLabel")->text(), "Clipboard Not Available or Empty");
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_EQ(page(), before);
    EXPECT_EQ(windows().pageArea->clipView()->bitmap(), clipBefore);

    // One pixel wider than the limit of 16384 that the message names. The height of 1 keeps the
    // test picture small.
    putOnClipboard(filled(16385, 1, kBlack));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    frameControl<QToolButton>("pasteButton")->click();
    EXPECT_TRUE(control<QLabel>(windows().informationDialog, "line2Label")->text().contains("16384"));
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_EQ(page(), before);
    EXPECT_EQ(windows().pageArea->clipView()->bitmap(), clipBefore);
}

TEST_F(PaintTest, DraggingMovesTheClipAndAPressOnItsEdgeEndsFloating)
{
    newPage(100, 80);
    putOnClipboard(filled(20, 10, kBlack));
    frameControl<QToolButton>("pasteButton")->click();
    ASSERT_EQ(clipAt(), QPoint(1, 3));
    // The press lies inside the clip, which covers (1, 3) to (20, 12), so the clip follows the
    // mouse by the full distance: (1, 3) + (20, 30) = (21, 33).
    drag(QPoint(5, 6), QPoint(25, 36));
    EXPECT_EQ(clipAt(), QPoint(21, 33));
    EXPECT_EQ(page().pixel(2, 4), kWhite); // the old place restored
    EXPECT_EQ(page().pixel(21, 33), kBlack);
    // The far corner of the moved clip: 21 + 20 - 1 = 40 and 33 + 10 - 1 = 42.
    EXPECT_EQ(page().pixel(40, 42), kBlack);
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());

    click(QPoint(21, 38)); // exactly on the left edge: outside
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_EQ(clipAt(), QPoint(21, 33));
    EXPECT_EQ(page().pixel(21, 33), kBlack); // the clip stays as it was laid
}

TEST_F(PaintTest, PanelButtonsMoveAndSizeTheClip)
{
    newPage(300, 200);
    putOnClipboard(filled(100, 60, kBlack));
    frameControl<QToolButton>("pasteButton")->click();
    partControl<QToolButton>("pastePanel", "clipDoubleButton")->click();
    partControl<QToolButton>("pastePanel", "clipDoubleButton")->click();
    // Two clicks together add half of the natural size, 100 to 150 and 60 to 90; they do not
    // double it twice.
    EXPECT_EQ(QSize(windows().pageArea->shownClipWidth, windows().pageArea->shownClipHeight), QSize(150, 90));
    // "Initial Size": 1:1, the frame at the natural size again
    partControl<QToolButton>("pastePanel", "clipInitialSizeButton")->click();
    EXPECT_EQ(QSize(windows().pageArea->shownClipWidth, windows().pageArea->shownClipHeight), QSize(100, 60));
    for (int i = 0; i < 4; ++i)
        partControl<QToolButton>("pastePanel", "clipHalfButton")->click();
    // The lower limit of 10 holds for each side by itself, so a 100 x 60 clip ends as a square and
    // loses its proportions.
    EXPECT_EQ(QSize(windows().pageArea->shownClipWidth, windows().pageArea->shownClipHeight), QSize(10, 10));
    partControl<platform::SpinButton>("pastePanel", "clipWidthSpin")->upButton()->click();
    EXPECT_EQ(windows().pageArea->shownClipWidth, 11);

    partControl<QToolButton>("pastePanel", "clipInitialSizeButton")->click();
    partControl<QToolButton>("pastePanel", "clipRightButton")->click();
    partControl<platform::SpinButton>("pastePanel", "clipLeftRightSpin")->downButton()->click();
    partControl<platform::SpinButton>("pastePanel", "clipUpDownSpin")->upButton()->click();
    // The arrow button moves by 1 and the spin buttons by 10. From (1, 3) that gives 1 + 1 + 10 =
    // 12 across and 3 - 10 = -7 down, so a clip may reach past the top of the page.
    EXPECT_EQ(clipAt(), QPoint(12, -7));

    // With "Drag" ticked the moves leave their copies; a mouse drag does not.
    partControl<QCheckBox>("pastePanel", "clipDragBox")->setChecked(true);
    partControl<platform::SpinButton>("pastePanel", "clipUpDownSpin")->downButton()->click();
    partControl<QToolButton>("pastePanel", "clipRightButton")->click();
    // The clip is now at (13, 3), so column 12 lies just left of it and can be black only because
    // an earlier position left its copy.
    EXPECT_EQ(page().pixel(12, 3), kBlack);
    drag(QPoint(50, 10), QPoint(150, 110));
    // The mouse drag also removes the copies that the buttons left before it. The clip itself goes
    // from (13, 3) by (100, 100) to (113, 103).
    EXPECT_EQ(page().pixel(12, 3), kWhite);
    EXPECT_EQ(clipAt(), QPoint(113, 103));
}

TEST_F(PaintTest, CaptureBoxPutsTheInsideOnTheClipboard)
{
    setPage(numbered(80, 60));
    const QImage before = page();
    windows().toolsWindow->selectOutlineTool(toolcodes::RectangleOutline);
    click(QPoint(5, 7));
    // A click without a drag still gives a box, 10 pixels to a side. Its outline is not captured,
    // which leaves the 9 x 9 pixels from (6, 8) to (14, 16).
    EXPECT_EQ(onClipboard(), before.copy(6, 8, 9, 9));
    EXPECT_EQ(QPoint(windows().pageArea->blendAreaLeft, windows().pageArea->blendAreaTop), QPoint(6, 8));

    // Dragged from the lower right to the upper left, to show that the corners are put in order.
    // Inside the outline lie columns 11 to 29 and rows 6 to 19, hence 19 x 14.
    drag(QPoint(30, 20), QPoint(10, 5));
    EXPECT_EQ(onClipboard(), before.copy(11, 6, 19, 14));
    EXPECT_EQ(page(), before);
    EXPECT_EQ(windows().pageArea->pageTools->overlay()->band(), PageOverlay::Band::None);

    windows().toolsWindow->paintTools().setBackColour(0x0000FF); // red
    windows().toolsWindow->selectCut();
    drag(QPoint(10, 5), QPoint(30, 20));
    EXPECT_EQ(onClipboard(), before.copy(11, 6, 19, 14));
    // The cut clears more than it copies: the left and top edge at (10, 5) is filled too, although
    // the clipboard picture starts at (11, 6). The end corner (30, 20) keeps its colour.
    EXPECT_EQ(page().pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(29, 19), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(30, 20), before.pixel(30, 20));
}

TEST_F(PaintTest, LassoAndEllipseCaptures)
{
    setPage(numbered(200, 100));
    const QImage before = page();
    windows().toolsWindow->selectOutlineTool(toolcodes::LassoOutline);
    click(QPoint(10, 10));
    QTest::mouseMove(pageWidget(), QPoint(30, 10));
    click(QPoint(40, 10));
    EXPECT_EQ(windows().pageArea->pageTools->overlay()->outline().size(), 3); // clicked so far, drawn over the page
    EXPECT_EQ(page(), before);
    // The right click adds the last corner and closes the outline into a triangle of (10, 10),
    // (40, 10) and (10, 40).
    click(QPoint(10, 40), Qt::RightButton);
    const QImage lasso = onClipboard();
    // The captured picture is the 30 x 30 extent plus 4 on each side. It starts 2 pixels before
    // the outline, at (8, 8), so its (12, 12) is the page's (20, 20).
    ASSERT_EQ(lasso.size(), QSize(34, 34));
    EXPECT_EQ(lasso.pixel(12, 12), before.pixel(20, 20));
    // This is the page's (33, 33), beyond the slanted side, where x + y = 50. It lies inside the
    // bounding box but outside the lasso, so it is white.
    EXPECT_EQ(lasso.pixel(25, 25), kWhite);
    EXPECT_TRUE(windows().pageArea->pageTools->overlay()->outline().isEmpty());
    // The point counter and the outline both start afresh after a capture; otherwise the next
    // lasso would continue this one.
    EXPECT_EQ(windows().pageArea->nextPointNumber, 1);
    EXPECT_EQ(page(), before);

    windows().toolsWindow->selectOutlineTool(toolcodes::CaptureCircle);
    drag(QPoint(30, 20), QPoint(130, 80));
    const QImage ellipse = onClipboard();
    // The same margin as for the lasso: 100 + 4 by 60 + 4, starting at (28, 18). The centre (52,
    // 32) is therefore the page's (80, 50), and the corner lies outside the ellipse.
    ASSERT_EQ(ellipse.size(), QSize(104, 64));
    EXPECT_EQ(ellipse.pixel(0, 0), kWhite);
    EXPECT_EQ(ellipse.pixel(52, 32), before.pixel(80, 50));
    EXPECT_EQ(page(), before);
}

TEST_F(PaintTest, CopyAndCutPutThePageOnTheClipboard)
{
    setPage(numbered(30, 20));
    const QImage before = page();
    trigger("Copy1");
    EXPECT_EQ(onClipboard(), before);
    windows().toolsWindow->paintTools().setBackColour(0x00FF00);
    trigger("Cut1");
    // The cut has to copy before it fills; in the other order the clipboard would hold a plain
    // green picture here.
    EXPECT_EQ(onClipboard(), before);
    EXPECT_EQ(page(), filled(30, 20, qRgb(0, 255, 0)));
}

TEST_F(PaintTest, EffectsImprintAndShadowTheFloatingClip)
{
    newPage(80, 60, 0x0000FA); // (250, 0, 0)
    putOnClipboard(filled(10, 10, kBlack));
    frameControl<QToolButton>("pasteButton")->click();
    partControl<QToolButton>("pastePanel", "pastePage2Button")->click(); // page "2"
    EXPECT_TRUE(partControl<QFrame>("pastePanel", "clipEffectsPage")->isVisible());
    partControl<QToolButton>("pastePanel", "darkImprintButton")->click();
    // The imprint takes 48 from each channel under the clip's dark pixels and stops at 0: 250 - 48
    // = 202. The page shows the imprint in place of the clip, which goes on floating.
    EXPECT_EQ(page().pixel(5, 5), qRgb(202, 0, 0));
    EXPECT_EQ(page().pixel(20, 20), qRgb(250, 0, 0));
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());

    partControl<QToolButton>("pastePanel", "dropShadowButton")->click();
    EXPECT_EQ(page().pixel(5, 5), kBlack);              // the clip lies over its shadow
    EXPECT_EQ(page().pixel(12, 13), qRgb(190, 0, 0));   // all five passes: 250 - 5 x 12
    EXPECT_EQ(page().pixel(0, 0), qRgb(250, 0, 0));
    partControl<QToolButton>("pastePanel", "clipRightButton")->click(); // a recomposition takes the shadow away
    EXPECT_EQ(page().pixel(12, 13), qRgb(250, 0, 0));

    // Moves the clip back to (1, 3), the position from which the emboss coordinates below are
    // worked out.
    partControl<QToolButton>("pastePanel", "clipLeftButton")->click();
    // emboss: dark under the clip, light one pixel up and left
    partControl<QToolButton>("pastePanel", "clipEmbossButton")->click();
    EXPECT_EQ(page().pixel(10, 5), qRgb(202, 0, 0));
    // Only the light copy reaches column 0: 250 + 48 is held at 255, and the other channels rise
    // from 0 to 48.
    EXPECT_EQ(page().pixel(0, 5), qRgb(255, 48, 48));
    // Both copies meet here, and the order shows: dark first gives (202, 0, 0), then light gives
    // (250, 48, 48). Light first would end at (207, 0, 0), because the clamping would fall
    // elsewhere.
    EXPECT_EQ(page().pixel(5, 5), qRgb(250, 48, 48));
    EXPECT_EQ(windows().pageArea->undoCopy(), filled(80, 60, qRgb(250, 0, 0))); // Undo goes back before the paste
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());

    const QPoint before = clipAt();
    partControl<QToolButton>("pastePanel", "text3DButton")->click(); // 3D text leaves the clip 4 right and 2 down
    EXPECT_EQ(clipAt(), before + QPoint(4, 2));
}

TEST_F(PaintTest, MirrorAndRotationGiveTheUsersClipboardBack)
{
    newPage(200, 200);
    const QImage picture = numbered(6, 4);
    putOnClipboard(picture);
    frameControl<QToolButton>("pasteButton")->click();
    partControl<QToolButton>("pastePanel", "clipMirrorButton")->click();
    EXPECT_EQ(windows().pageArea->clipView()->bitmap(), clip::mirrored(picture));
    // Whatever the mirroring does with the clipboard on its way, the user's own picture must be
    // there afterwards, not the mirrored one.
    EXPECT_EQ(onClipboard(), picture);
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());

    partControl<QToolButton>("pastePanel", "rotate90Button")->click(); // "90"
    // The button both enters its angle in the panel and turns the clip at once, without a click on
    // the rotate button.
    EXPECT_EQ(partControl<QSpinBox>("pastePanel", "rotationAngleSpin")->value(), 90);
    EXPECT_EQ(windows().pageArea->clipView()->bitmap().size(), QSize(17, 17));
    EXPECT_TRUE(windows().pageArea->clipRotated);
    EXPECT_EQ(onClipboard(), picture);

    partControl<QLineEdit>("pastePanel", "rotationAngleEdit")->setText(QStringLiteral("4a"));
    // Text that is not wholly a number counts as 0, without keeping the leading 4, and the field
    // itself is rewritten to match. Numbers beyond the range are held at its end, so 400 becomes
    // 360.
    EXPECT_EQ(partControl<QSpinBox>("pastePanel", "rotationAngleSpin")->value(), 0);
    EXPECT_EQ(partControl<QLineEdit>("pastePanel", "rotationAngleEdit")->text(), "0");
    partControl<QLineEdit>("pastePanel", "rotationAngleEdit")->setText(QStringLiteral("400"));
    EXPECT_EQ(partControl<QSpinBox>("pastePanel", "rotationAngleSpin")->value(), 360);

    // The rotation starts from the clip's own picture, which the program
    // holds: an emptied clipboard takes nothing from it.
    partControl<QLineEdit>("pastePanel", "rotationAngleEdit")->setText(QStringLiteral("90"));
    QApplication::clipboard()->clear();
    partControl<QToolButton>("pastePanel", "rotateClipButton")->click();
    // The same size as after the first rotation: the angle is applied to the unrotated clip again,
    // not to the 17 x 17 result, so repeated rotations do not add up.
    EXPECT_EQ(windows().pageArea->clipView()->bitmap().size(), QSize(17, 17));
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

TEST_F(PaintTest, PasteFromFileRefusesPicturesOver2500Pixels)
{
    newPage(60, 40);
    const QImage before = page();
    ASSERT_TRUE(platform::writeBmp(filled(2501, 2, kBlack), folder.file("wide.bmp")));
    // A marker picture: if the refused file had got as far as the clipboard, this would no longer
    // be there.
    putOnClipboard(filled(3, 3, qRgb(1, 2, 3)));
    // The file choice and the answer to the message are both prepared before the click, since the
    // click runs through both dialogs before it returns.
    platform::ui::primeFileDialog(folder.file("wide.bmp"));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    frameControl<QToolButton>("pasteFromFileButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Image is wider or higher than 2500");
    EXPECT_FALSE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_EQ(page(), before);
    EXPECT_EQ(onClipboard(), filled(3, 3, qRgb(1, 2, 3)));
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "scaleBox")->currentIndex(), 2);
    EXPECT_TRUE(windows().imageBrowser->isVisible());

    ASSERT_TRUE(platform::writeBmp(numbered(30, 20), folder.file("small.bmp")));
    platform::ui::primeFileDialog(folder.file("small.bmp"));
    trigger("PasteFromFile1");
    // An accepted file travels through the clipboard and stays there, replacing what the user had,
    // unlike mirroring and rotation.
    EXPECT_EQ(onClipboard(), numbered(30, 20));
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_EQ(page().pixel(1, 3), numbered(30, 20).pixel(0, 0));
}

TEST_F(PaintTest, PasteIntensityMenuFadesOrStampsTheLogo)
{
    newPage(300, 300);
    putOnClipboard(filled(20, 10, kBlack));
    answerPopup(QString());
    frameControl<QToolButton>("logoButton")->click(); // logo mode, then dismissed
    EXPECT_FALSE(windows().pageArea->logoMode);

    answerPopup(QStringLiteral("Pastemedium1"));
    frameControl<QToolButton>("pasteTransparentButton")->click();
    EXPECT_TRUE(windows().pageArea->fadedPaste);
    EXPECT_EQ(windows().pageArea->pasteIntensity, 130);
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    // 111/241 of white, on the clip's own rows 3..12
    EXPECT_EQ(page().pixel(5, 3), qRgb(117, 117, 117));
    EXPECT_EQ(page().pixel(5, 12), qRgb(117, 117, 117));
    EXPECT_EQ(page().pixel(5, 2), kWhite);
    EXPECT_EQ(page().pixel(5, 13), kWhite);

    // Ends the floating first, so that the snapshot holds the laid-down clip and any later
    // difference comes from the logo.
    partControl<QToolButton>("pastePanel", "clipDoneButton")->click(); // "Done"
    const QImage faded = page();
    answerPopup(QStringLiteral("Pasteverydark1"));
    frameControl<QToolButton>("logoButton")->click();
    EXPECT_FALSE(windows().pageArea->logoMode);
    EXPECT_EQ(page().copy(0, 0, 250, 250), faded.copy(0, 0, 250, 250));
    EXPECT_NE(page(), faded); // the logo went into the bottom-right corner
}

TEST_F(PaintTest, TemplateCaptureTakesThePageUnderTheTemplate)
{
    setPage(numbered(80, 60));
    // Taken before the template is pasted, because the floating template is drawn into page() and
    // would hide the pixels to be captured.
    const QImage before = page();
    QImage shape = filled(5, 5, kWhite);
    shape.setPixel(2, 2, kBlack);
    putOnClipboard(shape);
    // The template is read from the clipboard at this click, so the shape has to be put there
    // first.
    buttonWithHintIn(windows().toolsWindow, "Captures an area using current clipboard as template")->click();
    EXPECT_TRUE(windows().pageArea->templatePasted);
    partControl<QToolButton>("pastePanel", "clipDownButton")->click();
    partControl<QToolButton>("pastePanel", "clipDoneButton")->click(); // "Done" captures
    EXPECT_FALSE(windows().pageArea->templatePasted);
    QImage expected = filled(5, 5, kWhite);
    // One step down puts the template at (1, 4), so its black pixel (2, 2) lies over the page's
    // (3, 6). Black pixels take the page's colour and white ones stay white.
    expected.setPixel(2, 2, before.pixel(3, 6));
    EXPECT_EQ(onClipboard(), expected);
    // The capture replaces the template in the clip view as well as on the clipboard.
    EXPECT_EQ(windows().pageArea->clipView()->bitmap(), expected);
}
