#include "journal/JournalSchema.h"

#include <SQLiteCpp/Transaction.h>

#include <string>

namespace velunka {

// Times are milliseconds since 1970 (UTC); notes are MIDI note numbers.
const char* const kJournalSchemaVersion1 = R"(
CREATE TABLE session (
    id INTEGER PRIMARY KEY,
    started INTEGER NOT NULL,
    ended INTEGER
);
CREATE TABLE press (
    id INTEGER PRIMARY KEY,
    time INTEGER NOT NULL,
    session INTEGER NOT NULL REFERENCES session(id),
    question INTEGER NOT NULL,
    pattern INTEGER NOT NULL,
    due_note INTEGER,
    pressed_note INTEGER NOT NULL,
    place INTEGER NOT NULL,
    chord_type INTEGER,
    right INTEGER NOT NULL,
    completes INTEGER NOT NULL,
    instrument INTEGER NOT NULL
);
CREATE INDEX press_time ON press(time);
)";

namespace {

// Answers by local day, session and pattern, kept by a trigger so that the days can be drawn
// without reading every press.
const char* const kVersion2 = R"(
CREATE TABLE day_tally (
    day TEXT NOT NULL,
    session INTEGER NOT NULL,
    pattern INTEGER NOT NULL,
    judged INTEGER NOT NULL,
    right INTEGER NOT NULL,
    PRIMARY KEY (day, session, pattern)
) WITHOUT ROWID;
INSERT INTO day_tally
    SELECT date(time / 1000, 'unixepoch', 'localtime'), session, pattern, count(*), sum(right)
    FROM press GROUP BY 1, 2, 3;
CREATE TRIGGER press_day_tally AFTER INSERT ON press BEGIN
    INSERT INTO day_tally VALUES
        (date(NEW.time / 1000, 'unixepoch', 'localtime'), NEW.session, NEW.pattern, 1, NEW.right)
    ON CONFLICT (day, session, pattern)
    DO UPDATE SET judged = judged + 1, right = right + excluded.right;
END;
)";

// The figures of every press up to `through` (a press id), counted once, so that "every answer"
// needs no reading of every press; rebuilt from the presses whenever it is missing.
const char* const kVersion3 = R"(
CREATE TABLE figures_cache (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    through INTEGER NOT NULL,
    counts BLOB NOT NULL
);
)";

// Step n takes a file of version n to version n + 1.
const char* const kSteps[] = {kJournalSchemaVersion1, kVersion2, kVersion3};

}  // namespace

int JournalVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Another program may upgrade the same file at the same time: each step reads the version again
// under the write lock.
void UpgradeJournal(SQLite::Database& db) {
    while (JournalVersion(db) < kJournalVersion) {
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        const int version = JournalVersion(db);
        if (version >= kJournalVersion) break;
        db.exec(kSteps[version]);
        db.exec("PRAGMA user_version = " + std::to_string(version + 1));
        transaction.commit();
    }
}

}  // namespace velunka
