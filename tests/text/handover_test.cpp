/*
 * Checks how text and pictures leave the text tab: to files, the paint page, the scrambler, the
 * browsers, a printer and the e-mail picture cache. The first tests call the naming and drawing
 * functions directly; the later ones press the real buttons and menu items and look at what
 * arrives at the other end. File dialogs, print dialogs and questions are answered in advance, so
 * the answer must be set before the control that needs it is triggered. Pictures are judged by
 * where their ink lies, not by comparing glyphs.
 */
#include <QAction>
#include <algorithm>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPdfDocument>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/filedialog.h"
#include "platform/webview.h"
#include "scrambler/scrambler_window.h"
#include "text/handovernames.h"
#include "text/textpicture.h"
#include "textfixture.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// The name must be the object name of an action below the main window.
QAction* action(const char* name)
{
    return windows().mainWindow->findChild<QAction*>(QLatin1String(name));
}

// Rows of the picture holding a pixel that is not white.
QList<int> inkedRows(const QImage& image)
{
    // Rows come out once each and in rising order, so first and last give the top and bottom of
    // the ink.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        // The picture must have 32 bits a pixel to be read this way. The mask below drops the
        // alpha byte, so white counts as white whatever its opacity.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                rows << y;
                break;
            }
    }
    return rows;
}

// Gives the picture's width when there is no ink, which lets a caller test for a blank area by
// comparing with the width.
int firstInkedColumn(const QImage& image)
{
    int first = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The bound shrinks with each find: once column 7 is inked, later rows are searched from 0
        // to 6.
        for (int x = 0; x < first; ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                first = x;
    }
    return first;
}

// Where the web view is asked to go; nothing is fetched.
struct CaughtNavigation {
    // The handler holds a pointer to this object, so it must stay alive for as long as the view
    // may navigate. Setting the cancel flag stops the load after the address has been noted.
    explicit CaughtNavigation(platform::WebView* view)
    {
        QObject::connect(view, &platform::WebView::beforeNavigate, view, [this](const QUrl& url, bool* cancel) {
            urls << url;
            *cancel = true;
        });
    }
    QList<QUrl> urls;
};

} // namespace

TEST(TextHandoverNames, SavedNamesGetTheirFiltersExtension)
{
    const struct {
        int filter;
        const char* name;
        const char* saved;
    } cases[] = {{1, "x.htm", "x.htm.html"}, {1, "x.HTML", "x.HTML"}, {2, "n.txt", "n.txt"}, {2, "n.rtf", "n.rtf.txt"},
                 {3, "z.dat", "z.dat"},      {4, "s.txt", "s.txt.rtf"}, {4, "s.Rtf", "s.Rtf"}};
    // The extension is appended, not exchanged: x.htm under filter 1 becomes x.htm.html. A name
    // that already ends in the right one is kept whatever its case, as x.HTML is, and filter 3
    // adds nothing.
    for (const auto& tc : cases)
        EXPECT_EQ(savedTextName(tc.name, tc.filter), tc.saved) << tc.filter << " " << tc.name;
}

TEST(TextHandoverNames, LookupEncodesTheSelection)
{
    // The ampersand and the hash must be encoded, as they would otherwise start a new parameter
    // and a fragment, cutting the query short. The é becomes its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(lookupAddress("https://dict.example", QString::fromUtf8("café & b#1")),
              "https://dict.example/search?q=caf%C3%A9%20%26%20b%231");
    // A slash at the end of the base address is not doubled.
    EXPECT_EQ(lookupAddress("https://dict.example/", ""), "https://dict.example/search?q=");
}

TEST(TextHandoverNames, EmailPictureDateKeepsOnlyDigits)
{
    // Each character that is not a digit turns into one dash. The slashes would otherwise name
    // folders, and the seven characters from the first dot to the blank before 2026 give seven
    // dashes.
    EXPECT_EQ(emailPictureName("/p/", "12/17/26"), "/p/clpcache/TMP_12-17-26.gif");
    EXPECT_EQ(emailPictureName("/p/", QString::fromUtf8("17. Dez. 2026")), "/p/clpcache/TMP_17-------2026.gif");
}

TEST(TextHandoverPicture, LinesAreStackedFromTwoAtFiveAcross)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    const QStringList lines{"one", "a longer line", "end"};
    const TextPicture picture = textLinesPicture(lines, font, Qt::black);
    // Measured for the picture itself, so that the font is scaled by the same resolution as in the
    // drawing.
    const QFontMetrics metrics(font, &picture.bitmap);
    const int h = metrics.height();
    const int widest = metrics.horizontalAdvance("a longer line");
    // Five pixels are left free on either side. The lines start at 2 and take 3 * h, which leaves
    // 4 below them.
    ASSERT_EQ(picture.bitmap.size(), QSize(widest + 10, 3 * h + 6));
    EXPECT_GE(firstInkedColumn(picture.bitmap), 5);
    const QList<int> rows = inkedRows(picture.bitmap);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_GE(rows.first(), 2);
    EXPECT_LT(rows.last(), 2 + 3 * h);
    // With a line height of 12, the bands would be rows 2 to 13, 14 to 25 and 26 to 37.
    for (int i = 0; i < 3; ++i) // each line inks its own band
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](int y) { return y >= 2 + i * h && y < 2 + (i + 1) * h; }))
            << i;

    // No lines give a null picture, which is told apart from the refused one below by tooLarge.
    EXPECT_TRUE(textLinesPicture({}, font, Qt::black).bitmap.isNull());
    font.setPointSize(400);
    // Sixty lines at 400 points are refused with a flag and no bitmap, so callers must look at the
    // flag before using the picture.
    const TextPicture tall = textLinesPicture(QStringList(60, "x"), font, Qt::black);
    EXPECT_TRUE(tall.tooLarge);
    EXPECT_TRUE(tall.bitmap.isNull());
}

TEST_F(TextTest, SaveAsWritesByFilterAndTypedName)
{
    htmlEditor()->setPlainText("<HTML>\n</HTML>");
    const struct {
        int filter;
        const char* typed;
        const char* written;
        bool plain;
    } cases[] = {{1, "x.htm", "x.htm.html", true}, {2, "n.txt", "n.txt", true}, {3, "z.dat", "z.dat", false},
                 {4, "s.txt", "s.txt.rtf", false}};
    // Filters 1 and 2 write plain text, 3 and 4 write RTF. The filter decides this and not the
    // name, so z.dat holds RTF.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.typed);
        platform::ui::primeFileDialog(folder.file(tc.typed), tc.filter);
        control<QToolButton>("saveHtmlAsButton")->click();
        const QByteArray written = readFile(folder.file(tc.written));
        EXPECT_EQ(written == "<HTML>\n</HTML>", tc.plain);
        EXPECT_EQ(written.startsWith("{\\rtf1"), !tc.plain);
        // The label takes the name as written, with the added extension, not as typed.
        EXPECT_EQ(control<QLabel>("htmlFileName")->text(), folder.file(tc.written));
    }

    // The question names the file that would be replaced; "No" and Cancel
    // write nothing and keep the document's name.
    htmlEditor()->setPlainText("changed");
    QStringList asked;
    answerQuestions({"No"}, &asked);
    // The dialog returns x.htm, but the name becomes x.htm.html, which the first row created. The
    // overwrite question must therefore come after the extension is added.
    platform::ui::primeFileDialog(folder.file("x.htm"), 1);
    EXPECT_FALSE(textTab()->saveHtmlAs(control<QLabel>("htmlFileName")->text()));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.value(0).contains(folder.file("x.htm.html")));
    platform::ui::primeFileDialog(QString());
    EXPECT_FALSE(textTab()->saveHtmlAs(control<QLabel>("htmlFileName")->text()));
    // The editor now holds "changed", so the old content shows that neither attempt wrote.
    EXPECT_EQ(readFile(folder.file("x.htm.html")), "<HTML>\n</HTML>");
    // Still the name from the last row of the table.
    EXPECT_EQ(control<QLabel>("htmlFileName")->text(), folder.file("s.txt.rtf"));
}

TEST_F(TextTest, OpenAsksOverChangedTextAndReadsByContent)
{
    htmlEditor()->setPlainText("keep me");
    htmlEditor()->document()->setModified(true);
    QStringList asked;
    answerQuestions({"No"}, &asked);
    // No file dialog is primed: "No" has to end the command before one opens.
    control<QToolButton>("openHtmlButton")->click();
    EXPECT_EQ(asked, QStringList{"Ok to clear text?"});
    EXPECT_EQ(htmlEditor()->toPlainText(), "keep me");

    // RTF under a .txt name, so going by the extension would show the markup as text.
    const QString rtf = writeFile("letter.txt", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain \\b bold\\b0\\par}");
    htmlEditor()->document()->setModified(false);
    // Plain-text mode is switched on to show that loading RTF switches it off again; otherwise the
    // bold would have no place.
    htmlEditor()->setPlainTextMode(true);
    platform::ui::primeFileDialog(rtf);
    action("OpenTextFile1")->trigger();
    EXPECT_EQ(htmlEditor()->toPlainText(), "plain bold");
    QTextCursor at(htmlEditor()->document());
    // Reads the character before position 8, the o of "bold".
    at.setPosition(8);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(htmlEditor()->plainTextMode());
    EXPECT_EQ(control<QLabel>("htmlFileName")->text(), rtf);
}

TEST_F(TextTest, PaintButtonPastesTheLinesWithTheFontColourAsShade)
{
    htmlEditor()->clear();
    control<QToolButton>("htmlToPaintButton")->click();
    // An empty editor pastes nothing.
    EXPECT_FALSE(windows().pageArea->clipView()->isVisible());

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    htmlEditor()->setEditorFont(font);
    htmlEditor()->setEditorColor(QColor(0, 0, 200));
    htmlEditor()->setPlainText("one\ntwo\nthree");
    showFrameTab("textPage");
    control<QToolButton>("htmlToPaintButton")->click();
    // Drawn in black although the editor's colour is blue, since only the size is compared.
    const QSize expected = textLinesPicture({"one", "two", "three"}, font, Qt::black).size;
    EXPECT_EQ(currentFrameTab(), frameControl("paintPage"));
    EXPECT_EQ(windows().pageArea->clipView()->bitmap().size(), expected);
    // The text colour travels as the blend shade and white as the transparent colour, so the paint
    // page can drop the background around the letters.
    EXPECT_EQ(windows().pageArea->blendShade, platform::makeTColor(0, 0, 200));
    EXPECT_EQ(windows().pageArea->blendTransparent, platform::colors::white);
    EXPECT_TRUE(windows().pageArea->textBlend);
}

TEST_F(TextTest, CopyToPaintPastesTheVisiblePaneOnALetterPage)
{
    // The pane is copied as it appears, so the window must be on screen and laid out first.
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    windows().mainWindow->findChild<platform::RichEdit*>(QStringLiteral("richTextEditor"))->setPlainText("Hello there");
    QApplication::processEvents();
    action("CopytoPaint1")->trigger();
    const QImage clip = windows().pageArea->clipView()->bitmap();
    // A letter page of 8.5 x 11 inches at 100 pixels to the inch.
    ASSERT_EQ(clip.size(), QSize(850, 1100));
    const int w = control<QLineEdit>("copiedWidth")->text().toInt();
    const int h = control<QLineEdit>("copiedHeight")->text().toInt();
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // The strip right of the pane is blank when its first inked column equals its own width. With
    // w at 600, the strip is 250 wide and 250 is expected.
    EXPECT_EQ(firstInkedColumn(clip.copy(w, 0, 850 - w, 1100)), 850 - w); // nothing beyond the pane
    const QList<int> rows = inkedRows(clip);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LT(rows.first(), 40); // the first line sits at the top
    EXPECT_LT(firstInkedColumn(clip), 40);
    // The same for the area below the pane: no inked row may be left in it.
    EXPECT_EQ(inkedRows(clip.copy(0, h, 850, 1100 - h)), QList<int>{});
}

TEST_F(TextTest, BlendingControlsShareOneState)
{
    QAction* item = action("TextBlending1");
    QMenu* edit = windows().mainWindow->menuBar()->findChild<QMenu*>("EditMenu");
    const struct {
        const char* step;
        std::function<void()> run;
        bool blend;
        bool ticked;
    } steps[] = {
        {"tick the box", [] { control<QCheckBox>("disableTextBlendingBox")->setChecked(true); }, false, true},
        {"untick the box", [] { control<QCheckBox>("disableTextBlendingBox")->setChecked(false); }, true, false},
        {"tick it again", [] { control<QCheckBox>("disableTextBlendingBox")->setChecked(true); }, false, true},
        {"menu item", [item] { item->trigger(); }, true, false},
        {"menu item again", [item] { item->trigger(); }, false, true},
        {"no-blend button", [] { control<QToolButton>("paneToPaintUnblendedButton")->click(); }, false, true},
        {"a paste from file clears it", [] {
             control<QCheckBox>("disableTextBlendingBox")->setChecked(false);
             // Sets the flag directly, past the controls, so the box can't follow. The next step
             // shows that the menu item goes by the flag and not by the box.
             windows().pageArea->textBlend = false;
         }, false, false},
        {"menu item turns it on", [item] { item->trigger(); }, true, false},
    };
    // The steps build on each other and must stay in this order. Box and flag are opposites,
    // except after the paste step, where blending is off while the box is unticked.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        EXPECT_EQ(windows().pageArea->textBlend, s.blend);
        EXPECT_EQ(control<QCheckBox>("disableTextBlendingBox")->isChecked(), s.ticked);
        // Stands in for opening the menu, the moment at which the item's tick has to agree with
        // the flag.
        emit edit->aboutToShow();
        EXPECT_EQ(item->isChecked(), s.blend);
    }
}

TEST_F(TextTest, DictionaryLookupSendsTheSelectionEncoded)
{
    control<QLineEdit>(windows().preferencesWindow, "dictionaryLinkEdit")->setText("https://dict.example");
    // Must be connected before the lookup is triggered, or the request would go out to the
    // network.
    CaughtNavigation caught(control<platform::WebView>(windows().imageBrowser, "webView"));
    showFrameTab("textPage");
    htmlEditor()->setPlainText(QString::fromUtf8("café & b#1"));
    htmlEditor()->selectAll();
    action("LookupwordinDictionary1")->trigger();
    // The view may ask for the navigation after the trigger has returned, so the test waits for
    // it.
    QTRY_COMPARE(caught.urls.size(), 1);
    // The encoded form is compared because a decoded address would hide a missing escape.
    EXPECT_EQ(caught.urls[0].toEncoded(), "https://dict.example/search?q=caf%C3%A9%20%26%20b%231");
    EXPECT_TRUE(windows().imageBrowser->isVisible());
}

TEST_F(TextTest, EmailPictureIsOneGifADay)
{
    windows().pageArea->pageView()->bitmap().fill(Qt::red);
    control<QToolButton>("emailPictureButton")->click();
    const QDir cache(folder.file("clpcache"));
    QStringList gifs = cache.entryList({"TMP_*.gif"}, QDir::Files);
    ASSERT_EQ(gifs.size(), 1);
    const QByteArray first = readFile(cache.filePath(gifs[0]));
    // Another colour, so that the second picture differs from the first. The name is made from the
    // date, so it replaces the file and adds none.
    windows().pageArea->pageView()->bitmap().fill(Qt::blue);
    control<QToolButton>("emailPictureButton")->click();
    gifs = cache.entryList({"TMP_*.gif"}, QDir::Files);
    ASSERT_EQ(gifs.size(), 1);
    EXPECT_NE(readFile(cache.filePath(gifs[0])), first);
}

TEST_F(TextTest, FadedBackgroundCancelLeavesThePage)
{
    windows().pageArea->pageView()->bitmap().fill(Qt::red);
    // The bitmap was filled directly, so the page is told of the change before the state to
    // compare is taken.
    windows().pageArea->page().change(Page::Undo::Keep);
    const QImage before = windows().pageArea->pageView()->bitmap().copy();
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    control<QToolButton>("fadeBackgroundButton")->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), before);
}

TEST_F(TextTest, ViewPageOpensNamesWithBlanksAndHashInTheWorkgroupBrowser)
{
    // Put into an address as it stands, the hash would start a fragment and the browser would look
    // for "a b". QUrl::fromLocalFile escapes it.
    const QString page = folder.file("a b#c.html");
    htmlEditor()->setPlainText("<html><title>shown</title><body>hi</body></html>");
    // Viewing saves the text first, and this answers the dialog that asks for the name.
    platform::ui::primeFileDialog(page, 1);
    control<QToolButton>("viewHtmlButton")->click();
    EXPECT_EQ(currentFrameTab(), frameControl("workgroupPage"));
    auto* browser = windows().mainWindow->findChild<platform::WebView*>(QStringLiteral("workgroupBrowser"));
    // Loading runs in the background, so both address and title are waited for, up to 15 seconds
    // each.
    QTRY_COMPARE_WITH_TIMEOUT(browser->committedLocation(), QUrl::fromLocalFile(page), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(browser->locationName(), QString("shown"), 15000);
}

TEST_F(TextTest, PrintTextPrintsTheHtmlDocument)
{
    htmlEditor()->setPlainText("Printed words");
    const QString pdf = folder.file("text.pdf");
    // Sends the print to a PDF file, whose first page is then read back as text.
    platform::ui::primePrintDialog(pdf);
    control<QToolButton>("printHtmlButton")->click();
    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    EXPECT_TRUE(printed.getAllText(0).text().contains("Printed words"));
}

TEST_F(TextTest, PageGoesToTheScramblerAndSaveAsOnTheTextTabSavesText)
{
    windows().pageArea->pageView()->bitmap().fill(Qt::green);
    control<QToolButton>("scramblePageButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(windows().scramblerWindow, "sourceImage")->bitmap(),
              windows().pageArea->pageView()->bitmap());
    EXPECT_TRUE(windows().scramblerWindow->isVisible());

    // The same menu action serves pictures and text; with the text page in front it must save the
    // editor's document.
    showFrameTab("textPage");
    htmlEditor()->setPlainText("words");
    // The upper-case extension already fits filter 4, so the name is kept and no second extension
    // is added.
    platform::ui::primeFileDialog(folder.file("TEMP.RTF"), 4);
    action("SaveImageAs1")->trigger();
    EXPECT_TRUE(readFile(folder.file("TEMP.RTF")).startsWith("{\\rtf1"));
    EXPECT_EQ(control<QLabel>("htmlFileName")->text(), folder.file("TEMP.RTF"));
}
