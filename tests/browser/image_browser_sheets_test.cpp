// Contact sheets through the browser window: shown, offered and saved.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>

#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "windowcontrol.h"

namespace {

// Answers the message boxes that open, in order, with the buttons named;
// notes each box's text.
class Answers {
public:
    // Takes the object names of the buttons, not their captions. A modal window that is no message
    // box, or lacks the button expected next, is left alone and uses up no answer.
    explicit Answers(QStringList buttons)
        : buttons_(std::move(buttons)), watch_([this](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              if (!box || buttons_.isEmpty())
                  return false;
              auto* button = box->findChild<QAbstractButton*>(buttons_.first());
              if (!button)
                  return false;
              // The text is noted before the click, because the click can close the box.
              texts << box->text();
              buttons_.removeFirst();
              button->click();
              return true;
          })
    {
    }
    QStringList texts;

private:
    QStringList buttons_;
    // Declared last, so it is built after the members that its callback uses and destroyed before
    // them.
    testenv::ModalWatch watch_;
};

} // namespace

// Makes two sheets into the same file: the first is saved, the second is refused at the overwrite
// question.
TEST_F(BrowserTest, ContactSheetIsShownAndSavedWhereAsked)
{
    QDir(folder.path()).mkdir("pics");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(platform::writeBmp(quarteredPicture(40, 40), folder.file(QStringLiteral("pics/p%1.bmp").arg(i))));
    windows().imageBrowser->show();
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    control<QListWidget>(windows().imageBrowser, "fileList")->selectAll();

    const QString out = folder.file("sheet.bmp");
    {
        // The block ends this watcher before the second run sets up its own answers.
        Answers answers({"Yes"});
        platform::ui::primeFileDialog(out);
        windows().imageBrowser->makeContactSheets();
        EXPECT_EQ(answers.texts, QStringList{"Save Thumbnails?"});
    }
    const QImage saved = platform::readBmp(out);
    EXPECT_EQ(saved.size(), QSize(500, 300));
    // Four pictures fit in a row of the 500 pixel wide sheet: x = 370 lies in the fourth, and the
    // fifth wraps to the second row, where y = 160 lies in it.
    EXPECT_EQ(saved.pixel(370, 10), qRgb(200, 30, 30)); // the 4th picture
    EXPECT_EQ(saved.pixel(10, 160), qRgb(200, 30, 30)); // the 5th, on the second row
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), saved);
    // The run is over, so its stop button is off again, and the sheet has not been put among the
    // slides.
    EXPECT_FALSE(control<QToolButton>(windows().imageBrowser, "stopProcessButton")->isEnabled());
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "slideList")->count(), 0);

    // An existing file is overwritten only when the user agrees.
    const QByteArray before = [&] {
        QFile f(out);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // With one picture fewer the second sheet would have other bytes, so an unwanted overwrite
    // could not pass as the old file.
    control<QListWidget>(windows().imageBrowser, "fileList")->item(0)->setSelected(false);
    {
        Answers answers({"Yes", "No"});
        platform::ui::primeFileDialog(out);
        windows().imageBrowser->makeContactSheets();
        EXPECT_EQ(answers.texts, QStringList({"Save Thumbnails?", "OK to overwrite " + out}));
    }
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // The primed name was used by the second run; one left over would answer a dialog of some
    // later test.
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);
    windows().imageBrowser->hide();
}
