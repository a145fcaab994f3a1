#include "animation/methods_tab.h"

#include <QLabel>
#include <QVBoxLayout>

#include "animation/animation_manager.h"
#include "app/framebuilding.h"
#include "app/help_documents.h"
#include "app/windows.h"
#include "browser/image_browser.h"

MethodsTab::MethodsTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("methodsTab"));
    auto* links = new QVBoxLayout(this);
    QToolButton* manager = speedButton(this, "animationManagerLink", QStringLiteral("Animation Manager"));
    QToolButton* news = speedButton(this, "newsgroupsLink", QStringLiteral("Usenet Newsgroups"));
    links->addWidget(manager);
    links->addWidget(news);
    for (const char* caption : {"Moving foreground on moving background scenery",
                                "Making Animated Gifs for the Web, Movies and Cartoons"}) {
        auto* method = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromLatin1(caption)), this);
        connect(method, &QLabel::linkActivated, this, &MethodsTab::showMethodsPage);
        links->addWidget(method);
    }
    methodsPageButton = speedButton(this, "methodsPageButton", QStringLiteral("Animation Methods"));
    connect(methodsPageButton, &QToolButton::clicked, this, &MethodsTab::showMethodsPage);
    links->addWidget(methodsPageButton);
    links->addStretch(1);
    connect(manager, &QToolButton::clicked, this, [] { animationManager->show(); });
}

void MethodsTab::showMethodsPage()
{
    imageBrowser->showWebPanel();
    imageBrowser->show();
    imageBrowser->browseTo(QStringLiteral("file://") + manualFile(QStringLiteral("Vistamire.html")));
}
