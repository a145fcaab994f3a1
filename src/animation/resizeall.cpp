/*
 * Resizes a list of picture files into numbered frames, even when the new names are those of files
 * still to be read. The constructor works out for each target the last entry that reads it;
 * resizeEntry writes such a target to a temporary file, and release renames it into place once
 * that entry is done. Entries must therefore be run in rising order. finish puts any remaining
 * files in place, and the destructor deletes those still waiting.
 */
#include "animation/resizeall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "animation/framefile.h"
#include "animation/framename.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/raster/stretchcopy.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"
#include "platform/safewrite.h"

namespace {

// One spelling per file, so a target is known as the frame it would replace.
QString fileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty for a file that does not exist yet, so the cleaned absolute path
    // stands in.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool moveOver(const QString& from, const QString& to, QString* error)
{
    // The temporary file lies beside its target, so the rename stays in one folder and replaces an
    // existing target in one step.
    if (std::rename(platform::encodeLocalName(from).constData(), platform::encodeLocalName(to).constData()) == 0)
        return true;
    *error = QStringLiteral("Cannot write \"%1\". %2").arg(to, QString::fromLocal8Bit(std::strerror(errno)));
    // Removed only after the message is built, since this call could change errno.
    platform::removeLocalFile(from);
    return false;
}

} // namespace

QStringList resizeTargets(const QString& base, int count)
{
    QStringList targets;
    targets.reserve(count);
    for (int i = 0; i < count; ++i)
        targets << base + frameFileName(i);
    return targets;
}

QImage resizedFrame(const QImage& source, QSize size)
{
    // Neither side goes below 10: a size of 5 by 300 becomes 10 by 300.
    const int width = std::max(size.width(), 10), height = std::max(size.height(), 10);
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    // Growth in one direction decides the mode for both: 100 by 50 to 200 by 20 counts as
    // enlarging.
    const auto mode = width > source.width() || height > source.height() ? platform::StretchMode::BlackOnWhite
                                                                          : platform::StretchMode::ColorOnColor;
    platform::stretchCopy(out, out.rect(), source, source.rect(), platform::RasterOp::Copy, mode);
    return out;
}

FrameResizer::FrameResizer(const QStringList& sources, const QStringList& targets, QSize size)
    : sources_(sources), targets_(targets), size_(size)
{
    QHash<QString, int> lastRead;
    for (int j = 0; j < sources_.size(); ++j)
        lastRead.insert(fileKey(sources_[j]), j);
    lastReaderOfTarget_.assign(size_t(sources_.size()), -1);
    for (int i = 0; i < sources_.size() && i < targets_.size(); ++i) {
        const int j = lastRead.value(fileKey(targets_[i]), -1);
        // With sources b, a and targets a, b, target 0 waits for entry 1, while target 1 is
        // written directly because b was read at entry 0. A frame that replaces its own source
        // need not wait either, as it is loaded before the write.
        if (j > i)
            lastReaderOfTarget_[size_t(i)] = j;
    }
}

FrameResizer::~FrameResizer()
{
    // Whatever still waits is dropped and its target stays as it was; call finish first to keep
    // those frames.
    for (const Waiting& w : waiting_)
        platform::removeLocalFile(w.temporary);
}

bool FrameResizer::resizeEntry(int i, QImage* loaded, QString* error)
{
    QStringList releaseErrors;
    // Each way out passes through here, so a failed entry also frees the targets that waited for
    // it. Set *error before calling, because rename errors are appended to it; they make even a
    // well-resized entry return false.
    const auto done = [&](bool ok) {
        release(i, &releaseErrors);
        if (!releaseErrors.isEmpty()) {
            *error = ok ? releaseErrors.join(u'\n') : *error + u'\n' + releaseErrors.join(u'\n');
            return false;
        }
        return ok;
    };

    *loaded = QImage();
    const QString& source = sources_[i];
    if (!platform::localPathExists(source)) {
        *error = QStringLiteral("File not found: \"%1\"").arg(source);
        return done(false);
    }
    LoadedFrame frame = loadFrame(source);
    if (!frame.ok()) {
        *error = QStringLiteral("Cannot read \"%1\". %2").arg(source, frame.error);
        return done(false);
    }
    *loaded = frame.bitmap;
    const QImage resized = resizedFrame(frame.bitmap, size_);
    if (resized.isNull()) {
        *error = QStringLiteral("Not enough memory to resize \"%1\".").arg(source);
        return done(false);
    }

    const QString& target = targets_[i];
    const int readBy = lastReaderOfTarget_[size_t(i)];
    QString writeTo = target;
    if (readBy > i) {
        // This creates the file to reserve its name; the descriptor is closed at once, as writeBmp
        // opens the file by path.
        const int reserved = platform::createTemporaryBeside(target, &writeTo);
        if (reserved < 0) {
            *error = QStringLiteral("Cannot write \"%1\". %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
            return done(false);
        }
        ::close(reserved);
    }
    platform::CodecResult written;
    if (!platform::writeBmp(resized, writeTo, &written)) {
        if (writeTo != target)
            platform::removeLocalFile(writeTo);
        *error = QStringLiteral("Cannot write \"%1\". %2").arg(target, written.message);
        return done(false);
    }
    // readBy is greater than i, so the release for this same entry leaves the new file waiting.
    if (writeTo != target)
        waiting_.push_back({writeTo, target, readBy});
    return done(true);
}

void FrameResizer::release(int doneEntry, QStringList* errors)
{
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->readBy > doneEntry) {
            ++it;
            continue;
        }
        QString error;
        if (!moveOver(it->temporary, it->target, &error))
            *errors << error;
        // The entry goes even if the rename failed, since moveOver has then already deleted the
        // temporary file.
        it = waiting_.erase(it);
    }
}

QStringList FrameResizer::finish()
{
    QStringList errors;
    // No reader index exceeds INT_MAX, so everything left is moved. After a full run nothing is
    // left; after an early stop this can replace source files that were never read.
    release(INT_MAX, &errors);
    return errors;
}
