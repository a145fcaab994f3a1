// The one way the windows ask the user for a printer and for the paper. Normally
// Qt's print and page set-up dialogs are shown; tests cannot drive them, so they
// prime the answers instead: the next print dialog then prints into a PDF file,
// and the next page set-up takes the primed paper, without showing anything.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace platform::ui {

// The pages the print dialog offers: from lowest to highest, from..to chosen
// at first, and whether printing only the selection is offered.
struct PageChoices {
    int lowest = 1, highest = 1;
    int from = 1, to = 1;
    bool offerSelection = false;
};

// True when the user confirmed; printer is then set up to print on.
bool askPrinter(QPrinter* printer, QWidget* parent, const std::optional<PageChoices>& pages = std::nullopt);

// True when the user confirmed the page set-up; printer then has the paper.
bool askPageSetup(QPrinter* printer, QWidget* parent);

// For tests: the next dialog is confirmed with the printer writing a PDF file
// to pdfPath (an empty path is Cancel). Answers queue up.
void primePrintDialog(const QString& pdfPath);
// For tests: the next page set-up is confirmed with this paper (an invalid
// size is Cancel). Answers queue up.
void primePageSetup(const QPageSize& paper);
void clearPrimedPrintDialogs();

} // namespace platform::ui
