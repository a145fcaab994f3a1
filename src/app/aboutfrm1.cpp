/*
 * Shows an about dialog with total physical memory and the share in use, read by showMemory at
 * construction and again at each show event.
 */
#include "app/aboutfrm1.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>

#include "platform/memorystatus.h"
#include "platform/screenplace.h"

Taboutfrm1::Taboutfrm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutfrm1"));
    setWindowTitle(QStringLiteral("About Quillmoor"));
    resize(400, 300);
    auto* layout = new QFormLayout(this);
    Physmem = new QLabel(this);
    Physmem->setObjectName(QStringLiteral("Physmem"));
    FreeRes = new QLabel(this);
    FreeRes->setObjectName(QStringLiteral("FreeRes"));
    layout->addRow(tr("Physical memory:"), Physmem);
    layout->addRow(tr("Memory in use:"), FreeRes);
    // Comes after resize, so the dialog is centred at its 400x300 size.
    platform::centreOnScreen(this);
    showMemory();
}

void Taboutfrm1::showEvent(QShowEvent* event)
{
    showMemory();
    QDialog::showEvent(event);
}

void Taboutfrm1::showMemory()
{
    const auto status = platform::memoryStatus();
    // Without a status the labels keep their last text, blank at first.
    if (!status)
        return;
    Physmem->setText(QLocale(QLocale::English).toString(status->totalKb) + QStringLiteral(" KB"));
    FreeRes->setText(QStringLiteral("%1 %").arg(status->loadPercent));
}
