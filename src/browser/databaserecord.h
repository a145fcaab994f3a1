// The record of where the image database lies: "Gtr2.1" in the program
// folder, two lines, the database folder and the root it was made under.
// Every command that needs the database reads it through here, so a damaged
// or foreign file means one thing everywhere: no database.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct DatabaseRecord {
    QString dbfolder; // root + "/Data/Sub Data"
    QString root;
};

// A record is two absolute paths, one a line; anything else is none.
std::optional<DatabaseRecord> parseDatabaseRecord(const QByteArray& bytes);

// The record file in the program folder.
QString databaseRecordPath();

// The configured database, or none when the file is missing, unreadable,
// larger than any record or not a record.
std::optional<DatabaseRecord> readDatabaseRecord();

// The database folder made under a root: "/pics" gives "/pics/Data/Sub Data",
// the root "/" gives "/Data/Sub Data".
QString databaseFolderOf(const QString& root);

// Writes both lines whole (through a temporary file); false when it failed.
bool writeDatabaseRecord(const DatabaseRecord& record);
