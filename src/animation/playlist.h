// Play lists: text files (".LST") of picture paths, one a line, in play
// order. Lines end with CR LF when written; reading takes CR, LF or CR LF,
// and every line, an empty one too, is an entry. Marks are not stored.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A list file is outside input; one longer than this is refused rather than
// filling the list control with it.
constexpr int kMaxPlayListLines = 100000;

// The entries of a list file's bytes, or nothing when it has too many lines.
// Each line is a name as its bytes stand on disk, UTF-8 or not.
std::optional<QStringList> parsePlayList(const QByteArray& bytes);

struct PlayListRead {
    QStringList entries;
    QString error; // empty when the entries were read
    bool ok() const { return error.isEmpty(); }
};

PlayListRead readPlayList(const QString& path);

// A play list keeps one name a line, so a name that holds a line break cannot
// be in it: the paths it can keep, in their order, and the others in *refused.
QStringList keepablePaths(const QStringList& paths, QStringList* refused);
// What the user is told about the refused names.
QString refusedPathsText(const QStringList& refused);

// Written whole through a temporary file; false (and the old file as it was)
// when anything failed.
bool writePlayList(const QString& path, const QStringList& entries, QString* reason = nullptr);
