// The side panel's own buttons, the paste panel's page switching and the text-area
// toggles.
#include "app/main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "paint/color_panel.h"
#include "paint/page_area.h"
#include "paint/paste_panel.h"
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

    pastePanel = new PastePanel(sidePanelColumn);
    column->addWidget(pastePanel);

    holdPastePage = panel(sidePanelColumn, "holdPastePage");
    holdPastePage->hide();
    column->addWidget(holdPastePage);

    connect(captureColorsButton, &QToolButton::clicked, this, [this] {
        pageArea_->countColoursNext = true;
        windows_.toolsWindow->selectOutlineTool(toolcodes::RectangleOutline);
    });
    connect(colorDisplayButton, &QToolButton::clicked, this, [this] { windows_.selectedColors->show(); });
    connect(toggleTextAreaButton, &QToolButton::clicked, this, &MainWindow::toggleTextArea);
    connect(textAreaHeightButton, &QToolButton::clicked, this, &MainWindow::toggleTextAreaHeight);
    connect(pastePanel, &PastePanel::pageChosen, this, [this](int page) {
        if (page == 3)
            showHoldPastePage();
        else
            showPastePage(page);
    });
}

// What the page replaces goes first: showing a control lays the window out
// at once, and the window would grow for a moment's crowd of panels.
void MainWindow::showPastePage(int page)
{
    colorPanel->hide();
    holdPastePage->hide();
    pastePanel->showPage(page);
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

void MainWindow::showSidePanel()
{
    sidePanel->show();
}

void MainWindow::hidePastePanel()
{
    pastePanel->hide();
}
