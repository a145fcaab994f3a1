/*
 * Helpers for scrambling windows: they build picture panels and a progress row, load picture files
 * and run long work with the controls locked. Loading goes from the file dialog through an
 * extension check and PictureBuffer to the target control, then leaves a blank bitmap in the
 * browser. Running work marks the program busy, disables and hides the widgets it is given, and
 * puts them back once the work returns. Callers tell the outcomes apart by an empty name, a
 * missing value or a null image.
 */
#include "scrambler/scramblerpictures.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include "app/information_dialog.h"
#include "browser/image_browser.h"
#include "browser/picturefilenames.h"
#include "model/picturebuffer.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"
#include "scrambler/scramble.h"
#include "platform/localfiles.h"

namespace scrambler {

void giveBufferBack(ImageBrowser& browser, QSize size)
{
    browser.storePicture(platform::makeBitmap(size.width(), size.height()));
    browser.setWindowTitle(QStringLiteral("Temp.bmp"));
}

QProgressBar* addProgressRow(QWidget* window, QBoxLayout* page, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    auto* bar = new QProgressBar(window);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setRange(0, 100);
    bar->hide();
    row->addWidget(bar, 1);
    row->addStretch(0);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    page->addLayout(row);
    return bar;
}

// The image may have been created with another parent; adding it to this layout moves it into the
// frame. The minimum applies to the image itself, so a 220 x 150 image needs 224 x 154 with the
// margins, plus the frame's border.
QFrame* picturePanel(QWidget* parent, const QString& name, platform::ImageControl* image, QSize minimum)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(2, 2, 2, 2);
    image->setStretch(true);
    image->setMinimumSize(minimum);
    inside->addWidget(image);
    return frame;
}

QString loadPictureFile(QWidget* parent, platform::ImageControl* target, ImageBrowser& browser, QSize bufferSize)
{
    const QString name = platform::ui::getOpenFileName(parent, QString(), QString(), openPictureFilter());
    if (name.isEmpty())
        return {};
    const QString ext = upperExtension(name);
    // The list is matched against an upper-case extension including its dot. A name with another
    // extension returns here without a message, leaving the target and the browser as they were.
    static const QStringList readable = {".JPG", ".JPEG", ".GIF", ".BMP", ".EMF", ".ICO", ".WMF"};
    if (!readable.contains(ext))
        return {};
    // Full size, and a JPEG decoded the same way whatever the browser is set
    // to, so a key always gives the same shifts.
    const PictureBuffer::Picture read = PictureBuffer::read(name, PictureBuffer::kFullScale);
    const QImage picture = read.bitmap;
    // A failure that has something to tell, or that concerns a GIF, shows the reader's own
    // message. Otherwise a readable file gets the general message, and one that cannot be read
    // locally gets none here.
    if (!read.ok() && (read.failureToTell() || ext == QLatin1String(".GIF"))) {
        platform::ui::showCannotOpen(parent, name, read.result.message);
    } else if (!read.ok() && platform::isLocalReadable(name)) {
        platform::ui::messageBox(parent,
                                 QStringLiteral("\"%1\" is not a picture that can be read.")
                                     .arg(QDir::toNativeSeparators(name)),
                                 QStringLiteral("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    }
    // The bitmap decides, not ok(): a read that reports a failure but still yields a picture is
    // loaded.
    if (!picture.isNull()) {
        target->setBitmap(scramblePicture(picture));
        platform::ui::letRun();
    }
    giveBufferBack(browser, bufferSize);
    return picture.isNull() ? QString() : name;
}

// No value means the work never started, whereas a null image is an answer from the work itself,
// so callers must test for both.
std::optional<QImage> runWithProgress(QProgressBar* bar, const QList<QWidget*>& commands,
                                      const QList<QWidget*>& hidden, const Work& work)
{
    // Long work elsewhere lets the interface run too; this waits its turn.
    if (platform::ui::isBusy())
        return std::nullopt;
    // Held until the function returns. The steps let the interface run, and a second scramble
    // started from there finds the program busy and is turned away above.
    const platform::ui::BusyGuard busy;
    for (QWidget* command : commands)
        command->setEnabled(false);
    bar->setValue(0);
    bar->show();
    for (QWidget* widget : hidden)
        widget->hide();
    QImage result;
    {
        // The inner block ends the hourglass as soon as the work is done, before the widgets come
        // back.
        const platform::ui::WaitCursor hourglass;
        const ProgressStep step = [bar] {
            // Each step adds one and stops at the maximum: from 100 the sum is 101 and the bar
            // stays at 100, so work with more steps than the range simply leaves it full.
            bar->setValue(std::min(bar->value() + 1, bar->maximum()));
            platform::ui::letRun();
        };
        result = work(step);
        platform::ui::letRun();
    }
    bar->setValue(0);
    bar->hide();
    for (QWidget* widget : hidden)
        widget->show();
    // Enables each command whatever its state was before the run, so a widget that should stay
    // disabled must not be in the list.
    for (QWidget* command : commands)
        command->setEnabled(true);
    return result;
}

void showTooLargeToScramble(InformationDialog& information)
{
    information.mbox(QStringLiteral("The picture is too large to scramble."), QString(), QString(), QString(),
                    QString(), InformationDialog::OkOnly);
}

bool refuseTooSmall(InformationDialog& information, QSize size, bool full)
{
    if (full ? canUnscramble(size) : canUnscramblePass(size))
        return false;
    // The minimum shown depends on the operation. If kMargin were 10, a full unscramble would ask
    // for 22 x 13 pixels and a single pass for 11 x 2. These figures must agree with canUnscramble
    // and canUnscramblePass, which make the actual decision.
    const QSize least = full ? QSize(2 * kMargin + 2, kMargin + 3) : QSize(kMargin + 1, 2);
    information.mbox(QStringLiteral("This picture is too small to be unscrambled."),
                    QStringLiteral("A scrambled picture is at least %1 x %2 pixels.")
                        .arg(least.width())
                        .arg(least.height()),
                    QString(), QString(), QString(), InformationDialog::OkOnly);
    return true;
}

} // namespace scrambler
