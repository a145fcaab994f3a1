/*
 * Uses the list's own items as the line store, filling them from a text file and writing them back
 * through readLines and writeLines.
 */
#include "platform/linelistbox.h"

#include "platform/textfile.h"

namespace platform {

LineListBox::LineListBox(QWidget* parent) : QListWidget(parent) {}

QStringList LineListBox::lines() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void LineListBox::addLine(const QString& line)
{
    addItem(line);
}

bool LineListBox::loadFromFile(const QString& path, LineText kind)
{
    const std::optional<QStringList> read = readLines(path, kind);
    if (!read)
        return false;
    // Cleared only after the read has succeeded, since a failure must leave the old items.
    clear();
    addItems(*read);
    return true;
}

bool LineListBox::saveToFile(const QString& path, QString* reason) const
{
    return writeLines(path, lines(), reason);
}

} // namespace platform
