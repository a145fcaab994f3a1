// Readers of outside files take only regular files of a size fit for their
// kind: a pipe, an endless device, a folder or a 2 GB file is refused at once
// with the reason, before anything is read.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/cappedfile.h"
#include "platform/codecs/picturereader.h"
#include "platform/richtext.h"
#include "platform/richtext/documentfile.h"
#include "platform/textfile.h"
#include "nonregularfiles.h"

using platform::CodecStatus;
using platform::FileKind;
using testenv::SpecialFile;

TEST(CappedFile, EveryPictureReaderRefusesSpecialFilesWithTheReason)
{
    QTemporaryDir dir;
    for (const SpecialFile special : testenv::kSpecialFiles) {
        for (const char* ext : {".bmp", ".jpg", ".jpeg", ".gif", ".ico", ".emf", ".wmf"}) {
            // Kind number plus extension gives each file its own path, so none has to be replaced.
            const QString path = dir.filePath(QString::number(int(special)) + ext);
            ASSERT_TRUE(testenv::makeSpecialFile(special, path)) << testenv::specialFileName(special);
            QElapsedTimer clock;
            clock.start();
            const platform::PictureFile file = platform::readPicture(path);
            // The time limit catches a reader that waits or reads on before refusing.
            EXPECT_LT(clock.elapsed(), 1000) << testenv::specialFileName(special) << ext;
            EXPECT_FALSE(file.ok());
            // The huge file fails on size, the others on what they are, so the two refusals carry
            // different statuses and messages.
            if (special == SpecialFile::TwoGigabytes) {
                EXPECT_EQ(file.result.status, CodecStatus::TooLarge) << ext;
                EXPECT_TRUE(file.result.message.contains("too large")) << file.result.message.toStdString();
            } else {
                EXPECT_EQ(file.result.status, CodecStatus::CannotOpen) << testenv::specialFileName(special) << ext;
                EXPECT_TRUE(file.result.message.contains(QStringLiteral("not a picture file")))
                    << file.result.message.toStdString();
            }
        }
    }
}

TEST(CappedFile, TextAndDocumentReadersPassOverSpecialFiles)
{
    QTemporaryDir dir;
    for (const SpecialFile special : testenv::kSpecialFiles) {
        const QString path = dir.filePath(QString::number(int(special)) + ".fle");
        ASSERT_TRUE(testenv::makeSpecialFile(special, path)) << testenv::specialFileName(special);
        const char* name = testenv::specialFileName(special);

        EXPECT_FALSE(platform::readLines(path)) << name;

        QTextDocument doc;
        // The text shows whether a reader clears the document before it knows the file is
        // acceptable. It is compared after both loaders have run.
        doc.setPlainText("kept");
        const platform::DocumentLoad load = platform::loadDocumentFile(path, &doc);
        EXPECT_FALSE(load.loaded) << name;
        EXPECT_TRUE(load.error.contains(special == SpecialFile::TwoGigabytes ? "too large" : "not a document"))
            << load.error.toStdString();
        EXPECT_FALSE(platform::loadRtfFile(path, &doc)) << name;
        EXPECT_EQ(doc.toPlainText(), "kept") << name;
    }
}

TEST(CappedFile, EachKindReadsUpToItsCapAndNotAByteMore)
{
    QTemporaryDir dir;
    for (const FileKind kind : {FileKind::Settings, FileKind::PlayList, FileKind::Document}) {
        // The limit is asked from the code under test, so changing a cap needs no change here.
        const qint64 cap = platform::fileCap(kind);
        const QString path = dir.filePath("capped");
        QFile file(path);
        // resize sets the length without writing data. Opening for writing first empties the file
        // left by the previous kind, which was one byte over its cap.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(cap));
        file.close();
        const platform::CappedFileRead whole = platform::readCappedFile(path, kind);
        ASSERT_TRUE(whole.ok()) << whole.reason.toStdString();
        // A file of exactly the cap is still read whole.
        EXPECT_EQ(whole.bytes.size(), cap);

        // One byte more turns success into refusal, and the bytes stay empty: the file is not cut
        // down to the cap.
        ASSERT_TRUE(QFile::resize(path, cap + 1));
        const platform::CappedFileRead over = platform::readCappedFile(path, kind);
        EXPECT_EQ(over.failure, platform::FileReadFailure::TooLarge) << cap;
        EXPECT_TRUE(over.bytes.isEmpty());
    }
    // A file that is not there counts as CannotOpen, so callers can tell it from one over the cap.
    EXPECT_EQ(platform::readCappedFile(dir.filePath("missing"), FileKind::Settings).failure,
              platform::FileReadFailure::CannotOpen);
}
