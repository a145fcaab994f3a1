// A list's current row that the user moves with the keys, told apart from
// the rows that the program or the toolkit make current: a refreshed list
// putting its row back, or a list that takes the focus making its first row
// current. Only the first is a choice to act on.
#pragma once

#include <functional>

class QAbstractItemView;

namespace platform::ui {

// Calls chosen each time a key pressed in the view moves its current row.
void onRowChosenByKey(QAbstractItemView* view, std::function<void()> chosen);

} // namespace platform::ui
