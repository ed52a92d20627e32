/*
 * Picks the journal file's location from the environment. Either variable counts only when it
 * starts with '/', so an empty or relative value falls through to the next one.
 */
#include "journal/JournalPath.h"

#include <cstdlib>

namespace velunka {

std::string JournalPath() {
    std::string folder;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data != nullptr && data[0] == '/') {
        folder = data;
    } else if (home != nullptr && home[0] == '/') {
        folder = std::string(home) + "/.local/share";
    } else {
        return "";
    }
    return folder + "/velunka/journal.sqlite3";
}

}  // namespace velunka
