#include "platform/ui/printdialog.h"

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

} // namespace

bool askPrinter(QPrinter* printer, QWidget* parent)
{
    if (!primed().isEmpty()) {
        const QString pdf = primed().dequeue();
        if (pdf.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    }
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void primePrintDialog(const QString& pdfPath)
{
    primed().enqueue(pdfPath);
}

void clearPrimedPrintDialogs()
{
    primed().clear();
}

} // namespace platform::ui
