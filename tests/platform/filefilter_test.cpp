// Filter conversion both ways, on the filters the windows actually use.
#include <gtest/gtest.h>

#include "platform/ui/filefilter.h"

using platform::ui::filterIndexOf;
using platform::ui::firstExtensionAt;
using platform::ui::nameFilterAt;
using platform::ui::qtNameFilters;

// The text alternates descriptions and patterns, split at each bar. A description that already
// ends in its patterns is kept, whatever their case, with the separators between them turned into
// spaces. Otherwise the patterns are added in brackets: "JPEG (*.jpg)" names one of two, so it
// gets "(*.jpg *.jpeg)" as well. A last description without a pattern is dropped.
TEST(FileFilter, SpecToQtNameFilters)
{
    const struct {
        const char* written;
        QStringList filters;
    } cases[] = {
        {"Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIf (*.gif)|*.gif",
         {"Bitmap (*.bmp)", "JPEG (*.jpg)", "GIf (*.gif)"}},
        {"Windows Bitmap (*.bmp)|*.bmp", {"Windows Bitmap (*.bmp)"}},
        {"Windows Bitmap (*.BMP)|*.bmp", {"Windows Bitmap (*.BMP)"}},
        {"All Files|*.*", {"All Files (*.*)"}},
        {"JPEG (*.jpg)|*.jpg;*.jpeg", {"JPEG (*.jpg) (*.jpg *.jpeg)"}},
        {"All (*.bmp;*.ico)|*.bmp;*.ico|Icons (*.ico)|*.ico", {"All (*.bmp *.ico)", "Icons (*.ico)"}},
        {"(*.bmp;*.jpg,*.jpeg)|*.bmp;*.jpg;*.jpeg", {"(*.bmp *.jpg *.jpeg)"}},
        {"*.LST|*.lst|*.*|*.*", {"*.LST (*.lst)", "*.* (*.*)"}},
        {"All Files  (List of FileNames  OK )|*.*", {"All Files  (List of FileNames  OK ) (*.*)"}},
        {"Web Pages (*.html,*.htm) - Appended|*.html;*.htm",
         {"Web Pages (*.html,*.htm) - Appended (*.html *.htm)"}},
        {"Rich Text Files (*.RTF)|*.RTF|Dangling", {"Rich Text Files (*.RTF)"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtNameFilters(c.written), c.filters) << c.written;
}

// Indexes count from 1. An index outside the list, such as 0 or 4 of three, gives the first
// filter, while 0 as an answer from filterIndexOf means that the filter is not in the list.
TEST(FileFilter, IndexAndNameFilterRoundTrip)
{
    const QString written = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|All Files|*.*";
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(filterIndexOf(written, nameFilterAt(written, i)), i);
    EXPECT_EQ(nameFilterAt(written, 3), "All Files (*.*)");
    EXPECT_EQ(nameFilterAt(written, 0), "Rich Text Files (*.RTF)");
    EXPECT_EQ(nameFilterAt(written, 4), "Rich Text Files (*.RTF)");
    EXPECT_EQ(nameFilterAt("", 1), "");
    EXPECT_EQ(filterIndexOf(written, "Pictures (*.png)"), 0);
}

// Takes the first pattern that is a star, a dot and a plain extension: "run*.bmp" is passed over
// for "gif", and "*.*" yields nothing. The case is kept as written, and an index out of range
// falls back to the first type.
TEST(FileFilter, FirstExtensionOfAType)
{
    const QString pictures = "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg;*.jpeg|All|*.*";
    const struct {
        int index;
        const char* extension;
    } cases[] = {{1, "bmp"}, {2, "jpg"}, {3, ""}, {0, "bmp"}, {9, "bmp"}};
    for (const auto& c : cases)
        EXPECT_EQ(firstExtensionAt(pictures, c.index), c.extension) << c.index;
    EXPECT_EQ(firstExtensionAt("Lists|*.LST;*.txt", 1), "LST");
    EXPECT_EQ(firstExtensionAt("Frames|run*.bmp;*.gif", 1), "gif");
    EXPECT_EQ(firstExtensionAt("", 1), "");
}
