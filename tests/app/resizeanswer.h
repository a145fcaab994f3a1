// The Resize dialog answered as a user answers it, once it waits: the new
// width and height typed in and "OK" pressed.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "testwindows.h"
#include "app/resize_dialog.h"
#include "app/windows.h"
#include "modalanswers.h"
#include "windowcontrol.h"

inline void answerResize(int width, int height)
{
    testenv::whenWindowWaits(windows().resizeDialog, [width, height] {
        control<QLineEdit>(windows().resizeDialog, "widthEdit")->setText(QString::number(width));
        control<QLineEdit>(windows().resizeDialog, "heightEdit")->setText(QString::number(height));
        control<QPushButton>(windows().resizeDialog, "okButton")->click();
    });
}
