/*
 * Builds a small notice with a message and two buttons, one that closes it and one that empties
 * the clipboard. The constructor creates and wires everything, so setMessage can replace the
 * default text at any time afterwards. Emptying the clipboard leaves the notice open, and its text
 * unchanged, until it is closed.
 */
#include "app/clipboard_unavailable_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/escapekey.h"

ClipboardUnavailableDialog::ClipboardUnavailableDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clipboardUnavailableDialog"));
    setWindowTitle(QStringLiteral("Clipboard unavailable"));
    resize(360, 160);

    messageLabel = new QLabel(QStringLiteral("Clipboard in use or Clipboard Format Not availilable"), this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignCenter);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    freeButton = new QPushButton(QStringLiteral("Try and Free it"), this);
    freeButton->setObjectName(QStringLiteral("freeButton"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike QDialog, has no Escape handling of its own, so the key is tied to
    // the Close button here.
    platform::ui::pressOnEscape(this, closeButton);
    connect(freeButton, &QPushButton::clicked, this, &ClipboardUnavailableDialog::freeClipboard);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel, 1);
    // Made without a parent because addLayout below hands it to the outer layout, which then owns
    // it.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(freeButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

void ClipboardUnavailableDialog::freeClipboard()
{
    // Qt holds the system clipboard open only for the length of each call,
    // so emptying it is all there is to free.
    QGuiApplication::clipboard()->clear();
}

void ClipboardUnavailableDialog::setMessage(const QString& message)
{
    messageLabel->setText(message);
}
