// The system message box and the confirmation dialog: a text, a title, one of
// the usual button sets and an icon. The buttons' objectNames are "OK", "Yes",
// "No" and "Cancel", so tests press them by name.
#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No };

// Closing the box with its close box or Escape answers Cancel when there is a
// Cancel button, No for Yes and No, and OK for OK alone.
Answer messageBox(QWidget* parent, const QString& text, const QString& title,
                  Buttons buttons = Buttons::Ok, Icon icon = Icon::None);

// The confirmation dialog: titled "Confirmation", with the question icon.
Answer confirm(QWidget* parent, const QString& text, Buttons buttons = Buttons::YesNoCancel);

// The error box for a file that could not be written, naming the file and why.
void showCannotCreate(QWidget* parent, const QString& path, const QString& reason);
// The error box for a file that could not be opened, naming the file and why.
void showCannotOpen(QWidget* parent, const QString& path, const QString& reason);

} // namespace platform::ui
