/*
 * Builds a row of tool buttons and turns each click into a signal, leaving the commands themselves
 * to whoever connects to it. The constructor makes the buttons, then wires the plain ones through
 * one table and the two that stay down by hand. The only state kept here is whether Load is
 * enabled and whether those two buttons are down.
 */
#include "browser/picture_tool_row.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "browser/browser_buttons.h"

using browserbuttons::toolButton;

// The captions go through tr() and can be translated, while the tips are plain literals and stay
// as written. The string after row names the button.
PictureToolRow::PictureToolRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pictureToolRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    loadIntoPaintButton = toolButton(this, row, "loadIntoPaintButton", tr("Load"), QStringLiteral("load into Paint"));
    saveButton = toolButton(this, row, "saveButton", tr("Save"), QStringLiteral("Save Image to disk"));
    resizeButton = toolButton(this, row, "resizeButton", tr("Resize"), QStringLiteral("Resize the current image"));
    copyButton = toolButton(this, row, "copyButton", tr("Copy"), QStringLiteral("Copy image to clipboard"));
    pasteButton = toolButton(this, row, "pasteButton", tr("Paste"), QStringLiteral("Paste into image"));
    captureButton = toolButton(this, row, "captureButton", tr("Capture"), QStringLiteral("Capture an area of the current image"));
    zoomCropButton = toolButton(this, row, "zoomCropButton", tr("Zoom"), QStringLiteral("Zoom and Crop"));
    cropToClipButton = toolButton(this, row, "cropToClipButton", tr("Crop to Clip"),
                                  QStringLiteral("Capture and crop an area of an image"));
    zoomCursorButton = toolButton(this, row, "zoomCursorButton", tr("Zoom Cursor"), QStringLiteral("Zoom and crop cursor"));
    clipAreaButton = toolButton(this, row, "clipAreaButton", tr("Clip Area"), QStringLiteral("Clip an area of an image "));
    // A checkable button stays down after a click until it is clicked again, which is why its
    // signal carries the new state.
    clipAreaButton->setCheckable(true);
    previewButton = toolButton(this, row, "previewButton", tr("Preview"), QStringLiteral("Preview Images in Browser Style Window"));
    previewButton->setCheckable(true);
    prepareButton = toolButton(this, row, "prepareButton", tr("Prepare"), QStringLiteral("Prepare Image for Paint Area"));
    reloadImageButton = toolButton(this, row, "reloadImageButton", tr("Reload"), QStringLiteral("Reload current image"));
    animateButton = toolButton(this, row, "animateButton", tr("Animate"), QStringLiteral("Create Animation"));
    animationManagerButton = toolButton(this, row, "animationManagerButton", tr("File List"),
                                        QStringLiteral("Bitmap file list manager, list maker, and previewer"));
    preferencesButton = toolButton(this, row, "preferencesButton", tr("Preferences"), QStringLiteral("Preferences"));
    foldersButton = toolButton(this, row, "foldersButton", tr("Folders"), QStringLiteral("Web Style Folders and thumbnails."));
    // The stretch takes up the spare width, so the buttons stay together at the left when the row
    // grows.
    row->addStretch(1);

    // Pairs each plain button with its signal. A new one needs its button made above and a line
    // here. Signals with a parameter do not fit the table's type, so the two toggles are connected
    // separately below.
    const std::pair<QToolButton*, void (PictureToolRow::*)()> asks[] = {
        {loadIntoPaintButton, &PictureToolRow::loadAsked},
        {saveButton, &PictureToolRow::saveAsked},
        {resizeButton, &PictureToolRow::resizeAsked},
        {copyButton, &PictureToolRow::copyAsked},
        {pasteButton, &PictureToolRow::pasteAsked},
        {captureButton, &PictureToolRow::captureAsked},
        {zoomCropButton, &PictureToolRow::zoomCropAsked},
        {cropToClipButton, &PictureToolRow::cropToClipAsked},
        {zoomCursorButton, &PictureToolRow::zoomCursorAsked},
        {prepareButton, &PictureToolRow::prepareAsked},
        {reloadImageButton, &PictureToolRow::reloadAsked},
        {animateButton, &PictureToolRow::animateAsked},
        {animationManagerButton, &PictureToolRow::fileListAsked},
        {preferencesButton, &PictureToolRow::preferencesAsked},
        {foldersButton, &PictureToolRow::foldersAsked},
    };
    // signal is captured by value because the table is gone once the constructor returns, while
    // the lambda runs on later clicks. The bool that clicked carries is dropped.
    for (const auto& [button, signal] : asks)
        connect(button, &QToolButton::clicked, this, [this, signal] { emit (this->*signal)(); });
    // Signal to signal, so the checked state passes straight through: the first click sends true,
    // the next false. A setChecked() call from code sends nothing, as clicked is not emitted for
    // it.
    connect(clipAreaButton, &QToolButton::clicked, this, &PictureToolRow::clipAreaToggled);
    connect(previewButton, &QToolButton::clicked, this, &PictureToolRow::previewToggled);
}

// A disabled button emits no clicked, so loadAsked() cannot come from the user while this is off.
void PictureToolRow::enableLoad(bool enabled)
{
    loadIntoPaintButton->setEnabled(enabled);
}

// Qt counts a widget as disabled while a parent is, so this can be false even after
// enableLoad(true).
bool PictureToolRow::canLoad() const
{
    return loadIntoPaintButton->isEnabled();
}
