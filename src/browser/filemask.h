// The file list's mask: wildcard patterns separated by ";", matched without
// regard to case, so "CAT.JPG" shows under "*.jpg".
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

// "*.gif;*.jpeg;*.jpg;*.bmp;*.wmf;*.emf;*.ico"
QString standardMask();

// The non-empty patterns of a mask.
QStringList maskPatterns(const QString& mask);

// A mask made ready once for many names.
class FileMask {
public:
    explicit FileMask(const QString& mask);
    bool matches(const QString& fileName) const;

private:
    std::vector<QRegularExpression> patterns_;
};

bool matchesMask(const QString& fileName, const QString& mask);

// The names of folder's files that match mask, sorted without regard to case.
QStringList maskedFiles(const QString& folder, const QString& mask);

// A file the browser can show: its name matches the standard mask.
bool isBrowserPicture(const QString& path);
