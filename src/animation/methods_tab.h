// The Animation Methods tab: links to the Animation Manager and to the
// manual's page on the ways of making animations.
#pragma once

#include <QWidget>

class AnimationManager;
class ImageBrowser;
class QToolButton;

class MethodsTab : public QWidget {
    Q_OBJECT
public:
    // Its links open the Animation Manager and the image browser.
    MethodsTab(AnimationManager* const& manager, ImageBrowser* const& browser, QWidget* parent = nullptr);

private:
    // The manual's methods page, in the image browser's web panel.
    void showMethodsPage();

    AnimationManager* const& animationManager_;
    ImageBrowser* const& imageBrowser_;
    QToolButton* methodsPageButton = nullptr;
};
