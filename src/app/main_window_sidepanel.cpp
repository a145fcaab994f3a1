// The side panel's own buttons, the paste panel's pages and the text-area
// toggles.
#include "app/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/windows.h"
#include "paint/color_panel.h"
#include "paint/tools_window.h"
#include "paint/selected_colors_window.h"
#include "paint/tools/toolcodes.h"
#include "platform/ui/letrun.h"
#include "text/rich_text_pane.h"

void MainWindow::buildSidePanelControls()
{
    auto* column = static_cast<QVBoxLayout*>(sidePanelColumn->layout());
    QFont small = font();
    small.setPointSize(7);
    const auto sideButton = [&](const char* name, const char* caption) {
        QToolButton* button =
            speedButton(sidePanelColumn, name, QString::fromLatin1(caption), QString::fromLatin1(caption));
        button->setFont(small);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        column->addWidget(button);
        return button;
    };
    captureColorsButton = sideButton("captureColorsButton", "Capture colors");
    colorDisplayButton = sideButton("colorDisplayButton", "Color Display");
    toggleTextAreaButton = sideButton("toggleTextAreaButton", "Toggle Aa");
    toggleTextAreaButton->setCheckable(true);
    textAreaHeightButton = sideButton("textAreaHeightButton", "Aa Up Down");

    pastepanel1 = panel(sidePanelColumn, "pastepanel1");
    auto* paste = new QVBoxLayout(pastepanel1);
    paste->setContentsMargins(1, 1, 1, 1);
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0); // three page buttons share the band's width
    SpeedButton28 = speedButton(pastepanel1, "SpeedButton28", QStringLiteral("1"));
    SpeedButton30 = speedButton(pastepanel1, "SpeedButton30", QStringLiteral("2"));
    SpeedButton13 = speedButton(pastepanel1, "SpeedButton13", QStringLiteral("3"));
    auto* group = new QButtonGroup(pastepanel1);
    for (QToolButton* page : {SpeedButton28, SpeedButton30, SpeedButton13}) {
        page->setCheckable(true);
        group->addButton(page);
        pages->addWidget(page);
    }
    SpeedButton28->setChecked(true);
    paste->addLayout(pages);
    ppanel = panel(pastepanel1, "ppanel");
    auto* moveAndSize = new QVBoxLayout(ppanel);
    moveAndSize->setContentsMargins(1, 1, 1, 1);
    SpeedButton1 = speedButton(ppanel, "SpeedButton1", QStringLiteral("Initial Size"),
                               QStringLiteral("Original size and shape"));
    SpeedButton1->setFont(small);
    moveAndSize->addWidget(SpeedButton1);
    paste->addWidget(ppanel);
    ppanel2 = panel(pastepanel1, "ppanel2");
    ppanel2->hide();
    paste->addWidget(ppanel2);
    pastepanel1->hide();
    column->addWidget(pastepanel1);

    panelclip = panel(sidePanelColumn, "panelclip");
    panelclip->hide();
    column->addWidget(panelclip);

    copcolors = platform::ui::named(new QCheckBox(sidePanelColumn), "copcolors");
    copcolors->hide();
    connect(captureColorsButton, &QToolButton::clicked, this, [] {
        mainWindow->copcolors->setChecked(true);
        toolsWindow->selectOutlineTool(toolcodes::RectangleOutline);
    });
    connect(colorDisplayButton, &QToolButton::clicked, this, [] { selectedColors->show(); });
    connect(toggleTextAreaButton, &QToolButton::clicked, this, &MainWindow::toggleTextArea);
    connect(textAreaHeightButton, &QToolButton::clicked, this, &MainWindow::toggleTextAreaHeight);
    connect(SpeedButton28, &QToolButton::clicked, this, [this] { showPastePage(ppanel); });
    connect(SpeedButton30, &QToolButton::clicked, this, [this] { showPastePage(ppanel2); });
    connect(SpeedButton13, &QToolButton::clicked, this, &MainWindow::SpeedButton13Click);
}

void MainWindow::showPastePage(QFrame* page)
{
    for (QFrame* other : {ppanel, ppanel2, static_cast<QFrame*>(colorPanel), panelclip})
        other->setVisible(other == page);
}

// The splitter's handle comes and goes with the pane it separates, and the
// colour bar keeps its place below, so only the pane itself changes.
void MainWindow::toggleTextArea()
{
    richTextPane->setVisible(richTextPane->isHidden());
    toggleTextAreaButton->setChecked(richTextPane->isHidden());
    if (!richTextPane->isHidden())
        platform::ui::letRun();
}

void MainWindow::toggleTextAreaHeight()
{
    QList<int> sizes = pageTextSplitter->sizes();
    const int total = sizes[0] + sizes[1];
    sizes[1] = sizes[1] > 98 ? 98 : 500;
    sizes[0] = std::max(0, total - sizes[1]);
    pageTextSplitter->setSizes(sizes);
}
