// The Zoom tab's capture box and camera: a box over the zoom view, moved and
// sized in steps, whose content is saved as numbered frames while a run moves
// it and zooms the view.
#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "animation/framename.h"
#include "animation/script_writer.h"
#include "animation/zoomcapture.h"
#include "app/folder_chooser.h"
#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "app/updown.h"
#include "app/windows.h"
#include "controls/zoomimage.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/flowlayout.h"
#include "platform/ui/letrun.h"

using platform::ui::named;

namespace {

constexpr int kEdge = 8; // thickness of the box's edge buttons

} // namespace

// Creates the tool row, the camera controls and the four edge buttons that mark the capture box,
// then connects them. Signals are connected last, so setting the starting values does not lay out
// the box or start anything.
void MainWindow::buildZoomCapture()
{
    // The tools take room from the view only while the user works with them.
    auto* tools = named(new QWidget(TabSheet3), QStringLiteral("zcaptools"));
    zcaptools = tools;
    auto* row = new platform::ui::FlowLayout(tools);
    // The tab's layout must be a vertical box layout for this cast to hold. Position 1 puts the
    // tools right below the view controls, which stay item 0 and are fetched as such further down.
    static_cast<QVBoxLayout*>(TabSheet3->layout())->insertWidget(1, tools);
    tools->hide();

    // Parts joined here stay side by side when the flow layout breaks the row. The helpers below
    // create their widgets without a parent, and this is where those get one; a part left out of a
    // group or layout would have no owner.
    const auto group = [tools, row](std::initializer_list<QWidget*> parts) {
        auto* pair = new QWidget(tools);
        auto* inside = new QHBoxLayout(pair);
        inside->setContentsMargins(0, 0, 0, 0);
        inside->setSpacing(2);
        for (QWidget* part : parts) {
            part->setParent(pair);
            inside->addWidget(part);
        }
        row->addWidget(pair);
    };
    const auto label = [](const char* text) { return new QLabel(QString::fromLatin1(text)); };
    const auto numberBox = [](const char* name, const char* text, const QString& hint) {
        auto* box = named(new QLineEdit(QString::fromLatin1(text)), QString::fromLatin1(name));
        box->setToolTip(hint);
        box->setMaximumWidth(56);
        return box;
    };
    const auto spin = [](const char* name, int low, int high, int value) {
        auto* box = named(new QSpinBox, QString::fromLatin1(name));
        // The range has to be set before the value: a new QSpinBox ends at 99 and would cut 176
        // down to that.
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    const auto button = [tools](const char* name, const char* text, const char* hint = "") {
        return speedButton(tools, name, QString::fromLatin1(text), QString::fromLatin1(hint));
    };

    spbox1->setToolTip(QStringLiteral("Move capture box left or right"));
    spbox2->setToolTip(QStringLiteral("Move capture box up or down"));
    zsnum->setToolTip(QStringLiteral("Move by this amount"));

    SpinEdit5 = spin("SpinEdit5", 10, 10000, 176);
    SpinEdit6 = spin("SpinEdit6", 10, 10000, 144);
    // These starting texts do not reach the size boxes, as the handlers are not connected yet. The
    // box stays 176 by 144 until a size is typed or the tools are opened.
    Edit10 = numberBox("Edit10", "4", QString());
    Edit11 = numberBox("Edit11", "4", QString());
    group({SpinEdit5, SpinEdit6, label("W"), Edit10, new UpDown(Edit10, 10000), label("H"), Edit11,
           new UpDown(Edit11, 10000)});
    BitBtn27 = button("BitBtn27", "176x144");
    BitBtn33 = button("BitBtn33", "352x288");
    BitBtn39 = button("BitBtn39", "Full");
    // The button that opens the tools sits with the view controls, because the tool row itself is
    // hidden until it is clicked.
    QWidget* viewControls = TabSheet3->layout()->itemAt(0)->widget();
    BitBtn56 = speedButton(viewControls, "BitBtn56", QStringLiteral("Zoom capture tools"),
                           QStringLiteral("Expose the zoom capture to disk tools"));
    viewControls->layout()->addWidget(BitBtn56);
    BitBtn57 = button("BitBtn57", "Hide");
    for (QWidget* control : std::initializer_list<QWidget*>{BitBtn27, BitBtn33, BitBtn39, BitBtn57})
        row->addWidget(control);

    zbrowsebut1 = button("zbrowsebut1", "Browse");
    zlabel1 = named(new QLabel, QStringLiteral("zlabel1"));
    zedit1 = named(new QLineEdit, QStringLiteral("zedit1"));
    zedit1->setMaximumWidth(100);
    zspin1 = spin("zspin1", 1, 10000, 1);
    group({zbrowsebut1, zlabel1, zedit1, zspin1, label(".bmp")});

    cambox1 = named(new QComboBox(tools), QStringLiteral("cambox1"));
    // The position in this list is passed to cameraSteps as the direction, so the order of the
    // entries must not change on its own.
    cambox1->addItems({QStringLiteral("Move Camera Right"), QStringLiteral("Move Camera Left"),
                       QStringLiteral("Move Camera Up"), QStringLiteral("Move Camera Down"),
                       QStringLiteral("Move Camera UpLeft"), QStringLiteral("Move Camera DownLeft"),
                       QStringLiteral("Move Camera UpRight"), QStringLiteral("Move Camera DownRight")});
    // Both lists start with no choice; runCamera takes the first entry if the user has not picked
    // one.
    cambox1->setCurrentIndex(-1);
    cambox2 = named(new QComboBox(tools), QStringLiteral("cambox2"));
    // runCamera reads index 0 as zooming in and any other as zooming out.
    cambox2->addItems({QStringLiteral("Zoom In"), QStringLiteral("Zoom Out")});
    cambox2->setCurrentIndex(-1);
    chkcamrightleft = named(new QCheckBox, QStringLiteral("chkcamrightleft"));
    chkcamrightleft->setChecked(true);
    chkcamzoom = named(new QCheckBox, QStringLiteral("chkcamzoom"));
    cambox1step = numberBox("cambox1step", "4", QStringLiteral("Step"));
    cambox2step = numberBox("cambox2step", "2", QStringLiteral("Step"));
    camboxframesnum = numberBox("camboxframesnum", "10", QStringLiteral("Step"));
    group({chkcamrightleft, cambox1, cambox1step, new UpDown(cambox1step, 10000)});
    group({chkcamzoom, cambox2, cambox2step, new UpDown(cambox2step, 10000)});
    group({label("Frames"), camboxframesnum, new UpDown(camboxframesnum, 10000)});
    rehearsebut = button("rehearsebut", "Rehearse");
    gocam = button("gocam", "GO");
    stopcam = button("stopcam", "STOP");
    BitBtn59 = button("BitBtn59", "Script Writer", "Script Writer");
    // There is no folder to write to at first; zbrowsebut1Click enables both buttons once one is
    // chosen.
    rehearsebut->setEnabled(false);
    gocam->setEnabled(false);
    stopcam->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{rehearsebut, gocam, stopcam, BitBtn59})
        row->addWidget(control);

    // The edges are children of zmpanel1 and belong to no layout here, so zsizebox can place them
    // freely around the box.
    zrleft = speedButton(zmpanel1, "zrleft", QString());
    zrtop = speedButton(zmpanel1, "zrtop", QString());
    zrright = speedButton(zmpanel1, "zrright", QString());
    zrbot = speedButton(zmpanel1, "zrbot", QString());
    for (QToolButton* edge : {zrleft, zrtop, zrright, zrbot}) {
        edge->setAutoRaise(false);
        edge->setMinimumSize(2, 2);
        edge->resize(kEdge, kEdge);
        edge->hide();
    }

    connect(SpinEdit5, &QSpinBox::valueChanged, this, &MainWindow::zsizebox);
    connect(SpinEdit6, &QSpinBox::valueChanged, this, &MainWindow::zsizebox);
    connect(spbox1, &QSpinBox::valueChanged, this, &MainWindow::zsizebox);
    connect(spbox2, &QSpinBox::valueChanged, this, &MainWindow::zsizebox);
    connect(Edit10, &QLineEdit::textChanged, this, &MainWindow::Edit10Change);
    connect(Edit11, &QLineEdit::textChanged, this, &MainWindow::Edit11Change);
    const auto preset = [this](int width, int height) {
        {
            // With signals on, the first setValue would lay out a box of new width and old height.
            // Blocking both gives one layout with the final size, and it makes the explicit
            // zsizebox call below necessary.
            const QSignalBlocker quietWidth(SpinEdit5), quietHeight(SpinEdit6);
            SpinEdit5->setValue(width);
            SpinEdit6->setValue(height);
        }
        zsizebox();
    };
    connect(BitBtn27, &QToolButton::clicked, this, [preset] { preset(176, 144); });
    connect(BitBtn33, &QToolButton::clicked, this, [preset] { preset(352, 288); });
    // The box takes the picture's full size, within the 10 to 10000 of the size boxes; without a
    // picture the click does nothing.
    connect(BitBtn39, &QToolButton::clicked, this, [this, preset] {
        if (!zm1->Bitmap().isNull())
            preset(zm1->Bitmap().width(), zm1->Bitmap().height());
    });
    // The edges double as arrows: each click moves the box by the step in zsnum, toward the side
    // that was clicked.
    connect(zrleft, &QToolButton::clicked, this, [this] { zrMove(-zsnum->value(), 0); });
    connect(zrright, &QToolButton::clicked, this, [this] { zrMove(zsnum->value(), 0); });
    connect(zrtop, &QToolButton::clicked, this, [this] { zrMove(0, -zsnum->value()); });
    connect(zrbot, &QToolButton::clicked, this, [this] { zrMove(0, zsnum->value()); });
    connect(BitBtn56, &QToolButton::clicked, this, &MainWindow::BitBtn56Click);
    connect(BitBtn57, &QToolButton::clicked, this, &MainWindow::BitBtn57Click);
    connect(zbrowsebut1, &QToolButton::clicked, this, &MainWindow::zbrowsebut1Click);
    connect(rehearsebut, &QToolButton::clicked, this, &MainWindow::rehearsebutClick);
    connect(gocam, &QToolButton::clicked, this, &MainWindow::gocamClick);
    connect(stopcam, &QToolButton::clicked, this, &MainWindow::stopcamClick);
    connect(BitBtn59, &QToolButton::clicked, this, [] { scriptWriter->showScript(); });
}

// A preset lays the box out the same way: one that fits keeps its place.
void MainWindow::zsizebox()
{
    // Without a picture there is nothing to fit the box into, and the edges stay where they are.
    const QImage& view = zm1->Bitmap();
    if (view.isNull())
        return;
    const QSize box(SpinEdit5->value(), SpinEdit6->value());
    // The position boxes have no limits; a widget cannot lie that far off.
    const auto reachable = [](int at) { return std::clamp(at, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    // Only the drawn place is fitted to the view. The position boxes keep their own numbers, which
    // may lie outside it.
    const QPoint origin = zoomcapture::insideOrigin(QPoint(reachable(spbox1->value()), reachable(spbox2->value())),
                                                    box, view.size());
    const zoomcapture::Edges edges = zoomcapture::edgesAround(QRect(origin, box), kEdge, kEdge);
    // These positions are more than decoration: snapit works out the captured area from zrleft and
    // zrtop, so they must be up to date before a capture.
    zrleft->setGeometry(edges.left);
    zrtop->setGeometry(edges.top);
    zrright->setGeometry(edges.right);
    zrbot->setGeometry(edges.bottom);
    // Keeps the edges above the other widgets on the panel, where they can be seen and clicked.
    for (QToolButton* edge : {zrleft, zrtop, zrright, zrbot})
        edge->raise();
}

// Changes the position boxes and nothing else; their valueChanged signal calls zsizebox, which
// moves the edges. A step of 0 leaves a box unchanged and sends no signal.
void MainWindow::zrMove(int dx, int dy)
{
    const auto moved = [](int at, int by) {
        // The sum is made in 64 bits, as the position boxes may hold numbers near the ends of int.
        // At the largest int a step of 4 stays there instead of overflowing.
        return int(std::clamp<qint64>(qint64(at) + by, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    };
    spbox1->setValue(moved(spbox1->value(), dx));
    spbox2->setValue(moved(spbox2->value(), dy));
}

namespace {

// The typed size within 0..5000 goes to its spin box, which keeps it within
// its own range; the box shows the number taken.
void typedBoxSize(QLineEdit* edit, QSpinBox* size)
{
    // An emptied box is left alone, so the user can clear it and type a new number.
    if (edit->text().isEmpty())
        return;
    int value = 0;
    QString checked;
    mainWindow->checkspin(edit->text(), value, checked);
    value = std::clamp(value, 0, 5000);
    // The spin box may hold more than was typed: a 1 on the way to 176 sets it to its minimum of
    // 10. The text is compared with the typed number and stays 1, so typing can go on.
    size->setValue(value);
    const QString text = QString::number(value);
    // A rewrite, such as 6000 to 5000, sends textChanged and comes back here once; the texts are
    // then equal and it ends.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

void MainWindow::Edit10Change()
{
    typedBoxSize(Edit10, SpinEdit5);
}

void MainWindow::Edit11Change()
{
    typedBoxSize(Edit11, SpinEdit6);
}

// Opens the tools with the box as large as the view widget.
void MainWindow::BitBtn56Click()
{
    // The text handlers pass the numbers on to the size boxes, so those are not set here.
    Edit10->setText(QString::number(zm1->width()));
    Edit11->setText(QString::number(zm1->height()));
    zcaptools->show();
    for (QToolButton* edge : {zrleft, zrtop, zrright, zrbot})
        edge->show();
    // Called directly because unchanged numbers send no signal, and the edges would then stay at
    // their old place.
    zsizebox();
}

void MainWindow::BitBtn57Click()
{
    zcaptools->hide();
    // The edges lie on the view panel and not in the tool row, so hiding the row does not hide
    // them.
    for (QToolButton* edge : {zrleft, zrtop, zrright, zrbot})
        edge->hide();
}

// Takes folder and series from the chooser's own fields after it closes. An empty folder leaves
// the former choice and the buttons unchanged.
void MainWindow::zbrowsebut1Click()
{
    folderChooser->exec();
    QString folder = folderChooser->chosenFolderLabel->text();
    if (folder.isEmpty())
        return;
    QString series = folderChooser->seriesNameEdit->text();
    if (series.isEmpty())
        series = QStringLiteral("temp");
    // Keeps the part before the first dot, so walk.v2.bmp becomes walk; the number and the ending
    // are added by getzmname.
    series = series.section(QLatin1Char('.'), 0, 0);
    // getzmname joins the parts without a separator, so the folder has to end in a slash unless
    // the series brings one.
    if (!folder.endsWith(QLatin1Char('/')) && !series.startsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    zlabel1->setText(folder);
    zedit1->setText(series);
    gocam->setEnabled(true);
    rehearsebut->setEnabled(true);
    zrtop->setEnabled(true);
}

QString MainWindow::getzmname() const
{
    return zlabel1->text() + zedit1->text() + frameFileName(zspin1->value());
}

// Writes the area inside the edges as the next numbered bitmap. It returns false only for a failed
// write, which ends the run; without a picture it returns true and leaves the number as it is.
bool MainWindow::snapit()
{
    const QImage& view = zm1->Bitmap();
    if (view.isNull())
        return true;
    // The visible part is passed as a corner and a size, so the far sides are turned into width
    // and height.
    const QRect visible(zm1->visleft(), zm1->vistop(), zm1->visright() - zm1->visleft(),
                        zm1->visbottom() - zm1->vistop());
    // The edges lie around the box, so its corner is one edge thickness in from zrtop's. With
    // zrtop at x 20 and zrleft 8 wide, the inside starts at 28, less the view's offset within the
    // panel.
    const QPoint inside(zrtop->x() + zrleft->width() - zoomcapture::kViewOffset,
                        zrtop->y() + zrtop->height() - zoomcapture::kViewOffset);
    const QImage frame =
        zoomcapture::snapBox(view, visible, QRect(inside, QSize(SpinEdit5->value(), SpinEdit6->value())));
    const QString name = getzmname();
    if (!platform::writeBmp(frame, name)) {
        informationDialog->mbox(QStringLiteral("Unable to write to file"), name, QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return false;
    }
    // Moved on after a good write, so a frame that failed keeps its number for the next try.
    zspin1->setValue(zspin1->value() + 1);
    return true;
}

void MainWindow::rehearsebutClick()
{
    runCamera(false);
}

void MainWindow::gocamClick()
{
    runCamera(true);
}

// runCamera reads the two tick boxes afresh each time, so clearing them ends moving and zooming
// even in the frame under way, and camstop ends the loop before the next one.
void MainWindow::stopcamClick()
{
    chkcamzoom->setChecked(false);
    chkcamrightleft->setChecked(false);
    camstop = true;
    platform::ui::letRun();
}

// Runs the camera for the given number of frames; a rehearsal makes the same moves without writing
// files. In each round the frame is saved first, then the box moves and the view zooms, so the
// first frame shows the starting place and the last move comes after the last frame.
void MainWindow::runCamera(bool capture)
{
    if (cambox1->currentIndex() < 0)
        cambox1->setCurrentIndex(0);
    if (cambox2->currentIndex() < 0)
        cambox2->setCurrentIndex(0);
    // Functions and not stored values, because the user or stopcamClick may change the ticks while
    // events are handled during the run.
    const auto moving = [this] { return chkcamrightleft->isChecked(); };
    const auto zooming = [this] { return chkcamzoom->isChecked(); };
    // A rehearsal with nothing to move or zoom has nothing to show. A capture goes on and saves
    // the still view.
    if (!capture && !moving() && !zooming())
        return;
    // The three numbers are read once, so typing in these boxes during a run has no effect on it.
    const int moveStep = zoomcapture::runNumber(cambox1step->text());
    const int frames = zoomcapture::runNumber(camboxframesnum->text());
    const int zoomStep = zoomcapture::runNumber(cambox2step->text());
    zsnum->setValue(moveStep);

    const platform::ui::BusyGuard busy;
    zsizebox(); // the capture reads the box from its edges
    // Cleared before the stop button is enabled, so a stop from an earlier run does not end this
    // one and a new one is not lost.
    camstop = false;
    stopcam->setEnabled(true);
    rehearsebut->setEnabled(false);
    gocam->setEnabled(false);
    for (int frame = 0; frame < frames && !camstop; ++frame) {
        // Leaves the loop instead of returning, so the buttons below are set back after a failed
        // write too.
        if (capture && !snapit())
            break;
        if (moving()) {
            // Set anew each round because zooming stores its own step in the same box: with steps
            // 4 and 2 it reads 4, then 2, then 4 again. The value is read back below, so a limit
            // of the box applies to the move.
            zsnum->setValue(moveStep);
            const QList<QPoint> steps = zoomcapture::cameraSteps(cambox1->currentIndex(), zsnum->value());
            for (qsizetype i = 0; i < steps.size(); ++i) {
                // Events are handled between the parts of a move, so each part can be drawn before
                // the next; the first part needs no wait.
                if (i > 0)
                    platform::ui::letRun();
                zrMove(steps[i].x(), steps[i].y());
            }
        }
        // Lets the view repaint and the stop button work before the zoom. A stop that arrives here
        // clears the zoom tick, so the zoom below is skipped.
        platform::ui::letRun();
        // Clearing both ticks ends a rehearsal early, while a capture keeps saving until its frame
        // count is reached.
        if (!capture && !moving() && !zooming())
            break;
        if (zooming()) {
            zsnum->setValue(zoomStep);
            // Changing the zoom box is all that is done here; the next round saves whatever the
            // view shows by then.
            zm1spin->setValue(zoomcapture::zoomedValue(zm1spin->value(), cambox2->currentIndex() == 0, zoomStep));
        }
    }
    stopcam->setEnabled(false);
    rehearsebut->setEnabled(true);
    gocam->setEnabled(true);
}
