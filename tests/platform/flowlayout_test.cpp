#include <gtest/gtest.h>

#include <QWidget>

#include "platform/ui/flowlayout.h"

namespace {

// Three boxes of 50 x 20, 70 x 30 and 40 x 10 with 4 pixels between them.
struct Row {
    QWidget host;
    QWidget* boxes[3];
    Row()
    {
        auto* flow = new platform::ui::FlowLayout(&host, 4);
        const QSize sizes[] = {{50, 20}, {70, 30}, {40, 10}};
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QWidget(&host);
            boxes[i]->setFixedSize(sizes[i]);
            flow->addWidget(boxes[i]);
        }
    }
    std::vector<QRect> placedAt(int width)
    {
        host.resize(width, host.heightForWidth(width));
        host.layout()->activate();
        return {boxes[0]->geometry(), boxes[1]->geometry(), boxes[2]->geometry()};
    }
};

} // namespace

TEST(FlowLayout, WrapsWhereARowIsTooNarrowAndCentresEachRow)
{
    const struct {
        int width;
        int height;
        std::vector<QRect> boxes;
    } cases[] = {
        {172, 30, {{0, 5, 50, 20}, {54, 0, 70, 30}, {128, 10, 40, 10}}}, // one row
        {167, 44, {{0, 5, 50, 20}, {54, 0, 70, 30}, {0, 34, 40, 10}}},   // the last box wraps
        {70, 68, {{0, 0, 50, 20}, {0, 24, 70, 30}, {0, 58, 40, 10}}},    // one box a row
    };
    for (const auto& c : cases) {
        Row row;
        EXPECT_EQ(row.host.heightForWidth(c.width), c.height) << c.width;
        EXPECT_EQ(row.placedAt(c.width), c.boxes) << c.width;
    }
    Row row;
    EXPECT_EQ(row.host.minimumSizeHint(), QSize(70, 30)); // the widest box, on a row of its own
    EXPECT_EQ(row.host.sizeHint(), QSize(168, 30));
}
