// Resized copies of a whole play list as a new numbered frame series. The
// targets may lie in the folder the frames are read from and even carry the
// names of frames still to be read; such a copy waits under a temporary name
// until the last entry that reads the old frame has read it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// base + "000.bmp", base + "001.bmp", ... one name per entry.
QStringList resizeTargets(const QString& base, int count);

// The frame stretched onto a bitmap of the given size (each side at least
// 10): rows and columns dropped when shrinking, merged dark-first (black on
// white) when either side grows.
QImage resizedFrame(const QImage& source, QSize size);

class FrameResizer {
public:
    FrameResizer(const QStringList& sources, const QStringList& targets, QSize size);
    ~FrameResizer(); // removes temporary copies a run left behind

    FrameResizer(const FrameResizer&) = delete;
    FrameResizer& operator=(const FrameResizer&) = delete;

    int count() const { return int(sources_.size()); }

    // Resizes entry i; entries go in order from 0. The source as read goes to
    // *loaded (null when it could not be read). False, with the reason, when
    // the source could not be read or the copy not written.
    bool resizeEntry(int i, QImage* loaded, QString* error);

    // Reasons of writes that failed when waiting copies were moved into
    // place; call after the last entry.
    QStringList finish();

private:
    struct Waiting {
        QString temporary;
        QString target;
        int readBy; // the last entry that reads the target's old frame
    };
    void release(int doneEntry, QStringList* errors);

    QStringList sources_;
    QStringList targets_;
    QSize size_;
    std::vector<int> lastReaderOfTarget_; // -1 when no later entry reads it
    std::vector<Waiting> waiting_;
};
