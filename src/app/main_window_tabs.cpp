// The tab change and the tabs' own link buttons.
#include "app/main_window.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QVBoxLayout>

#include "animation/animation_manager.h"
#include "app/framebuilding.h"
#include "app/windows.h"
#include "controls/zoomimage.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"

void MainWindow::buildTabButtons()
{
    buildTransferTab();

    addScramblerTabs();

    auto* links = new QVBoxLayout(TabSheet7);
    QToolButton* manager = speedButton(TabSheet7, "AnimationManagerLink", QStringLiteral("Animation Manager"));
    QToolButton* news = speedButton(TabSheet7, "UsenetNewsgroupsLink", QStringLiteral("Usenet Newsgroups"));
    links->addWidget(manager);
    links->addWidget(news);
    for (const char* caption : {"Moving foreground on moving background scenery",
                                "Making Animated Gifs for the Web, Movies and Cartoons"}) {
        auto* method = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromLatin1(caption)), TabSheet7);
        connect(method, &QLabel::linkActivated, this, &MainWindow::showMethodsPage);
        links->addWidget(method);
    }
    BitBtn55 = speedButton(TabSheet7, "BitBtn55", QStringLiteral("Animation Methods"));
    connect(BitBtn55, &QToolButton::clicked, this, &MainWindow::showMethodsPage);
    links->addWidget(BitBtn55);
    links->addStretch(1);
    connect(manager, &QToolButton::clicked, this, [] { animationManager->show(); });

    connect(PageControl1, &PageControl::currentChanged, this, &MainWindow::PageControl1Change);
}

void MainWindow::PageControl1Change()
{
    QWidget* const tab = PageControl1->currentWidget();
    if (tab == TabSheet1) {
        CoolBar1->show();
        if (zoomview)
            zmbutoffClick();
        if (!(toolsWindow && toolsWindow->pasting))
            pastepanel1->hide();
    } else if (tab == TabSheet2) {
        CoolBar1->show();
    } else if (tab == TabSheet3) {
        CoolBar1->show();
        zmpanel1->show();
        zoom_it();
        zm1->resize(std::max(zm1->width(), 2), std::max(zm1->height(), 2));
        zm1->setXCenter(spinedit1->value());
        zm1->setYCenter(SpinEdit2->value());
        applyZoomStep();
        zmbutoff->setEnabled(true);
        zoomview = true;
        setToolCode(TZoomImage::ZoomToolCode);
        zm1->show();
        ptbox1->show();
        zm1->setZoomValue(zm1spin->value());
    } else {
        CoolBar1->hide();
    }
    TextMenu->setEnabled(tab == TabSheet4);
    SidePanel1->setChecked(!CoolBar1->isHidden());
}
