// Answering a save dialog that is really shown, as a user would: the name it
// proposes is noted, then Save or Cancel is pressed.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "testenv.h"

inline void answerNextSaveDialog(QString* proposed, bool save)
{
    QTimer::singleShot(0, [proposed, save] {
        testenv::waitUntil([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                           5000);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *proposed = dialog->selectedFiles().value(0);
        if (save)
            static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own accept
        else
            dialog->reject();
    });
}
