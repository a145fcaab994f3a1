/*
 * Turns a mask into case-insensitive regular expressions and tests file names against them.
 * FileMask compiles the patterns once, so maskedFiles can run one matcher over a whole folder
 * before it sorts the hits, while matchesMask compiles anew on each call. One fitting pattern is
 * enough, and a mask without patterns matches nothing.
 */
#include "browser/filemask.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "platform/localnames.h"

QString standardMask()
{
    return QStringLiteral("*.gif;*.jpeg;*.jpg;*.bmp;*.wmf;*.emf;*.ico");
}

QStringList maskPatterns(const QString& mask)
{
    QStringList patterns;
    // Blanks and empty parts fall away: " *.jpg ;; *.bmp" gives "*.jpg" and "*.bmp".
    for (const QString& part : mask.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    return patterns;
}

FileMask::FileMask(const QString& mask)
{
    // The converted expression is anchored at both ends, so "*.jp" does not match "a.jpg".
    for (const QString& pattern : maskPatterns(mask))
        patterns_.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                               QRegularExpression::CaseInsensitiveOption);
}

bool FileMask::matches(const QString& fileName) const
{
    // The matcher refuses text with lone surrogates, which stand for the
    // bytes of a name that is not UTF-8; any other character matches as well.
    QString name = fileName;
    for (QChar& c : name)
        if (platform::keptByte(c.unicode()) >= 0)
            c = QChar::ReplacementCharacter;
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [&name](const QRegularExpression& re) { return re.match(name).hasMatch(); });
}

bool matchesMask(const QString& fileName, const QString& mask)
{
    return FileMask(mask).matches(fileName);
}

QStringList maskedFiles(const QString& folder, const QString& mask)
{
    const FileMask matcher(mask);
    QStringList names;
    for (const QString& name : platform::localFolderFiles(folder))
        if (matcher.matches(name))
            names << name;
    std::sort(names.begin(), names.end(), platform::listNameOrder);
    return names;
}

bool isBrowserPicture(const QString& path)
{
    // Built on the first call and kept, so checking many paths does not compile the standard mask
    // each time.
    static const FileMask standard(standardMask());
    return standard.matches(QFileInfo(path).fileName());
}
