/*
 * Turns picture names into places in the database folder tree, makes that tree on disk and builds
 * file masks. One string of 36 characters drives folder creation, the letter lookup and the grid,
 * so changing it there changes all three. databaseTarget gets its folder from letterFolder and
 * only works out a path; it neither moves the file nor makes subFolder.
 */
#include "browser/imagedatabase.h"
#include "platform/localfiles.h"

#include <QDir>
#include <QFileInfo>

QString databaseCharacters()
{
    return QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

QString favouritesFolderName()
{
    return QStringLiteral("_Favorites_");
}

QString makeDatabaseFolders(const QString& root, const std::function<void()>& step)
{
    const QString base = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    platform::makeLocalFolder(base + QStringLiteral("Data"));
    const QString dbfolder = base + QStringLiteral("Data/Sub Data");
    platform::makeLocalFolder(dbfolder);
    QStringList names{favouritesFolderName()};
    for (const QChar c : databaseCharacters())
        names << QString(c);
    // Results are not looked at, so step runs 37 times: once for favourites and once per
    // character.
    for (const QString& name : names) {
        platform::makeLocalFolder(dbfolder + QLatin1Char('/') + name);
        if (step)
            step();
    }
    return dbfolder;
}

QString letterFolder(const QString& dbfolder, const QString& name)
{
    // front() must not be called on an empty string, hence the null character, which leads to the
    // database folder itself.
    const QChar first = name.isEmpty() ? QChar() : name.front().toUpper();
    QString folder = dbfolder;
    if (!first.isNull() && databaseCharacters().contains(first))
        folder += QLatin1Char('/') + QString(first);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString databaseTarget(const QString& dbfolder, const QString& source, const std::optional<QString>& setName,
                       const QString& subFolder)
{
    const QFileInfo file(source);
    QString name = file.fileName();
    if (setName) {
        const QString suffix = file.suffix();
        name = *setName + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
    }
    // The new name picks the letter: cat.jpg with setName Dog goes to D/Dog.jpg, not under C.
    QString folder = letterFolder(dbfolder, name);
    if (!subFolder.isEmpty())
        folder += subFolder + QLatin1Char('/');
    return folder + name;
}

QChar gridCharacter(int column, int row)
{
    // Column 2 of row 1 is index 12 * 1 + 2 = 14, which is E. Column must be 0 to 11 and row 0 to
    // 2.
    return databaseCharacters().at(kGridColumns * row + column);
}

QString letterMask(QChar c)
{
    QStringList patterns;
    for (const char* extension : {"jpeg", "jpg", "bmp", "wmf", "emf", "ico"})
        patterns << QString(c) + QStringLiteral("*.") + QLatin1String(extension);
    return patterns.join(QLatin1Char(';'));
}

QString firstCharacterMask(QChar c)
{
    return QString(c) + QStringLiteral("*.*");
}
