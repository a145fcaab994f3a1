// The Animation Manager's list commands as plain functions over the play
// list's entries and marks (a mark selects an entry for playing).
#pragma once

#include <QStringList>
#include <vector>

// "Marked": the selected files in file-list order. "Loop" adds them once
// more backwards, from the last file up to the second, so a selected first
// file stands once and the last selected one twice in a row.
QStringList markedAppendix(const QStringList& files, const std::vector<bool>& selected);
QStringList loopAppendix(const QStringList& files, const std::vector<bool>& selected);

// Marks after appending `added` entries to a list of `before` entries: the
// new ones and the one that stood last before them.
std::vector<bool> marksAfterAppend(std::vector<bool> marks, int added);

// "Remove": the unmarked entries, in their order.
QStringList unmarkedEntries(const QStringList& entries, const std::vector<bool>& marks);

// "1/2": the entries at positions 0, 2, 4 ...
QStringList everyOtherEntry(const QStringList& entries);

// The preview's next entry to consider: a position off the list starts
// again at 0; an unmarked entry that is not the last gives way to the first
// marked entry after it, if there is one. -1 for an empty list.
int settledPlayPosition(const std::vector<bool>& marks, int position);
