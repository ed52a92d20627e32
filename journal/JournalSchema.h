// The journal's tables, version by version, and the upgrade of a file to the latest.
#pragma once

#include <SQLiteCpp/Database.h>

namespace velunka {

inline constexpr int kJournalVersion = 3;

// The first version's tables, as its files hold them.
extern const char* const kJournalSchemaVersion1;

int JournalVersion(SQLite::Database& db);
// Brings a file of an older version (0: new and empty) up to kJournalVersion, one step at a time,
// each step in the transaction that sets its version.
void UpgradeJournal(SQLite::Database& db);

}  // namespace velunka
