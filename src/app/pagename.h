// The page's file name is kept in the main window's caption; questions and
// plain saves use only its file-name part.
#pragma once

#include <QString>

// The text after the last "\" or "/": "C:\Pictures\cat.jpg" -> "cat.jpg".
QString fileNamePart(const QString& caption);
