/*
 * Works out new entry lists, marks and play positions from the ones passed in, without touching
 * any window or shared state. Entries and marks are matched by index, and the functions that take
 * both accept lists of different lengths.
 */
#include "animation/playlistops.h"

#include <algorithm>

QStringList markedAppendix(const QStringList& files, const std::vector<bool>& selected)
{
    QStringList out;
    for (qsizetype i = 0; i < files.size() && size_t(i) < selected.size(); ++i)
        if (selected[size_t(i)])
            out << files[i];
    return out;
}

QStringList loopAppendix(const QStringList& files, const std::vector<bool>& selected)
{
    QStringList out = markedAppendix(files, selected);
    // The index is signed, so an empty list starts at -1 and the loop is skipped. With A, C and D
    // selected out of A to D the result is A C D D C.
    for (qsizetype i = std::min(files.size(), qsizetype(selected.size())) - 1; i >= 1; --i)
        if (selected[size_t(i)])
            out << files[i];
    return out;
}

std::vector<bool> marksAfterAppend(std::vector<bool> marks, int added)
{
    if (added <= 0)
        return marks;
    // Marks {0, 0} with 2 added become {0, 1, 1, 1}; an empty list has no last mark to set.
    if (!marks.empty())
        marks.back() = true;
    marks.insert(marks.end(), size_t(added), true);
    return marks;
}

QStringList unmarkedEntries(const QStringList& entries, const std::vector<bool>& marks)
{
    QStringList out;
    // Entries beyond the end of the marks count as unmarked and are kept.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (size_t(i) >= marks.size() || !marks[size_t(i)])
            out << entries[i];
    return out;
}

QStringList everyOtherEntry(const QStringList& entries)
{
    QStringList out;
    for (qsizetype i = 0; i < entries.size(); i += 2)
        out << entries[i];
    return out;
}

int settledPlayPosition(const std::vector<bool>& marks, int position)
{
    const int count = int(marks.size());
    if (count == 0)
        return -1;
    if (position < 0 || position >= count)
        position = 0;
    // With marks {0, 0, 1, 0}, position 0 gives 2, and 4 restarts at 0 and also gives 2, but 3
    // stays 3. The result can thus be an unmarked entry, and a caller that plays only marked ones
    // has to test it.
    if (!marks[size_t(position)] && position < count - 1)
        for (int next = position + 1; next < count; ++next)
            if (marks[size_t(next)])
                return next;
    return position;
}
