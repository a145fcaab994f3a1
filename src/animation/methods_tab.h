// The Animation Methods tab: links to the Animation Manager and to the
// manual's page on the ways of making animations.
#pragma once

#include <QWidget>

class QToolButton;

class MethodsTab : public QWidget {
    Q_OBJECT
public:
    explicit MethodsTab(QWidget* parent = nullptr);

private:
    // The manual's methods page, in the image browser's web panel.
    void showMethodsPage();

    QToolButton* methodsPageButton = nullptr;
};
