// How the text editors choose the format a file is written in, and what they
// tell the user about a file they cannot show whole.
#pragma once

#include <QString>

namespace platform {
struct RtfDropped;
}

// A name ending in ".txt" is written as plain text, and so, for the HTML
// editor (webPages), is one ending in ".htm" or ".html"; any other as RTF.
bool writesPlainText(const QString& name, bool webPages);

// The notice for a file whose pictures, objects or tables were left out.
QString droppedNotice(const QString& file, const platform::RtfDropped& dropped);
