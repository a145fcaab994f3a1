#include "browser/filemask.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
    for (const QString& pattern : maskPatterns(mask)) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                        pattern, QRegularExpression::UnanchoredWildcardConversion),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()),
                                          QRegularExpression::CaseInsensitiveOption);
        if (anchored.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QStringList maskedFiles(const QString& folder, const QString& mask)
{
    QStringList names;
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : all)
        if (matchesMask(name, mask))
            names << name;
    return names;
}

bool isBrowserPicture(const QString& path)
{
    return matchesMask(QFileInfo(path).fileName(), standardMask());
}
