// The image database's folder tree: one folder per digit and letter and a
// favourites folder under the database folder, pictures filed by the first
// character of their names.
#pragma once

#include <QString>
#include <functional>
#include <optional>

// The 36 characters that have a folder, in the order of the alphabet grid.
QString databaseCharacters();

// The favourites folder's name under the database folder.
QString favouritesFolderName();

// Makes "Data", "Data/Sub Data" under root, then "_Favorites_" and the 36
// character folders in it, calling step after each. A folder that exists, or
// cannot be made, is passed over. Returns the database folder.
QString makeDatabaseFolders(const QString& root, const std::function<void()>& step = {});

// The folder a file named name is filed in, with a trailing "/": the folder
// of its upper-cased first character, or the database folder itself when that
// character has none.
QString letterFolder(const QString& dbfolder, const QString& name);

// Where the database move puts source: in letterFolder of its new name, under
// subFolder when that is not empty. The new name is setName + the source's own
// extension when setName is given, else the source's own name.
QString databaseTarget(const QString& dbfolder, const QString& source, const std::optional<QString>& setName,
                       const QString& subFolder);

// The alphabet grid: 3 rows of 12, row by row.
constexpr int kGridColumns = 12;
constexpr int kGridRows = 3;
QChar gridCharacter(int column, int row);

// The file mask of a letter's folder: pictures that begin with c, no GIF.
QString letterMask(QChar c);
// The mask that filters the current folder by its first character.
QString firstCharacterMask(QChar c);
