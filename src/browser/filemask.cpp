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
    for (const QString& part : mask.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    return patterns;
}

bool matchesMask(const QString& fileName, const QString& mask)
{
    // The matcher refuses text with lone surrogates, which stand for the
    // bytes of a name that is not UTF-8; any other character matches as well.
    QString name = fileName;
    for (QChar& c : name)
        if (platform::keptByte(c.unicode()) >= 0)
            c = QChar::ReplacementCharacter;
    for (const QString& pattern : maskPatterns(mask)) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                        pattern, QRegularExpression::UnanchoredWildcardConversion),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()),
                                          QRegularExpression::CaseInsensitiveOption);
        if (anchored.match(name).hasMatch())
            return true;
    }
    return false;
}

QStringList maskedFiles(const QString& folder, const QString& mask)
{
    QStringList names;
    for (const QString& name : platform::localFolderFiles(folder))
        if (matchesMask(name, mask))
            names << name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

bool isBrowserPicture(const QString& path)
{
    return matchesMask(QFileInfo(path).fileName(), standardMask());
}
