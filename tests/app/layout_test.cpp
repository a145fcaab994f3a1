// Nothing of the main window is cut off at its start size: on every tab each
// visible control lies inside its parent at no less than its minimum size.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "testwindows.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "partcontrol.h"
#include "layoutfaults.h"
#include "framecontrol.h"

using layoutfaults::cutOff;

TEST_F(AppTest, EveryTabFitsTheStartSize)
{
    windows().mainWindow->show();
    // The window may grow to what its controls need, but with the program's
    // own fonts they fit the 600 x 590 it starts with.
    const QSize start = windows().mainWindow->size();
    EXPECT_EQ(start, QSize(600, 590));
    PageControl* tabs = frameControl<PageControl>("tabs");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        testenv::waitUntil([] { return false; }, 30);
        EXPECT_EQ(windows().mainWindow->size(), start);
        const QStringList faults = cutOff(windows().mainWindow);
        EXPECT_TRUE(faults.isEmpty()) << tabs->tabText(i).toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The floating clip's pages join the side panel below its own buttons.
TEST_F(AppTest, ThePastePanelsPagesFitTheStartSize)
{
    windows().mainWindow->show();
    const QSize start = windows().mainWindow->size();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    frameControl<QToolButton>("pasteButton")->click();
    ASSERT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("pastePanel"))->isVisible());
    for (const char* name : {"pastePage2Button", "pastePage3Button", "pastePage1Button"}) {
        QToolButton* page = partControl<QToolButton>("pastePanel", name);
        page->click();
        testenv::waitUntil([] { return false; }, 30);
        EXPECT_EQ(windows().mainWindow->size(), start);
        const QStringList faults = cutOff(windows().mainWindow);
        EXPECT_TRUE(faults.isEmpty()) << "page " << page->text().toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// A line edit too narrow for its text scrolls it: the caret at the end then
// lies less than the text's width from where the caret at the start lies.
TEST_F(AppTest, ZoomBoxesShowEveryDigitAtTheStartSize)
{
    windows().mainWindow->show();
    showFrameTab("zoomPage");
    for (const char* name : {"zoomSpin", "centreXSpin", "centreYSpin", "stepSpin", "captureBoxLeftSpin", "captureBoxTopSpin"}) {
        QSpinBox* box = partControl<QSpinBox>("zoomTab", name);
        box->setValue(100);
        testenv::waitUntil([] { return false; }, 10);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), "100");
        const auto caretAt = [edit](int position) {
            edit->setCursorPosition(position);
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const int first = caretAt(0);
        const int last = caretAt(3);
        EXPECT_EQ(last - first, edit->fontMetrics().horizontalAdvance(QStringLiteral("100")))
            << box->objectName().toStdString();
        EXPECT_LE(last, edit->width()) << box->objectName().toStdString();
    }
}

// Wider controls than the window has room for widen the window; its height
// stays free, so it still rolls up.
TEST_F(AppTest, TheWindowGrowsToWhatItsControlsNeed)
{
    windows().mainWindow->show();
    auto* wide = new QWidget;
    wide->setMinimumWidth(900);
    frameControl("addonsPage")->layout()->addWidget(wide);
    testenv::waitUntil([] { return false; }, 30);
    EXPECT_GE(frameControl<PageControl>("tabs")->width(), 900);
    EXPECT_TRUE(cutOff(windows().mainWindow).isEmpty());
    windows().mainWindow->rollUp();
    EXPECT_EQ(windows().mainWindow->frameGeometry().height(), 84);
}
