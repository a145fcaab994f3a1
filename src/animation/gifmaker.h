// The animated GIF of a play list: one image per entry whose file can be
// read, in list order, each with the same delay, the first carrying the loop
// count. Reading, colour reduction and encoding of the frames run on several
// threads (each frame on its own); the frames are put together in list order,
// so the file is the same whatever the number of threads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

struct AnimatedGif {
    QByteArray bytes;     // empty when no frame could be read or writing failed
    int frames = 0;
    QImage lastFrame;     // the last frame read, as read
    QStringList skipped;  // entries that named no readable picture
    QString error;        // why bytes is empty
};

// beforeEntry(i) runs on the calling thread before entry i is added (for a
// progress bar and to let the interface run). threads 0 means one per core.
AnimatedGif makeAnimatedGif(const QStringList& entries, int delayMs, int loopCount,
                            const std::function<void(int)>& beforeEntry = {}, int threads = 0);
