// Reading a whole file of outside input without trusting what lies under the
// name: only a regular file is read (a folder, a device such as /dev/zero or a
// pipe would hang the program or feed it without end), and only up to a cap
// fit for its kind, checked before a byte is read.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

enum class FileKind {
    Picture,  // BMP, JPEG, GIF, ICO, EMF, WMF
    Document, // rich text, HTML and plain text documents, scripts
    PlayList, // lists of picture paths
    Settings, // the program's own small text files: settings, colours, links, folder memory
    Media,    // sounds and movies, handed to the media engine open and never read whole here
};

// The most bytes read for a file of that kind.
qint64 fileCap(FileKind kind);

enum class FileReadFailure { None, CannotOpen, NotAFile, TooLarge };

struct CappedFileRead {
    QByteArray bytes;
    FileReadFailure failure = FileReadFailure::None;
    QString reason; // a sentence for the user when the read failed

    bool ok() const { return failure == FileReadFailure::None; }
};

// The whole file, or why it was refused. Opening never waits on a pipe or a
// device.
CappedFileRead readCappedFile(const QString& path, FileKind kind);

// The same checks for a file that someone else reads in its own time (the
// media engine): file, which has no name yet, is left open for reading on the
// very file that was checked, so nothing can be swapped in under the name in
// between; otherwise why not.
CappedFileRead openRegularFile(QFile& file, const QString& path, FileKind kind);

// The same file taken in pieces, for a reader that need not hold it whole:
// the same checks when it opens, the same cap over everything read.
class CappedFileReader {
public:
    CappedFileReader(const QString& path, FileKind kind);
    ~CappedFileReader();
    CappedFileReader(const CappedFileReader&) = delete;
    CappedFileReader& operator=(const CappedFileReader&) = delete;

    // None while the file opened and every read so far succeeded.
    FileReadFailure failure() const { return failure_; }
    QString reason() const { return reason_; } // a sentence for the user
    bool ok() const { return failure_ == FileReadFailure::None; }
    qint64 size() const { return size_; } // when it was opened

    // Up to n bytes into `to`: how many were read, 0 at the end of the file,
    // -1 when the read fails or passes the cap.
    qint64 read(char* to, qint64 n);
    // Hands the open file over to file, which reads it from here on; false,
    // with the reason noted, when the reader had failed or file cannot take it.
    bool handOver(QFile& file);

private:
    void open(const QString& path);
    void fail(FileReadFailure failure, const QString& reason);

    int fd_ = -1;
    FileKind kind_;
    qint64 size_ = 0;
    qint64 done_ = 0;
    FileReadFailure failure_ = FileReadFailure::None;
    QString reason_;
};

} // namespace platform
