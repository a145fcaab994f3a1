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

namespace {

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString pathOf(const QWidget* w, const QWidget* root)
{
    QStringList names;
    for (; w && w != root; w = w->parentWidget())
        names.prepend(nameOf(w));
    return names.join(QLatin1Char('/'));
}

// What a control needs to show itself whole. A tool button needs room for
// its text and picture; the frame around them is the style's and may be thin.
// A label that wraps its text needs the height of the text at its width.
// A panel needs at least its layout's minimum.
QSize needed(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QToolButton*>(w)) {
        const bool picture = !button->icon().isNull() && button->toolButtonStyle() != Qt::ToolButtonTextOnly;
        const bool text = !button->text().isEmpty() && (button->toolButtonStyle() != Qt::ToolButtonIconOnly || !picture);
        const QSize icon = picture ? button->iconSize() : QSize(0, 0);
        const QSize words = text ? button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) : QSize(0, 0);
        const bool under = button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        const QSize content = under ? QSize(std::max(icon.width(), words.width()), icon.height() + words.height())
                                    : QSize(icon.width() + words.width(), std::max(icon.height(), words.height()));
        return content + QSize(4, 2);
    }
    const QSize least = w->minimumSizeHint();
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        return QSize(least.width(), label->heightForWidth(label->width()));
    return least;
}

// Controls that scroll or draw their own inside are looked at as a whole:
// what lies within them is theirs to show.
bool ownsItsInside(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QMenuBar*>(w);
}

QList<const QWidget*> shownChildren(const QWidget* parent)
{
    QList<const QWidget*> shown;
    for (const QObject* child : parent->children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()
            && static_cast<const QWidget*>(child)->isVisible())
            shown << static_cast<const QWidget*>(child);
    return shown;
}

void collectCutOff(const QWidget* parent, const QWidget* root, QStringList& faults)
{
    const QList<const QWidget*> shown = shownChildren(parent);
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        // A backdrop fills its parent; the controls in front of it may cover it.
        for (int j = i + 1; j < shown.size(); ++j)
            if (w->geometry() != parent->rect() && shown[j]->geometry() != parent->rect()
                && w->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 and %2 cover each other").arg(pathOf(w, root), nameOf(shown[j]));
        const QString where = pathOf(w, root);
        const QRect area = w->geometry();
        if (!parent->rect().contains(area))
            faults << QStringLiteral("%1 at (%2,%3 %4x%5) leaves its parent of %6x%7")
                          .arg(where)
                          .arg(area.x())
                          .arg(area.y())
                          .arg(area.width())
                          .arg(area.height())
                          .arg(parent->width())
                          .arg(parent->height());
        const QSize least = needed(w);
        if (least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            faults << QStringLiteral("%1 is %2x%3 but needs %4x%5")
                          .arg(where)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(least.width())
                          .arg(least.height());
        if (!ownsItsInside(w))
            collectCutOff(w, root, faults);
    }
}

QStringList cutOff(QMainWindow* window)
{
    QStringList faults;
    collectCutOff(window, window, faults);
    // A menu bar too narrow for its menus folds the last ones into a button.
    for (const auto* more : window->menuBar()->findChildren<QToolButton*>())
        if (more->isVisible())
            faults << QStringLiteral("the menu bar folds menus away");
    return faults;
}

} // namespace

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
