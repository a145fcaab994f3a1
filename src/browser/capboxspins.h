// What the browser's two capture windows share: four spin edits for a place
// and a size, and the "X 2" / "X 10" boxes that set their step.
#pragma once

#include <QObject>

class QCheckBox;
class QGridLayout;
class QSpinBox;
class QWidget;

struct CapboxSpins {
    QSpinBox* leftSpin = nullptr;
    QSpinBox* topSpin = nullptr;
    QSpinBox* widthSpin = nullptr;
    QSpinBox* heightSpin = nullptr;
    QCheckBox* stepByTwoBox = nullptr; // "X 2"
    QCheckBox* stepByTenBox = nullptr; // "X 10", ticked at first

    // Makes the controls in window and lays them out in grid from row 0.
    void build(QWidget* window, QGridLayout* grid, int width, int height);
    // Ticking one box unticks the other; the step follows them.
    void connectSteps(QObject* context);
    // With "X 10" ticked "X 2" is unticked, and the step set.
    void followBoxes();
};
