// A list box that also serves as a line buffer: several windows read and
// write their small text files through a hidden one, a line per item.
#pragma once

#include <QListWidget>
#include <QStringList>

#include "platform/textfile.h"

namespace platform {

class LineListBox : public QListWidget {
    Q_OBJECT
public:
    explicit LineListBox(QWidget* parent = nullptr);

    QStringList lines() const;
    void addLine(const QString& line);

    // Replaces the items with the file's lines (CRLF or LF); false and the
    // items unchanged when the file cannot be read.
    bool loadFromFile(const QString& path, LineText kind = LineText::Settings);
    // Writes the items, CRLF after each, replacing the file only once the new
    // one is complete; false with the reason in *reason when anything failed.
    bool saveToFile(const QString& path, QString* reason = nullptr) const;
};

} // namespace platform
