// The page as a document: its one change path, one level of undo and redo,
// the modified flag, the floating clip put down before any change, and what
// its views are told.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/page.h"

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

constexpr QRgb kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

void paint(QImage& page, QRgb colour) { page.fill(colour); }

} // namespace

TEST(Page, ChangeKeepsTheUndoCopyTheWayItIsAsked)
{
    struct Case {
        Page::Undo undo;
        QRgb undoColour; // what Undo goes back to after the page went white -> red
    };
    const Case cases[] = {
        {Page::Undo::Before, kWhite},
        {Page::Undo::After, kRed},
        {Page::Undo::Keep, kBlue}, // the copy the first change kept
    };
    for (const Case& c : cases) {
        Page page(filled(4, 3, kBlue), QStringLiteral("TEMP.BMP"));
        page.change(Page::Undo::Before, [](QImage& p) { paint(p, kWhite); });
        page.markSaved();
        if (c.undo == Page::Undo::Keep)
            page.change(Page::Undo::Keep, [](QImage& p) { paint(p, kWhite); }); // the earlier copy stays
        QSignalSpy modified(&page, &Page::modifiedChanged);
        QSignalSpy changed(&page, &Page::pictureChanged);
        page.change(c.undo, [](QImage& p) { paint(p, kRed); });
        EXPECT_EQ(page.picture().pixel(0, 0), kRed);
        EXPECT_TRUE(page.isModified());
        EXPECT_EQ(modified.count(), c.undo == Page::Undo::Keep ? 0 : 1);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(page.undoPicture().pixel(0, 0), c.undoColour) << int(c.undo);
    }
}

TEST(Page, UndoAndRedoSwapOneLevel)
{
    Page page(filled(4, 3, kWhite), QStringLiteral("TEMP.BMP"));
    page.change(Page::Undo::Before, [](QImage& p) { paint(p, kRed); });
    QSignalSpy redoable(&page, &Page::redoAvailable);

    page.undo();
    EXPECT_EQ(page.picture().pixel(0, 0), kWhite);
    EXPECT_EQ(page.redoPicture().pixel(0, 0), kRed);
    ASSERT_EQ(redoable.count(), 1);
    EXPECT_TRUE(redoable.last().at(0).toBool());

    page.redo();
    EXPECT_EQ(page.picture().pixel(0, 0), kRed);
    EXPECT_FALSE(redoable.last().at(0).toBool());
    EXPECT_EQ(page.undoPicture().pixel(0, 0), kWhite); // the snapshot stays

    // Undo twice: page and redo copy both the snapshot; nothing deeper.
    page.undo();
    page.undo();
    EXPECT_EQ(page.picture().pixel(0, 0), kWhite);
    EXPECT_EQ(page.redoPicture().pixel(0, 0), kWhite);
    EXPECT_TRUE(page.isModified());
}

// Drawing on the page after a change must not reach the copies Undo and Redo
// keep, though they share the picture until then.
TEST(Page, DrawingInPlaceLeavesTheUndoAndRedoCopies)
{
    Page page(filled(4, 3, kWhite), QStringLiteral("TEMP.BMP"));
    page.change(Page::Undo::Before);
    page.pixels().setPixel(1, 1, kRed);
    page.change(Page::Undo::Keep);
    EXPECT_EQ(page.undoPicture().pixel(1, 1), kWhite);
    page.undo();
    page.pixels().setPixel(2, 2, kGreen);
    EXPECT_EQ(page.redoPicture().pixel(1, 1), kRed);
    EXPECT_EQ(page.redoPicture().pixel(2, 2), kWhite);
    EXPECT_EQ(page.undoPicture().pixel(2, 2), kWhite);
}

TEST(Page, ViewsHearOfANewSizeOnlyWhenItChanges)
{
    Page page(filled(4, 3, kWhite), QStringLiteral("TEMP.BMP"));
    QSignalSpy sized(&page, &Page::sizeChanged);
    page.change(Page::Undo::Before, [](QImage& p) { paint(p, kRed); });
    EXPECT_EQ(sized.count(), 0);
    page.change(Page::Undo::Before, [](QImage& p) { p = filled(3, 4, kRed); });
    ASSERT_EQ(sized.count(), 1);
    EXPECT_EQ(sized.last().at(0).toSize(), QSize(3, 4));
    page.undo(); // back to 4 x 3
    EXPECT_EQ(sized.count(), 2);
    EXPECT_EQ(page.picture().size(), QSize(4, 3));
}

TEST(Page, SavedAndLoadedPagesAreNotModifiedAndNamesAreTold)
{
    Page page(filled(4, 3, kWhite), QStringLiteral("TEMP.BMP"));
    EXPECT_FALSE(page.isModified());
    page.change(Page::Undo::Before, [](QImage& p) { paint(p, kRed); });
    QSignalSpy modified(&page, &Page::modifiedChanged);
    page.markSaved();
    EXPECT_FALSE(page.isModified());
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.last().at(0).toBool());

    page.pixels() = filled(5, 5, kBlue);
    page.takeAsLoaded();
    EXPECT_FALSE(page.isModified());
    EXPECT_EQ(page.undoPicture(), page.picture());

    QSignalSpy named(&page, &Page::nameChanged);
    page.setName(QStringLiteral("cat.jpg"));
    page.setName(QStringLiteral("cat.jpg"));
    EXPECT_EQ(page.name(), QStringLiteral("cat.jpg"));
    EXPECT_EQ(named.count(), 1);
}

// While a clip floats, the page under it is what Undo keeps; a change puts
// the clip down first, so its undo copy holds the clip where it lay and no
// later composition can bring back the page from before the change.
TEST(Page, AChangePutsAFloatingClipDownFirst)
{
    Page page(filled(6, 6, kWhite), QStringLiteral("TEMP.BMP"));
    int settled = 0;
    page.setClipSettler([&settled] { ++settled; });
    page.floatClipOverPage();
    page.pixels().setPixel(2, 2, kRed);
    page.clipComposed();
    EXPECT_TRUE(page.clipFloats());
    EXPECT_EQ(page.undoPicture().pixel(2, 2), kWhite);

    page.change(Page::Undo::Before, [](QImage& p) { p.setPixel(0, 0, kBlue); });
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(page.clipFloats());
    EXPECT_EQ(page.undoPicture().pixel(2, 2), kRed); // the clip laid
    EXPECT_EQ(page.undoPicture().pixel(0, 0), kWhite); // without the change
    EXPECT_EQ(page.picture().pixel(0, 0), kBlue);

    page.change(Page::Undo::Before);
    EXPECT_EQ(settled, 1); // nothing floats any more
}

// The page under a floating clip is the one Undo keeps: laying the clip
// marks the page modified but does not reach that copy.
TEST(Page, ComposingTheClipLeavesThePageUnderIt)
{
    Page page(filled(6, 6, kWhite), QStringLiteral("TEMP.BMP"));
    page.floatClipOverPage();
    QSignalSpy changed(&page, &Page::pictureChanged);
    page.pixels().setPixel(1, 0, kRed);
    page.clipComposed();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(page.undoPicture().pixel(1, 0), kWhite);
    EXPECT_TRUE(page.isModified());
    page.setPageUnderClip(filled(6, 6, kGreen));
    EXPECT_EQ(page.undoPicture().pixel(0, 0), kGreen);
    page.undo();
    EXPECT_EQ(page.picture().pixel(1, 0), kGreen);
}
