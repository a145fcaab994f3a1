// The print previewer's ways out: the clipboard, the printer, and the fax
// preparation of its picture.
#include "app/print_previewer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "app/faxdither.h"
#include "app/printsheet.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/printdialog.h"
#include "platform/ui/waitcursor.h"

namespace {

// The sheet is laid out at 100 pixels to the inch, so the Letter sheet is a
// Letter page.
constexpr double kSheetPixelsPerInch = 100.0;

} // namespace

void PrintPreviewer::copyToClipboard()
{
    previewImage->update();
    platform::ui::letRun();
    platform::writeClipboardBitmap(previewImage->bitmap());
    if (QGuiApplication::clipboard()->image().isNull())
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
}

QPrinter* PrintPreviewer::printer()
{
    // Made on first use: looking for printers can take a while.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

void PrintPreviewer::setUpPrinter()
{
    if (platform::ui::askPageSetup(printer(), this))
        paperChosen_ = true;
}

void PrintPreviewer::printSheet()
{
    QPrinter* const out = printer();
    if (!paperChosen_) {
        out->setPageSize(QPageSize(QPageSize::Letter));
        out->setPageOrientation(landscapeCheck->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    out->setFullPage(true); // the sheet's corner is the paper's corner
    if (platform::ui::askPrinter(out, this, platform::ui::PageChoices{1, 1, 1, 1, true})) {
        QSize sheet(sheetWidth->value(), sheetHeight->value());
        if (landscapeCheck->isChecked())
            sheet.transpose();
        const QImage page = preview::composeSheet(previewImage->bitmap(), sheet, preview::printedPicture(placement()),
                                                  stretchCheck->isChecked());
        QPainter painter;
        if (painter.begin(out)) {
            const double scale = out->resolution() / kSheetPixelsPerInch;
            painter.scale(scale, scale);
            painter.drawImage(0, 0, page);
            painter.end();
        } else {
            platform::ui::messageBox(this, tr("The page could not be printed."), tr("Print"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
        }
    }
    close();
}

void PrintPreviewer::prepareForFax(int index)
{
    if (faxRunning_ || index < 0)
        return;
    faxRunning_ = true;
    lockForFax(true);
    fullScaleCheck->setChecked(true);
    positionPicture();
    stopFaxCheck->setChecked(false);
    platform::ui::letRun();
    faxProgress->setValue(0);
    faxProgress->show();
    stopButton->show();
    {
        platform::ui::BusyGuard busy;
        dither(index);
    }
    faxProgress->hide();
    stopButton->hide();
    lockForFax(false);
    faxRunning_ = false;
    if (std::exchange(closeAfterFax_, false))
        close();
}

void PrintPreviewer::dither(int style)
{
    // The picture leaves the control while it is worked on, so nothing that
    // runs in between can replace it under the loop.
    QImage picture = std::exchange(previewImage->bitmap(), QImage());
    const QSize shown = previewImage->size();
    previewImage->hide();
    {
        platform::ui::WaitCursor wait;
        faxprep::DitherRows rows;
        rows.rowStarts = [this](bool gaugeSteps) {
            platform::ui::letRun();
            if (gaugeSteps)
                faxProgress->setValue(std::min(faxProgress->maximum(), faxProgress->value() + 1));
        };
        rows.stopped = [this] { return stopFaxCheck->isChecked(); };
        faxprep::dither(picture, shown, style, rows);
    }
    previewImage->setBitmap(picture);
    previewImage->show();
}
