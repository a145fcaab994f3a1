// The Resize dialog answered as a user answers it, once it waits: the new
// width and height typed in and "OK" pressed.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "app/resize_dialog.h"
#include "app/windows.h"
#include "modalanswers.h"
#include "windowcontrol.h"

inline void answerResize(int width, int height)
{
    testenv::whenWindowWaits(resizeDialog, [width, height] {
        control<QLineEdit>(resizeDialog, "widthEdit")->setText(QString::number(width));
        control<QLineEdit>(resizeDialog, "heightEdit")->setText(QString::number(height));
        control<QPushButton>(resizeDialog, "okButton")->click();
    });
}
