// Saving the page over an old picture on a full disk: the old file stays
// whole, the user is told which file failed and why, and the page keeps its
// caption and stays unsaved, so nothing is lost.
#include <QDir>
#include <QImage>
#include <QToolButton>

#include <cerrno>
#include <cstring>

#include "testwindows.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "filecontents.h"
#include "fulldisk.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "testpictures.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "questions.h"
#include "framecontrol.h"

namespace {

class FullDiskSave : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        oldCurrent_ = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent_);
        AppTest::TearDown();
    }

private:
    QString oldCurrent_;
};

} // namespace

TEST_F(FullDiskSave, NoSaveOfThePageReportsSuccessOrTouchesTheOldFile)
{
    FullDisk disk;
    REQUIRE_FULL_DISK(disk);
    QDir::setCurrent(disk.file(QString()));
    const QByteArray old = "an older picture";
    const struct {
        const char* how;
        QString file;
        int filter;             // the Save As dialog's filter, 0 for Save
        QStringList answers;    // the windows the save opens, in turn
    } saves[] = {
        {"Save", "cat.bmp", 0, {"OK"}},
        {"Save As bitmap", "dog.bmp", 1, {"Yes", "OK"}},
        {"Save As JPEG", "dog.jpg", 2, {"Yes", "okButton", "OK"}},
        {"Save As GIF", "dog.gif", 3, {"Yes", "OK"}},
    };
    for (const auto& s : saves)
        ASSERT_TRUE(FullDisk::put(disk.file(s.file), old));
    disk.fill();

    for (const auto& s : saves) {
        windows().pageArea->pageView()->setBitmap(colourful(500, 400));
        windows().pageArea->refitPage();
        windows().pageArea->setPageName(QStringLiteral("cat.png"));
        windows().pageArea->page().change(Page::Undo::Keep);
        QStringList asked;
        answerQuestions(s.answers, &asked);
        if (s.filter == 0) {
            frameControl<QToolButton>("saveBitmapButton")->click();
        } else {
            platform::ui::primeFileDialog(disk.file(s.file), s.filter);
            EXPECT_FALSE(windows().pageArea->saveAs()) << s.how;
        }
        ASSERT_FALSE(asked.isEmpty()) << s.how;
        EXPECT_EQ(asked.last(), QStringLiteral("Cannot create file \"%1\": %2")
                                    .arg(QDir::toNativeSeparators(disk.file(s.file)),
                                         QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << s.how;
        EXPECT_EQ(bytesAt(disk.file(s.file)), old) << s.how;
        EXPECT_TRUE(windows().pageArea->isModified()) << s.how;
        EXPECT_EQ(windows().mainWindow->windowTitle(), "cat.png") << s.how;
    }
}
