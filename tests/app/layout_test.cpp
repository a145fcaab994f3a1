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

#include "app/pbook1.h"
#include "appfixture.h"
#include "layoutfaults.h"

using layoutfaults::cutOff;

TEST_F(AppTest, EveryTabFitsTheStartSize)
{
    Pbook1->show();
    // The window may grow to what its controls need, but with the program's
    // own fonts they fit the 600 x 590 it starts with.
    const QSize start = Pbook1->size();
    EXPECT_EQ(start, QSize(600, 590));
    for (int i = 0; i < Pbook1->PageControl1->count(); ++i) {
        Pbook1->PageControl1->setCurrentIndex(i);
        testenv::waitUntil([] { return false; }, 30);
        EXPECT_EQ(Pbook1->size(), start);
        const QStringList faults = cutOff(Pbook1);
        EXPECT_TRUE(faults.isEmpty()) << Pbook1->PageControl1->tabText(i).toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The floating clip's pages join the side panel below its own buttons.
TEST_F(AppTest, ThePastePanelsPagesFitTheStartSize)
{
    Pbook1->show();
    const QSize start = Pbook1->size();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    Pbook1->butpaste->click();
    ASSERT_TRUE(Pbook1->pastepanel1->isVisible());
    for (QToolButton* page : {Pbook1->SpeedButton30, Pbook1->SpeedButton13, Pbook1->SpeedButton28}) {
        page->click();
        testenv::waitUntil([] { return false; }, 30);
        EXPECT_EQ(Pbook1->size(), start);
        const QStringList faults = cutOff(Pbook1);
        EXPECT_TRUE(faults.isEmpty()) << "page " << page->text().toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// A line edit too narrow for its text scrolls it: the caret at the end then
// lies less than the text's width from where the caret at the start lies.
TEST_F(AppTest, ZoomBoxesShowEveryDigitAtTheStartSize)
{
    Pbook1->show();
    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet3);
    for (QSpinBox* box : {Pbook1->zm1spin, Pbook1->spinedit1, Pbook1->SpinEdit2, Pbook1->zsnum, Pbook1->spbox1,
                          Pbook1->spbox2}) {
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
    Pbook1->show();
    auto* wide = new QWidget;
    wide->setMinimumWidth(900);
    Pbook1->TabSheet5->layout()->addWidget(wide);
    testenv::waitUntil([] { return false; }, 30);
    EXPECT_GE(Pbook1->PageControl1->width(), 900);
    EXPECT_TRUE(cutOff(Pbook1).isEmpty());
    Pbook1->RollUp1Click();
    EXPECT_EQ(Pbook1->frameGeometry().height(), 84);
}
