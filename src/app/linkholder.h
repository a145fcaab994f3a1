// A link to a file or program that the user starts with its default program.
// The link file keeps the linked file's path as its one line, so the link
// survives a restart and can be opened from anywhere.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class LinkHolder : public QObject {
    Q_OBJECT
public:
    explicit LinkHolder(const QString& objectName, QObject* parent = nullptr);

    bool holdsLink() const { return !target_.isEmpty(); }
    QString target() const { return target_; }

    void linkTo(const QString& path) { target_ = path; }
    void close() { target_.clear(); }

    // False (and the link unchanged) when the file cannot be read or is empty.
    bool loadFromFile(const QString& linkFile);
    bool saveToFile(const QString& linkFile) const;

    // Opens the linked file with the desktop's default program for its kind,
    // never through a shell; false when nothing is linked. whenRefused runs
    // later if the desktop had no program to open it with.
    bool open(std::function<void()> whenRefused);

private:
    QString target_;
};
