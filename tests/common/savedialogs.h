// Answering a save dialog that is really shown, as a user would: the name it
// proposes is noted, then Save or Cancel is pressed. Questions asked before
// the file dialog are left to the other answers.
#pragma once

#include <QFileDialog>

#include "modalanswers.h"

inline void answerNextSaveDialog(QString* proposed, bool save)
{
    testenv::whenModalWaits([proposed, save](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        *proposed = dialog->selectedFiles().value(0);
        if (save)
            static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own accept
        else
            dialog->reject();
        return true;
    });
}
