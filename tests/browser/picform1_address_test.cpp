// The address box, its drop-down history, "Go to url" and the favourites
// page, driven as a user does.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "app/pbook1.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/textfile.h"
#include "webpage.h"

namespace {

// Adds to the browser fixture what the address tests share: typing by real key events, reading the
// history file, and a record of the URLs the web view is asked for. Because targets is a member, a
// test can clear it between two visits.
class AddressTest : public BrowserTest {
protected:
    QString historyFile() const { return folder.file("Favs/dropdown.txt"); }
    // The "(none)" line keeps a history that can't be read apart from one that is empty.
    QStringList history() const { return platform::readLines(historyFile()).value_or(QStringList{"(none)"}); }

    void type(const QString& text)
    {
        picform1->edit1->clear();
        QTest::keyClicks(picform1->edit1, text);
    }

    // Focus and visibility checks need a shown, active window. A failed assertion here leaves only
    // this helper, not the test that called it.
    void showActive()
    {
        picform1->show();
        picform1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(picform1));
        picform1->edit1->setFocus();
    }

    // Where the web view is asked to go next.
    QList<QUrl> targets;
    // Call this once, before the visit to be checked: earlier visits aren't recorded, and a second
    // connection would list every URL twice.
    void noteTargets()
    {
        QObject::connect(picform1->WebBrowser1, &platform::WebView::beforeNavigate,
                         [this](const QUrl& url, bool*) { targets << url; });
    }
};

} // namespace

TEST_F(AddressTest, EveryEnterGoesOnTopOfTheHistory)
{
    // Two-letter addresses are kept but not visited.
    for (int i = 0; i <= 100; ++i) {
        // The loop enters 101 addresses, "00" to "99" and then "00" again, one more than the 100
        // lines the history holds.
        type(QString::number(i % 100, 10).rightJustified(2, QLatin1Char('0')));
        QTest::keyClick(picform1->edit1, Qt::Key_Return);
    }
    const QStringList lines = history();
    ASSERT_EQ(lines.size(), 100);
    // The newest entry comes first, so the final "00" stands above "99".
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"00", "99"}));
    EXPECT_EQ(lines.last(), "01"); // the first "00" is gone, the second kept
}

TEST_F(AddressTest, EnterVisitsAddressesOfThreeCharactersOrMore)
{
    noteTargets();
    writeBytes("page.html", "<html><title>p</title></html>");
    const QString page = folder.file("page.html");
    // Selecting the other radio button first makes the later check of RadioButton1 show that the
    // visit switched it.
    picform1->RadioButton2->setChecked(true);
    type(page);
    QTest::keyClick(picform1->edit1, Qt::Key_Return);
    EXPECT_TRUE(pageLoaded(QUrl::fromLocalFile(page)));
    EXPECT_TRUE(picform1->RadioButton1->isChecked());
    // isHidden reports the panel's own state, so it answers even while the window around it isn't
    // shown.
    EXPECT_FALSE(picform1->Panel11->isHidden());
    // The page shown names itself in the address box and Label42.
    EXPECT_EQ(picform1->edit1->text(), QUrl::fromLocalFile(page).toString());
    EXPECT_EQ(picform1->Label42->text(), QUrl::fromLocalFile(page).toString());
    EXPECT_TRUE(picform1->SpeedButton3->isEnabled());
    EXPECT_EQ(targets, QList<QUrl>{QUrl::fromLocalFile(page)}); // no picture page was written on the way
    EXPECT_FALSE(QFile::exists(folder.file("imview.html")));
    EXPECT_EQ(history(), QStringList{page});
}

TEST_F(AddressTest, TheDropDownFillsTheAddressBoxAndKeepsItsEdits)
{
    QDir(folder.path()).mkdir("Favs");
    ASSERT_TRUE(platform::writeLines(historyFile(), {"one", "two", "three"}));
    showActive();
    QPlainTextEdit* list = picform1->AddressHistory;
    QTest::keyClick(picform1->edit1, Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->toPlainText(), "one\ntwo\nthree");
    // mapTo turns the box's corner into form coordinates, so that it can be compared with the
    // list's geometry.
    EXPECT_GE(list->geometry().top(), picform1->edit1->mapTo(picform1, QPoint(0, 0)).y());

    // Moving the caret in the list copies the line it lands on into the address box: from "one"
    // down to "two", and back up.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(picform1->edit1->text(), "two");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(picform1->edit1->text(), "one");
    // Blocks count from zero, so number 2 is the third line, "three". The click goes to the
    // viewport because that is the widget that receives the mouse in a text edit.
    const QRect third = list->cursorRect(QTextCursor(list->document()->findBlockByNumber(2)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(picform1->edit1->text(), "three");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(picform1->edit1->text(), "three");
    EXPECT_EQ(list->toPlainText(), "one\ntwo\nthree"); // closed, not cleared

    // Esc writes what the user left of the list back and empties it.
    QTest::keyClick(picform1->edit1, Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    // Ctrl+Home goes to the start and Shift+Down selects the first line with its line break, so
    // Delete removes "one" whole and leaves no blank line behind.
    QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(list->toPlainText().isEmpty());
    EXPECT_EQ(history(), (QStringList{"two", "three"}));

    // Leaving the list closes it too.
    QTest::keyClick(picform1->edit1, Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    // Moving the focus to another control is enough to close the list, and the history file must
    // still hold the two lines that Esc saved.
    picform1->FileListBox1->setFocus();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(history(), (QStringList{"two", "three"}));
    picform1->hide();
}

TEST_F(AddressTest, AnAddressNamingAPictureEnablesLoadIntoPaint)
{
    // Blanks in both the folder and the file name make the fully encoded URL differ from the path,
    // so the second row passes only if the URL is decoded.
    QDir(folder.path()).mkdir("My Pics");
    const QString picture = folder.file("My Pics/a b.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), picture));
    writeBytes("notes.txt", "text");
    // An existing file that isn't a picture turns the button off. A missing file or a web address
    // leaves it as it was, even when the name ends in .bmp.
    const struct {
        QString text;
        bool picture;
        bool enabledAfter;
    } cases[] = {
        {picture, true, true},
        {QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded), true, true},
        {folder.file("notes.txt"), false, false},
        {folder.file("missing.bmp"), false, true}, // nothing known: the button stays as it was
        {"http://a.example/a.bmp", false, true},
    };
    for (const auto& c : cases) {
        // Each row starts with the button on and the label empty. Without this reset, a result
        // left over from the row before could pass for this one's.
        picform1->SpeedButton5->setEnabled(true);
        picform1->Label1->clear();
        // Setting the text is enough to trigger the check; no Enter is pressed.
        picform1->edit1->setText(c.text);
        EXPECT_EQ(picform1->urlpicture, c.picture ? 1 : 0) << c.text.toStdString();
        EXPECT_EQ(picform1->SpeedButton5->isEnabled(), c.enabledAfter) << c.text.toStdString();
        EXPECT_EQ(picform1->Label1->text(), c.picture ? picture : QString()) << c.text.toStdString();
    }

    // "load into Paint" then hands over the picture the address names.
    const QString other = folder.file("other.bmp");
    // The picture opened first is 12 by 6 and the one named by the address 8 by 8, so the final
    // comparison shows that the address wins over the open file.
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(12, 6), other));
    ASSERT_TRUE(picform1->openthefile(other));
    picform1->edit1->setText(picture);
    ASSERT_TRUE(picform1->loadpic());
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), quarteredPicture(8, 8));
}

TEST_F(AddressTest, GoToUrlShowsAFilesPictureOrVisitsAWebAddress)
{
    const QString picture = folder.file("go.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(30, 20), picture));
    picform1->RadioButton2->setChecked(true);
    // The button starts off, so finding it on after the text is set proves that naming a picture
    // enabled it.
    picform1->SpeedButton5->setEnabled(false);
    picform1->edit1->setText(picture);
    EXPECT_TRUE(picform1->SpeedButton5->isEnabled());
    picform1->SpeedButton35->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("imview.html"))));
    EXPECT_EQ(picform1->windowTitle(), picture);
    EXPECT_TRUE(picform1->RadioButton1->isChecked());
    EXPECT_EQ(evaluateInPage("document.querySelector('img').getAttribute('src')").toString(),
              "file://" + picture);

    noteTargets();
    // The picture page from the first half is deleted so that the check at the end can tell
    // whether visiting a web address wrote a new one.
    QFile::remove(folder.file("imview.html"));
    picform1->RadioButton2->setChecked(true);
    picform1->edit1->setText("WWW.a.invalid/x");
    picform1->SpeedButton35->click();
    ASSERT_TRUE(testenv::waitUntil([&] { return !targets.isEmpty(); }));
    EXPECT_EQ(targets.first(), QUrl("http://www.a.invalid/x"));
    EXPECT_TRUE(picform1->RadioButton1->isChecked());
    EXPECT_FALSE(picform1->Panel11->isHidden());
    EXPECT_FALSE(picform1->SpeedButton5->isEnabled());
    EXPECT_FALSE(QFile::exists(folder.file("imview.html")));

    targets.clear();
    // Two characters are too few to visit. No signal announces that nothing happened, so the test
    // gives a wrong visit 200 ms to show up.
    picform1->edit1->setText("ab");
    picform1->SpeedButton35->click();
    testenv::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(targets.isEmpty());
    picform1->WebBrowser1->stop();
}

TEST_F(AddressTest, FavouritesCollectAddressesAsPicturesAndLinks)
{
    const QString favourites = folder.file("Favs/fav001.html");
    // Written unescaped, the quote and bracket would end the href attribute, and the script after
    // them would change the page's title.
    const QString hostile = "http://a.example/?q=\"><script>document.title='owned'</script>";
    for (const QString& address : {QString("http://a.example/cat.jpg?x=1"), QString("http://a.example/"), hostile,
                                   QString("ab")})
    {
        picform1->edit1->setText(address);
        picform1->Button3->click();
    }
    const QStringList lines = platform::readLines(favourites).value_or(QStringList());
    ASSERT_EQ(lines.size(), 7);
    // The address counts as a picture despite the query after .jpg, so its link holds an image and
    // no text.
    EXPECT_EQ(lines.first(), "<a href=\"http://a.example/cat.jpg?x=1\"><img width=100 "
                             "src=\"http://a.example/cat.jpg?x=1\" alt =\"http://a.example/cat.jpg?x=1\"></a>");
    EXPECT_EQ(lines.mid(1, 3),
              (QStringList{"<br>", "<a href=\"http://a.example/\">http://a.example/</a>", "<br>"}));

    // The page keeps what the user wrote into it and shows the addresses as text.
    ASSERT_TRUE(platform::writeLines(favourites, QStringList{"<p id=mine>mine</p>"} + lines));
    picform1->edit1->setText("http://b.example/");
    picform1->Button3->click();
    picform1->RadioButton2->setChecked(true);
    picform1->Button2->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(favourites)));
    EXPECT_TRUE(picform1->RadioButton1->isChecked());
    // Three views of the same rule: no script element exists, the title is unchanged, and further
    // down the hostile address comes back whole as link text and href.
    EXPECT_EQ(evaluateInPage("document.scripts.length").toInt(), 0);
    EXPECT_NE(evaluateInPage("document.title").toString(), "owned");
    EXPECT_EQ(evaluateInPage("document.getElementById('mine') !== null").toBool(), true);
    // The joined text starts with "|" because the picture's link has no text. "ab" was entered too
    // but got no link.
    EXPECT_EQ(evaluateInPage("[...document.links].map(function (a) { return a.textContent; }).join('|')").toString(),
              "|http://a.example/|" + hostile + "|http://b.example/");
    EXPECT_EQ(evaluateInPage("document.links[2].getAttribute('href')").toString(), hostile);
}

TEST_F(AddressTest, TheHelpButtonWritesItsPageOnceAndShowsIt)
{
    EXPECT_FALSE(picform1->EditFavbut->isEnabled()); // no favourites yet
    QDir(folder.path()).mkdir("Favs");
    // The favourites file is put there by hand, so the windows are made anew for the button to
    // notice it. An empty file is enough.
    writeBytes("Favs/fav001.html", "");
    destroyWindows();
    createWindows();
    ASSERT_TRUE(picform1->EditFavbut->isEnabled());

    const QString help = folder.file("Favs/howtofav001.htm");
    picform1->EditFavbut->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(help)));
    const QStringList written = platform::readLines(help).value_or(QStringList());
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().startsWith("To edit your favorites file, click the Favorites Button,<br>"));
    EXPECT_EQ(evaluateInPage("document.body.innerText.indexOf('View Source') > 0").toBool(), true);

    // One of the user's own is left alone.
    ASSERT_TRUE(platform::writeLines(help, {"my notes"}));
    // The page is written only when it's missing, so a second click must leave the replaced text
    // as it is.
    picform1->EditFavbut->click();
    EXPECT_EQ(platform::readLines(help), QStringList{"my notes"});
}

TEST_F(AddressTest, FilesThatCannotBeWrittenAreNamed)
{
    // Opening the temporary QFile creates an empty file named Favs, which is closed at the end of
    // the statement. Neither the history nor the favourites can then be written beneath that name.
    ASSERT_TRUE(QFile(folder.file("Favs")).open(QIODevice::WriteOnly)); // a file where the folder belongs
    // The watch has to exist before the first write fails. Each of the two failed writes gives one
    // message, in the order of the actions.
    MessageWatch watch;
    type("ab");
    QTest::keyClick(picform1->edit1, Qt::Key_Return);
    picform1->edit1->setText("http://a.example/");
    picform1->Button3->click();
    ASSERT_EQ(watch.messages.size(), 2);
    EXPECT_TRUE(watch.messages[0].contains("dropdown.txt"));
    EXPECT_TRUE(watch.messages[1].contains("fav001.html"));
}
