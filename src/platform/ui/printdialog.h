// The one way the windows ask the user for a printer. Normally Qt's print
// dialog is shown; tests cannot drive one, so they prime the answer instead:
// the next call then prints into a PDF file without showing anything.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace platform::ui {

// True when the user confirmed; printer is then set up to print on.
bool askPrinter(QPrinter* printer, QWidget* parent);

// For tests: the next dialog is confirmed with the printer writing a PDF file
// to pdfPath (an empty path is Cancel). Answers queue up.
void primePrintDialog(const QString& pdfPath);
void clearPrimedPrintDialogs();

} // namespace platform::ui
