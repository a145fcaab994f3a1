/*
 * Writes the page's current size into a label, on request or whenever the page reports a size
 * change. The page is held by reference and the label by plain pointer, so both must outlive their
 * use here.
 */
#include "app/page_size_panel.h"

#include <QLabel>

#include "model/page.h"

PageSizePanel::PageSizePanel(const Page& page, QLabel* label, QObject* parent)
    : QObject(parent), page_(page), label_(label)
{
    connect(&page, &Page::sizeChanged, this, &PageSizePanel::showShort);
}

void PageSizePanel::showLong()
{
    const QSize size = page_.picture().size();
    label_->setText(QStringLiteral("Width:%1 Height:%2").arg(size.width()).arg(size.height()));
}

// An empty picture leaves the label's old text in place, whereas showLong would write zeros.
void PageSizePanel::showShort()
{
    const QSize size = page_.picture().size();
    if (!size.isEmpty())
        label_->setText(QStringLiteral("   %1x%2").arg(size.width()).arg(size.height()));
}
