// What the scrambler's windows share: pictures from files in the one form a
// scramble takes, the frame every long scramble runs in, and the refusal of
// a picture too small to have come from a scramble.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <functional>
#include <initializer_list>
#include <optional>

#include "scrambler/scrambleprogress.h"

class ImageBrowser;
class InformationDialog;
class QBoxLayout;
class QFrame;
class QProgressBar;
class QPushButton;
class QWidget;

namespace platform {
class ImageControl;
}

namespace scrambler {

// Loads a picture chosen in the open-picture dialog into target at its full
// size, then gives the picture buffer, the browser's, back as a white
// bufferSize bitmap under the caption "Temp.bmp". A JPEG is decoded the same way whatever the
// browser's decode options, so a key always gives the same shifts.
// Returns the chosen name, or an empty string when nothing was loaded (a
// cancelled dialog, another kind of file, a file that does not read).
QString loadPictureFile(QWidget* parent, platform::ImageControl* target, ImageBrowser& browser, QSize bufferSize);

// The picture buffer given back after a window used it: a white bitmap of
// this size under the caption "Temp.bmp" in the browser.
void giveBufferBack(ImageBrowser& browser, QSize size);

// The row a scrambler window ends with, added to page: its hidden progress
// bar "progressBar", growing, then buttons at the right.
QProgressBar* addProgressRow(QWidget* window, QBoxLayout* page, std::initializer_list<QPushButton*> buttons);

// A picture shown stretched in a small sunken frame.
QFrame* picturePanel(QWidget* parent, const QString& name, platform::ImageControl* image, QSize minimum);

using Work = std::function<QImage(const ProgressStep&)>;

// Runs work with the bar moving from 0, the hourglass, the commands disabled
// and the widgets in hidden out of sight; puts everything back afterwards.
// nullopt when other long work is running; a null image when the result was
// too large to make.
std::optional<QImage> runWithProgress(QProgressBar* bar, const QList<QWidget*>& commands,
                                      const QList<QWidget*>& hidden, const Work& work);

// "The picture is too large to scramble."
void showTooLargeToScramble(InformationDialog& information);

// Shows the refusal and returns true when a picture of this size cannot be
// unscrambled by a full unscramble (full) or by one pass.
bool refuseTooSmall(InformationDialog& information, QSize size, bool full);

} // namespace scrambler
