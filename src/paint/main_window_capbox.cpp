// The Zoom tab's corner buttons: the corner typed in its X and Y boxes goes
// into the Capture Box window, which is then shown.
#include "app/main_window.h"

#include <QSpinBox>

#include "app/windows.h"
#include "paint/capture_box.h"

void MainWindow::Button6Click()
{
    captureBox->leftSpin->setValue(spinedit1->value());
    captureBox->topSpin->setValue(SpinEdit2->value());
    captureBox->show();
}

void MainWindow::Button7Click()
{
    // The typed pixel is the last one inside the box.
    captureBox->widthSpin->setValue(spinedit1->value() - captureBox->leftSpin->value() + 1);
    captureBox->heightSpin->setValue(SpinEdit2->value() - captureBox->topSpin->value() + 1);
    captureBox->show();
}
