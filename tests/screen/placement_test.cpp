// Where each window opens on a screen of 1280 x 800: wholly inside the
// screen's available area, title bar included, and off the menus and tool
// bar of the window it is opened from.
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../app/appfixture.h"
#include "animation/animcap1.h"
#include "animation/screentest1.h"
#include "animation/toolfrm.h"
#include "animation/transform1.h"
#include "app/preference.h"
#include "app/prinfrm.h"
#include "browser/cappos2.h"
#include "browser/picform1.h"
#include "platform/codecs/bmpcodec.h"
#include "scrambler/scramble1.h"
#include "screenwindows.h"

using namespace screenwindows;

namespace {

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 200));
    return image;
}

class PlacementTest : public AppTest {};

} // namespace

TEST_F(PlacementTest, TheTestScreenIsAUsersScreen)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
}

TEST_F(PlacementTest, WindowsOpenOnTheScreenAndOffTheirOwnersBars)
{
    const QString frame = folder.file("walk000.bmp");
    ASSERT_TRUE(platform::writeBmp(picture(120, 90), frame));
    const std::vector<Opened> table = {
        {"Print Previewer", [] { return static_cast<QWidget*>(Prinfrm); }, [] { return static_cast<QWidget*>(Pbook1); },
         [] { trigger(Pbook1, "PrintOptions1"); }},
        {"frame creator", [] { return static_cast<QWidget*>(Toolfrm); }, [] { return static_cast<QWidget*>(Pbook1); },
         [] { trigger(Pbook1, "AnimationCreation1"); }},
        {"Preferences", [] { return static_cast<QWidget*>(preference); }, [] { return static_cast<QWidget*>(Pbook1); },
         [] { trigger(Pbook1, "Preferences1"); }},
        {"in-between frame maker", [] { return static_cast<QWidget*>(Transform1); },
         [] { return static_cast<QWidget*>(Pbook1); }, [] { trigger(Pbook1, "Segmorph1"); }},
        {"Animation Manager", [] { return static_cast<QWidget*>(AnimCap1); },
         [] { return static_cast<QWidget*>(Pbook1); }, [] { trigger(Pbook1, "AnimationManager1"); }},
        {"Image Browser", [] { return static_cast<QWidget*>(picform1); }, [] { return static_cast<QWidget*>(Pbook1); },
         [] { trigger(Pbook1, "ImageBrowser1"); }},
        {"Image Scrambler", [] { return static_cast<QWidget*>(scramble1); }, [] { return static_cast<QWidget*>(Pbook1); },
         [] { trigger(Pbook1, "ImageScrambler1"); }},
        {"Preview", [] { return static_cast<QWidget*>(screentest1); }, [] { return static_cast<QWidget*>(AnimCap1); },
         [frame] {
             AnimCap1->show();
             AnimCap1->ListBox1->clear();
             AnimCap1->ListBox1->addItem(frame);
             const QRect first = AnimCap1->ListBox1->visualItemRect(AnimCap1->ListBox1->item(0));
             QTest::mouseClick(AnimCap1->ListBox1->viewport(), Qt::LeftButton, {}, first.center());
             AnimCap1->BitBtn10->click();
             AnimCap1->Timer1->stop();
         }},
        {"Capture Box Controls", [] { return static_cast<QWidget*>(cappos2); },
         [] { return static_cast<QWidget*>(picform1); },
         [frame] {
             picform1->show();
             ASSERT_TRUE(picform1->openthefile(frame));
             picform1->selectPictureView();
             picform1->SpeedButton7->click();
         }},
    };
    Pbook1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Pbook1));
    for (const Opened& row : table) {
        SCOPED_TRACE(row.name);
        QWidget* owner = row.owner();
        owner->show();
        row.open();
        QWidget* window = row.window();
        ASSERT_TRUE(window->isVisible());
        QTest::qWait(20);
        const QRect outer = window->frameGeometry();
        EXPECT_TRUE(available().contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_GT(window->geometry().top(), outer.top()) << "the title bar is part of the frame";
        std::vector<const QWidget*> toolBars;
        if (owner == Pbook1)
            toolBars.push_back(Pbook1->Panel3);
        if (owner == picform1)
            toolBars.push_back(picform1->Panel2);
        for (const QRect& bar : barsOf(owner, toolBars))
            EXPECT_FALSE(outer.intersects(bar)) << "covers a bar at " << bar.x() << "," << bar.y() << " "
                                                << bar.width() << "x" << bar.height();
        window->hide();
        if (owner != Pbook1)
            owner->hide();
    }
}

// The browser is made narrower than its layout needs; it is centred across
// the screen by the size it really shows at, and its height is placed off the
// main window's bars.
TEST_F(PlacementTest, TheImageBrowserIsCentredByTheSizeItIsShownAt)
{
    picform1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picform1));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = picform1->frameGeometry();
    ASSERT_GT(frame.width(), 1000); // the layout's minimum is wider than the window was made
    // The window system may set the frame off by the width of its edge.
    const int edge = (frame.width() - picform1->width()) / 2 + 1;
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), edge) << frame.x() << " " << frame.width();

    // A later show keeps the place the user gave it.
    picform1->move(frame.topLeft() + QPoint(30, 20));
    const QPoint moved = picform1->pos();
    picform1->hide();
    picform1->show();
    EXPECT_EQ(picform1->pos(), moved);
    picform1->hide();
}
