// The main window's middle: the page tool bar over the tabs, the side band
// beside them. Its smallest size is what every tab needs with the side band
// beside it, whichever tab is in front: the window keeps one smallest size,
// and no tab or pane is cut at it.
#pragma once

#include <QWidget>

class PageControl;

class FrameCentre : public QWidget {
public:
    explicit FrameCentre(QWidget* parent = nullptr);

    // The tool bar is the first item of the centre's column.
    void setParts(PageControl* tabs, QWidget* sideBand);
    QSize minimumSizeHint() const override;

    // Rolled up, the window keeps little more than its menu: the middle may
    // be squeezed to nothing until the window is rolled down again.
    void setRolledUp(bool rolledUp);
    bool rolledUp() const;

private:
    PageControl* tabs_ = nullptr;
    QWidget* sideBand_ = nullptr;
};
