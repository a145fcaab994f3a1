// The Zoom tab's capture box: a box over the zoom view, moved and sized in
// steps, and the tools around it.
#include "animation/zoom_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "animation/script_writer.h"
#include "app/typednumber.h"
#include "animation/zoomcapture.h"
#include "app/framebuilding.h"
#include "app/updown.h"
#include "controls/zoomimage.h"
#include "platform/ui/flowlayout.h"

using platform::ui::named;

namespace {

// Thinner than kViewOffset: at position 0 the inside starts at 10, so the left and top edges start
// at 2 and stay within the panel.
constexpr int kEdge = 8; // thickness of the box's edge buttons

} // namespace

// Needs the tab's layout, the view area, and the position and step boxes to exist already, as it
// uses them without a check. The signals are connected at the end, after the starting values are
// in, so filling the new controls does not run the slots that lay out the box.
void ZoomTab::buildCaptureTools()
{
    // The tools take room from the view only while the user works with them.
    auto* tools = named(new QWidget(this), QStringLiteral("captureTools"));
    captureTools = tools;
    auto* row = new platform::ui::FlowLayout(tools);
    // The cast is unchecked, so the tab's own layout must stay a QVBoxLayout. Index 1 puts the
    // tools right below the first row, which is fetched again further down for the button that
    // shows them.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, tools);
    tools->hide();

    // Wraps related controls in one widget, so the flow layout places a field together with its
    // label and arrows instead of separating them. The parts become children of that widget, which
    // then owns them.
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
    // The range has to come before the value: a new QSpinBox allows 0 to 99, so setting 176 first
    // would leave 99.
    const auto spin = [](const char* name, int low, int high, int value) {
        auto* box = named(new QSpinBox, QString::fromLatin1(name));
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    const auto button = [tools](const char* name, const char* text, const char* hint = "") {
        return speedButton(tools, name, QString::fromLatin1(text), QString::fromLatin1(hint));
    };

    captureBoxLeftSpin->setToolTip(QStringLiteral("Move capture box left or right"));
    captureBoxTopSpin->setToolTip(QStringLiteral("Move capture box up or down"));
    stepSpin->setToolTip(QStringLiteral("Move by this amount"));

    captureBoxWidthSpin = spin("captureBoxWidthSpin", 10, 10000, 176);
    captureBoxHeightSpin = spin("captureBoxHeightSpin", 10, 10000, 144);
    captureBoxWidthSpin->setToolTip(QStringLiteral("Width of the capture box"));
    captureBoxHeightSpin->setToolTip(QStringLiteral("Height of the capture box"));
    captureBoxWidthEdit = numberBox("captureBoxWidthEdit", "4", QString());
    captureBoxHeightEdit = numberBox("captureBoxHeightEdit", "4", QString());
    group({captureBoxWidthSpin, captureBoxHeightSpin, label("W"), captureBoxWidthEdit, new UpDown(captureBoxWidthEdit, 10000), label("H"),
           captureBoxHeightEdit, new UpDown(captureBoxHeightEdit, 10000)});
    smallSizeButton = button("smallSizeButton", "176x144");
    largeSizeButton = button("largeSizeButton", "352x288");
    fullSizeButton = button("fullSizeButton", "Full");
    // The tab layout's first item must be a widget with a layout of its own. The button goes there
    // and not among the tools, because it has to stay visible while they are hidden.
    QWidget* viewControls = layout()->itemAt(0)->widget();
    captureToolsButton = speedButton(viewControls, "captureToolsButton", QStringLiteral("Zoom capture tools"),
                                     QStringLiteral("Expose the zoom capture to disk tools"));
    viewControls->layout()->addWidget(captureToolsButton);
    hideToolsButton = button("hideToolsButton", "Hide");
    for (QWidget* control :
         std::initializer_list<QWidget*>{smallSizeButton, largeSizeButton, fullSizeButton, hideToolsButton})
        row->addWidget(control);

    browseFolderButton = button("browseFolderButton", "Browse");
    captureFolderLabel = named(new QLabel, QStringLiteral("captureFolderLabel"));
    captureSeriesEdit = named(new QLineEdit, QStringLiteral("captureSeriesEdit"));
    captureSeriesEdit->setMaximumWidth(100);
    captureNumberSpin = spin("captureNumberSpin", 1, 10000, 1);
    captureNumberSpin->setToolTip(QStringLiteral("Number of the next frame"));
    group({browseFolderButton, captureFolderLabel, captureSeriesEdit, captureNumberSpin, label(".bmp")});

    moveDirectionBox = named(new QComboBox(tools), QStringLiteral("moveDirectionBox"));
    // The order must match zoomcapture::Direction, because runCamera passes the list's index to
    // cameraSteps, which casts it to that type. Index 5, for example, is DownLeft. A new or moved
    // entry needs the same change in the enum.
    moveDirectionBox->addItems({QStringLiteral("Move Camera Right"), QStringLiteral("Move Camera Left"),
                                QStringLiteral("Move Camera Up"), QStringLiteral("Move Camera Down"),
                                QStringLiteral("Move Camera UpLeft"), QStringLiteral("Move Camera DownLeft"),
                                QStringLiteral("Move Camera UpRight"), QStringLiteral("Move Camera DownRight")});
    // No direction is chosen at first; runCamera picks the first entry if it is still so when a
    // run starts.
    moveDirectionBox->setCurrentIndex(-1);
    zoomDirectionBox = named(new QComboBox(tools), QStringLiteral("zoomDirectionBox"));
    // runCamera takes index 0 as zooming in and any other as zooming out, so "Zoom In" has to stay
    // first.
    zoomDirectionBox->addItems({QStringLiteral("Zoom In"), QStringLiteral("Zoom Out")});
    zoomDirectionBox->setCurrentIndex(-1);
    moveCheck = named(new QCheckBox, QStringLiteral("moveCheck"));
    moveCheck->setChecked(true);
    zoomCheck = named(new QCheckBox, QStringLiteral("zoomCheck"));
    moveStepEdit = numberBox("moveStepEdit", "4", QStringLiteral("Step"));
    zoomStepEdit = numberBox("zoomStepEdit", "2", QStringLiteral("Step"));
    runFramesEdit = numberBox("runFramesEdit", "10", QStringLiteral("Step"));
    group({moveCheck, moveDirectionBox, moveStepEdit, new UpDown(moveStepEdit, 10000)});
    group({zoomCheck, zoomDirectionBox, zoomStepEdit, new UpDown(zoomStepEdit, 10000)});
    group({label("Frames"), runFramesEdit, new UpDown(runFramesEdit, 10000)});
    rehearseButton = button("rehearseButton", "Rehearse");
    goButton = button("goButton", "GO");
    stopButton = button("stopButton", "STOP");
    scriptWriterButton = button("scriptWriterButton", "Script Writer", "Script Writer");
    // Rehearse and GO wait until chooseFramesFolder has a folder; STOP is enabled only while
    // runCamera is in its loop.
    rehearseButton->setEnabled(false);
    goButton->setEnabled(false);
    stopButton->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{rehearseButton, goButton, stopButton, scriptWriterButton})
        row->addWidget(control);

    // Children of the view area, not of the tools, so their geometry uses the coordinates that
    // edgesAround works in and they scroll with the view.
    captureBoxLeftEdge = speedButton(viewArea, "captureBoxLeftEdge", QString());
    captureBoxTopEdge = speedButton(viewArea, "captureBoxTopEdge", QString());
    captureBoxRightEdge = speedButton(viewArea, "captureBoxRightEdge", QString());
    captureBoxBottomEdge = speedButton(viewArea, "captureBoxBottomEdge", QString());
    for (QToolButton* edge : {captureBoxLeftEdge, captureBoxTopEdge, captureBoxRightEdge, captureBoxBottomEdge}) {
        edge->setAutoRaise(false);
        // The minimum lies below kEdge because setGeometry cannot make a widget smaller than its
        // minimum size.
        edge->setMinimumSize(2, 2);
        edge->resize(kEdge, kEdge);
        edge->hide();
    }

    // The four spin boxes hold the box's size and position, and the edges are derived from them.
    // Whatever changes a value, be it the arrows, moveBox or a run, gets the edges laid out again
    // through these connections.
    connect(captureBoxWidthSpin, &QSpinBox::valueChanged, this, &ZoomTab::layBoxEdges);
    connect(captureBoxHeightSpin, &QSpinBox::valueChanged, this, &ZoomTab::layBoxEdges);
    connect(captureBoxLeftSpin, &QSpinBox::valueChanged, this, &ZoomTab::layBoxEdges);
    connect(captureBoxTopSpin, &QSpinBox::valueChanged, this, &ZoomTab::layBoxEdges);
    connect(captureBoxWidthEdit, &QLineEdit::textChanged, this, &ZoomTab::takeTypedWidth);
    connect(captureBoxHeightEdit, &QLineEdit::textChanged, this, &ZoomTab::takeTypedHeight);
    // With the signals blocked, width and height change together and the box is laid out once.
    // Otherwise the first setValue would lay out a box of new width and old height. The inner
    // braces end the blocking before layBoxEdges. Sizes outside 10 to 10000 are held to that range
    // by the spin boxes.
    const auto preset = [this](int width, int height) {
        {
            const QSignalBlocker quietWidth(captureBoxWidthSpin), quietHeight(captureBoxHeightSpin);
            captureBoxWidthSpin->setValue(width);
            captureBoxHeightSpin->setValue(height);
        }
        layBoxEdges();
    };
    connect(smallSizeButton, &QToolButton::clicked, this, [preset] { preset(176, 144); });
    connect(largeSizeButton, &QToolButton::clicked, this, [preset] { preset(352, 288); });
    // Takes the page's own size. Such a box is not larger than the page, so insideOrigin still
    // adds the position: at left 30 its inside starts at 40 and runs past the page's right side.
    connect(fullSizeButton, &QToolButton::clicked, this, [this, preset] {
        if (!zoomView->Bitmap().isNull())
            preset(zoomView->Bitmap().width(), zoomView->Bitmap().height());
    });
    // The edges double as arrow buttons: each pushes the box towards its own side by the step
    // box's value. A run overwrites that step, so later clicks use what the run left there.
    connect(captureBoxLeftEdge, &QToolButton::clicked, this, [this] { moveBox(-stepSpin->value(), 0); });
    connect(captureBoxRightEdge, &QToolButton::clicked, this, [this] { moveBox(stepSpin->value(), 0); });
    connect(captureBoxTopEdge, &QToolButton::clicked, this, [this] { moveBox(0, -stepSpin->value()); });
    connect(captureBoxBottomEdge, &QToolButton::clicked, this, [this] { moveBox(0, stepSpin->value()); });
    connect(captureToolsButton, &QToolButton::clicked, this, &ZoomTab::showCaptureTools);
    connect(hideToolsButton, &QToolButton::clicked, this, &ZoomTab::hideCaptureTools);
    connect(browseFolderButton, &QToolButton::clicked, this, &ZoomTab::chooseFramesFolder);
    connect(rehearseButton, &QToolButton::clicked, this, [this] { runCamera(false); });
    connect(goButton, &QToolButton::clicked, this, [this] { runCamera(true); });
    connect(stopButton, &QToolButton::clicked, this, &ZoomTab::stopCamera);
    // The member is a reference to a pointer, so the lambda uses whatever the pointer holds at the
    // click, not what it held when the tab was built.
    connect(scriptWriterButton, &QToolButton::clicked, this, [this] { scriptWriter_->showScript(); });
}

// A preset lays the box out the same way: one that fits keeps its place.
void ZoomTab::layBoxEdges()
{
    // Without a picture there is no page size to compare with, so the edges keep their last
    // geometry.
    const QImage& view = zoomView->Bitmap();
    if (view.isNull())
        return;
    const QSize box(captureBoxWidthSpin->value(), captureBoxHeightSpin->value());
    // The position boxes have no limits; a widget cannot lie that far off.
    const auto reachable = [](int at) { return std::clamp(at, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    // A 176x144 box at (30, 20) on a 320x240 page has its inside at (40, 30). The left edge then
    // lies at x 32, the right at 216, the top at y 22 and the bottom at 174; the two bars are 192
    // wide. On a 160x120 page the box is larger both ways, and its inside starts at (10, 10).
    const QPoint origin = zoomcapture::insideOrigin(
        QPoint(reachable(captureBoxLeftSpin->value()), reachable(captureBoxTopSpin->value())), box, view.size());
    const zoomcapture::Edges edges = zoomcapture::edgesAround(QRect(origin, box), kEdge, kEdge);
    captureBoxLeftEdge->setGeometry(edges.left);
    captureBoxTopEdge->setGeometry(edges.top);
    captureBoxRightEdge->setGeometry(edges.right);
    captureBoxBottomEdge->setGeometry(edges.bottom);
    // Raised above their siblings in the view area, so that the view does not cover them.
    for (QToolButton* edge : {captureBoxLeftEdge, captureBoxTopEdge, captureBoxRightEdge, captureBoxBottomEdge})
        edge->raise();
}

// Changes the position boxes and leaves the edges to layBoxEdges, which their valueChanged signal
// runs. An axis whose delta is 0 keeps its value and so sends no signal.
void ZoomTab::moveBox(int dx, int dy)
{
    // Added in 64 bits and then clamped, because near the ends of int a plain sum would overflow:
    // 2147483647 + 4 stays at 2147483647.
    const auto moved = [](int at, int by) {
        return int(std::clamp<qint64>(qint64(at) + by, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    };
    captureBoxLeftSpin->setValue(moved(captureBoxLeftSpin->value(), dx));
    captureBoxTopSpin->setValue(moved(captureBoxTopSpin->value(), dy));
}

// Runs at every change of the text. While the field is empty, as when a number is being retyped,
// the width box keeps its value.
void ZoomTab::takeTypedWidth()
{
    if (!captureBoxWidthEdit->text().isEmpty())
        takeTypedNumber(captureBoxWidthEdit, captureBoxWidthSpin, 5000);
}

// As for the width: an emptied field leaves the height box alone.
void ZoomTab::takeTypedHeight()
{
    if (!captureBoxHeightEdit->text().isEmpty())
        takeTypedNumber(captureBoxHeightEdit, captureBoxHeightSpin, 5000);
}

void ZoomTab::showCaptureTools()
{
    // Offers the view widget's current size as the box's size. A changed text runs takeTypedWidth
    // or takeTypedHeight at once, through textChanged.
    captureBoxWidthEdit->setText(QString::number(zoomView->width()));
    captureBoxHeightEdit->setText(QString::number(zoomView->height()));
    captureTools->show();
    for (QToolButton* edge : {captureBoxLeftEdge, captureBoxTopEdge, captureBoxRightEdge, captureBoxBottomEdge})
        edge->show();
    // Called outright, since setText sends no signal when the text is the same as before, and the
    // view may have got a picture while the tools were hidden.
    layBoxEdges();
}

// The edges are not children of the tools panel and must be hidden one by one. Size, position and
// edge geometry are kept for the next showing.
void ZoomTab::hideCaptureTools()
{
    captureTools->hide();
    for (QToolButton* edge : {captureBoxLeftEdge, captureBoxTopEdge, captureBoxRightEdge, captureBoxBottomEdge})
        edge->hide();
}
