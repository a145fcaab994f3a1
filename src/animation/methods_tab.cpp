/*
 * Builds a column of buttons and link labels and connects their clicks to two other windows. Both
 * links and the last button lead to showMethodsPage, while the manager button shows the Animation
 * Manager directly. The window pointers are held as references to the caller's own pointer
 * variables and read at click time, so those variables must outlive the tab and be set before a
 * click.
 */
#include "animation/methods_tab.h"

#include <QLabel>
#include <QVBoxLayout>

#include "animation/animation_manager.h"
#include "app/framebuilding.h"
#include "app/help_documents.h"
#include "browser/image_browser.h"

MethodsTab::MethodsTab(AnimationManager* const& manager, ImageBrowser* const& browser, QWidget* parent)
    : QWidget(parent)
    , animationManager_(manager)
    , imageBrowser_(browser)
{
    setObjectName(QStringLiteral("methodsTab"));
    auto* links = new QVBoxLayout(this);
    QToolButton* managerLink = speedButton(this, "animationManagerLink", QStringLiteral("Animation Manager"));
    QToolButton* news = speedButton(this, "newsgroupsLink", QStringLiteral("Usenet Newsgroups"));
    links->addWidget(managerLink);
    links->addWidget(news);
    for (const char* caption : {"Moving foreground on moving background scenery",
                                "Making Animated Gifs for the Web, Movies and Cartoons"}) {
        // The "#" is only a placeholder target: the label reports the click through linkActivated,
        // and the slot ignores which link it was.
        auto* method = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromLatin1(caption)), this);
        connect(method, &QLabel::linkActivated, this, &MethodsTab::showMethodsPage);
        links->addWidget(method);
    }
    methodsPageButton = speedButton(this, "methodsPageButton", QStringLiteral("Animation Methods"));
    connect(methodsPageButton, &QToolButton::clicked, this, &MethodsTab::showMethodsPage);
    links->addWidget(methodsPageButton);
    links->addStretch(1);
    connect(managerLink, &QToolButton::clicked, this, [this] { animationManager_->show(); });
}

void MethodsTab::showMethodsPage()
{
    imageBrowser_->showWebPanel();
    imageBrowser_->show();
    // The path is appended as it stands, so its leading slash has to supply the third one of a
    // local file URL.
    imageBrowser_->browseTo(QStringLiteral("file://") + manualFile(QStringLiteral("Vistamire.html")));
}
