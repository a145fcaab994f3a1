/*
 * Pairs a row of checkable buttons with a stack of pages, where a button's group id equals its
 * page's index. A click goes from the button group to the stack, and the stack's change signal
 * then checks the matching button and emits currentChanged. A page set from code takes the same
 * last step, so buttons and pages stay together.
 */
#include "app/pagecontrol.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/flowlayout.h"

PageControl::PageControl(QWidget* parent)
    : QWidget(parent), buttons_(new QWidget(this)), group_(new QButtonGroup(this)), pages_(new QStackedWidget(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // With no spacing or margins, the height is just buttons plus pages, the sum
    // minimumHeightForWidth relies on.
    column->setSpacing(0);
    auto* rows = new platform::ui::FlowLayout(buttons_, 2);
    rows->setContentsMargins(2, 2, 2, 2);
    column->addWidget(buttons_);
    column->addWidget(pages_, 1);
    connect(group_, &QButtonGroup::idClicked, pages_, &QStackedWidget::setCurrentIndex);
    // setChecked does not emit idClicked, so this cannot loop back into the stack.
    connect(pages_, &QStackedWidget::currentChanged, this, [this](int index) {
        if (QAbstractButton* button = group_->button(index))
            button->setChecked(true);
        emit currentChanged(index);
    });
}

// The page needs its object name before this call, since the button's name is built from it.
void PageControl::addTab(QWidget* page, const QString& caption)
{
    auto* button = new QToolButton(buttons_);
    button->setObjectName(page->objectName() + QStringLiteral("Tab"));
    button->setText(caption);
    button->setCheckable(true);
    // The count before the page is added is the index the page will get: 0 for the first, 1 for
    // the second. The button joins the group first because adding the first page makes it current,
    // and the handler then looks its button up.
    group_->addButton(button, pages_->count());
    buttons_->layout()->addWidget(button);
    pages_->addWidget(page);
    if (pages_->count() == 1)
        button->setChecked(true);
}

int PageControl::count() const
{
    return pages_->count();
}

QWidget* PageControl::widget(int index) const
{
    return pages_->widget(index);
}

int PageControl::indexOf(const QWidget* page) const
{
    return pages_->indexOf(page);
}

// An index without a button gives an empty string.
QString PageControl::tabText(int index) const
{
    const QAbstractButton* button = group_->button(index);
    return button ? button->text() : QString();
}

QWidget* PageControl::currentWidget() const
{
    return pages_->currentWidget();
}

int PageControl::currentIndex() const
{
    return pages_->currentIndex();
}

void PageControl::setCurrentWidget(QWidget* page)
{
    pages_->setCurrentWidget(page);
}

void PageControl::setCurrentIndex(int index)
{
    pages_->setCurrentIndex(index);
}

// If the buttons wrap to 60 pixels at this width and the pages need 300, the result is 360.
int PageControl::minimumHeightForWidth(int width) const
{
    return buttons_->heightForWidth(width) + pages_->minimumSizeHint().height();
}
