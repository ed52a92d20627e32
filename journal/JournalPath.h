#pragma once

#include <string>

namespace velunka {

// $XDG_DATA_HOME/velunka/journal.sqlite3, or under ~/.local/share when that is unset or not an
// absolute path; "" when there is no home either.
std::string JournalPath();

}  // namespace velunka
