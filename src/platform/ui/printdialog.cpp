/*
 * Asks for a printer or a paper size, taking a primed answer from a queue before any dialog is
 * shown. Each kind of question has its own queue, kept for the whole run and served first in,
 * first out, so an answer left over goes to a later question unless the queues are cleared.
 */
#include "platform/ui/printdialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

namespace platform::ui {

namespace {

QQueue<QString>& primed()
{
    static QQueue<QString> answers;
    return answers;
}

QQueue<QPageSize>& primedPaper()
{
    static QQueue<QPageSize> answers;
    return answers;
}

} // namespace

bool askPrinter(QPrinter* printer, QWidget* parent, const std::optional<PageChoices>& pages)
{
    // Set before the primed answers are looked at, so a primed PDF gets the same page range the
    // dialog would start with.
    if (pages)
        printer->setFromTo(pages->from, pages->to);
    if (!primed().isEmpty()) {
        // Taken off the queue before it is judged, so a primed Cancel is used up too.
        const QString pdf = primed().dequeue();
        if (pdf.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    }
    QPrintDialog dialog(printer, parent);
    if (pages) {
        dialog.setMinMax(pages->lowest, pages->highest);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, pages->offerSelection);
    }
    return dialog.exec() == QDialog::Accepted;
}

bool askPageSetup(QPrinter* printer, QWidget* parent)
{
    if (!primedPaper().isEmpty()) {
        const QPageSize paper = primedPaper().dequeue();
        if (!paper.isValid())
            return false;
        printer->setPageSize(paper);
        return true;
    }
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void primePrintDialog(const QString& pdfPath)
{
    primed().enqueue(pdfPath);
}

void primePageSetup(const QPageSize& paper)
{
    primedPaper().enqueue(paper);
}

void clearPrimedPrintDialogs()
{
    primed().clear();
    primedPaper().clear();
}

} // namespace platform::ui
