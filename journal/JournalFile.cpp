/*
 * Owns the SQLite journal file through SQLiteCpp. The constructor creates a missing file and its
 * folders, then runs Prepare, which refuses a newer or damaged file before writing and then
 * switches to WAL and upgrades the schema. Each method runs its SQL inside Guarded, so SQLiteCpp
 * exceptions reach callers as JournalError with a fault chosen by ErrorOf. Append writes a batch
 * in one transaction. Figures replays presses into ScoreDetails, starting for all time from the
 * counts that UpdateCache stores in figures_cache.
 */
#include "journal/JournalFile.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "journal/JournalSchema.h"

namespace velunka {

namespace {

// The folders a missing journal needs, each 0700, then the file itself, 0600, so that SQLite
// gives its companion files the same mode. An existing file is left as it is.
void MakeFile(const std::string& path) {
    // Each component is appended to `made` and created in turn, and EEXIST is ignored, so existing
    // folders keep their mode. For /a/b/j.db this tries /, /a and /a/b; a bare file name has no
    // folder and skips the loop.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            throw JournalError(FaultOfErrno(errno), made.string());
        }
    }
    // Without O_EXCL an existing file opens unchanged; the descriptor only serves creation and is
    // closed at once.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw JournalError(FaultOfErrno(errno), path);
    ::close(fd);
}

SQLite::Database OpenDatabase(const std::string& path, int busyTimeoutMs) {
    MakeFile(path);
    // OPEN_READWRITE without the create flag relies on MakeFile having made the file;
    // busyTimeoutMs is how long a locked file is awaited before SQLITE_BUSY.
    return SQLite::Database(path, SQLite::OPEN_READWRITE, busyTimeoutMs);
}

// An input or output error says more through the system's error number: a full disk or a
// file-size limit, a folder that may not be written.
JournalError ErrorOf(const SQLite::Exception& e, sqlite3* db) {
    // Only these two primary codes consult the system error number. An I/O error with ENOSPC
    // becomes DiskFull, while one with an errno FaultOfErrno cannot place, such as EIO, falls back
    // to the SQLite code and gives Unreadable.
    const int code = e.getErrorCode() & 0xff;
    const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
    if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && error != 0) {
        const JournalFault fault = FaultOfErrno(error);
        if (fault != JournalFault::Unreadable) return JournalError(fault, e.what());
    }
    return JournalError(FaultOfSqliteCode(code), e.what());
}

// Runs `work` on the database, turning SQLite's failures into the journal's.
template <class Work>
auto Guarded(Work work, sqlite3* db = nullptr) {
    try {
        // Returns what `work` returns; with no handle, as while the database is being opened,
        // ErrorOf sees no system error number.
        return work();
    } catch (const SQLite::Exception& e) {
        throw ErrorOf(e, db);
    }
}

// Reads before it writes: a file of a newer version or a damaged one is refused untouched.
void Prepare(SQLite::Database& db) {
    const int version = JournalVersion(db);
    if (version > kJournalVersion) {
        throw JournalError(JournalFault::Newer, "version " + std::to_string(version));
    }
    // quick_check answers the single row "ok" for a sound file; otherwise its first row becomes
    // the fault's detail.
    const std::string check = db.execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") throw JournalError(JournalFault::Damaged, check);
    // A commit is on disk when it returns: a power cut loses only what was not yet committed.
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = FULL");
    UpgradeJournal(db);
}

std::int64_t NullableInt(const SQLite::Column& column, std::int64_t fallback) {
    // Append stores a negative due note or chord type as NULL, and this reads NULL back as the
    // fallback, -1 in Replay.
    return column.isNull() ? fallback : column.getInt64();
}

}  // namespace

JournalFile::JournalFile(const std::string& path, int busyTimeoutMs)
    : db_(Guarded([&] { return OpenDatabase(path, busyTimeoutMs); })) {
    Guarded([&] { Prepare(db_); }, db_.getHandle());
}

std::int64_t JournalFile::BeginSession(std::int64_t now) {
    return Guarded(
        [&] {
            // Started and ended begin equal, and Append moves ended forward; the new row id is the
            // session number passed to every other method.
            SQLite::Statement insert(db_, "INSERT INTO session (started, ended) VALUES (?, ?)");
            insert.bind(1, now);
            insert.bind(2, now);
            insert.exec();
            return db_.getLastInsertRowid();
        },
        db_.getHandle());
}

void JournalFile::Append(std::int64_t session, const std::vector<StoredPress>& presses,
                         std::int64_t now) {
    Guarded(
        [&] {
            // IMMEDIATE takes the write lock at the start. If any step throws, the uncommitted
            // Transaction rolls back on destruction, so a batch is stored whole or not at all and
            // Journal can queue it again.
            SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
            SQLite::Statement insert(
                db_,
                "INSERT INTO press (time, session, question, pattern, due_note, "
                "pressed_note, place, chord_type, right, completes, instrument) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const StoredPress& stored : presses) {
                const JudgedPress& p = stored.press;
                insert.bind(1, stored.time);
                insert.bind(2, session);
                insert.bind(3, stored.question);
                insert.bind(4, static_cast<int>(p.pattern));
                if (p.dueNote.value >= 0) {
                    insert.bind(5, p.dueNote.value);
                } else {
                    insert.bind(5);
                }
                insert.bind(6, p.pressedNote.value);
                insert.bind(7, p.place);
                if (p.chordType >= 0) {
                    insert.bind(8, p.chordType);
                } else {
                    insert.bind(8);
                }
                insert.bind(9, p.right ? 1 : 0);
                insert.bind(10, p.completes ? 1 : 0);
                insert.bind(11, p.instrument);
                insert.exec();
                // One prepared statement serves the whole batch; reset lets it run again with new
                // bindings.
                insert.reset();
            }
            // This also runs for an empty batch, so a session with no presses still records when
            // it was last active.
            SQLite::Statement seen(db_, "UPDATE session SET ended = ? WHERE id = ?");
            seen.bind(1, now);
            seen.bind(2, session);
            seen.exec();
            transaction.commit();
        },
        db_.getHandle());
}

ScoreDetails JournalFile::Figures(std::int64_t since, std::int64_t excluded) {
    return Guarded(
        [&] {
            ScoreDetails figures;
            std::int64_t after = 0;
            // A period (since > 0) ignores the cache and replays by time. For all time, a cache
            // through press 500 means only presses with a higher id are replayed; if SetCounts
            // refuses the blob, after stays 0 and every press is replayed.
            if (since <= 0) {
                SQLite::Statement cache(db_, "SELECT through, counts FROM figures_cache");
                if (cache.executeStep()) {
                    const SQLite::Column blob = cache.getColumn(1);
                    // The blob's byte count divided by 8 gives the number of counts, so a trailing
                    // partial value is dropped.
                    std::vector<std::int64_t> counts(static_cast<size_t>(blob.getBytes()) /
                                                     sizeof(std::int64_t));
                    std::memcpy(counts.data(), blob.getBlob(),
                                counts.size() * sizeof(std::int64_t));
                    if (figures.SetCounts(counts)) after = cache.getColumn(0).getInt64();
                }
            }
            Replay(figures, after, since, excluded);
            return figures;
        },
        db_.getHandle());
}

void JournalFile::UpdateCache(std::int64_t excluded) {
    Guarded(
        [&] {
            const std::int64_t through =
                db_.execAndGet("SELECT coalesce(max(id), 0) FROM press").getInt64();
            const ScoreDetails figures = Figures(0, excluded);
            const std::vector<std::int64_t> counts = figures.Counts();
            SQLite::Statement store(db_, "INSERT OR REPLACE INTO figures_cache VALUES (1, ?, ?)");
            store.bind(1, through);
            // The counts are stored as raw int64 bytes, which the memcpy in Figures reads back;
            // the fixed key 1 keeps a single row.
            store.bind(2, counts.data(), static_cast<int>(counts.size() * sizeof(std::int64_t)));
            store.exec();
        },
        db_.getHandle());
}

void JournalFile::Replay(ScoreDetails& figures, std::int64_t after, std::int64_t since,
                         std::int64_t excluded) {
    // A period reads through the index of times; every answer, the presses after the cache.
    const std::string from = since > 0 ? "time >= ? AND session != ? ORDER BY time, id"
                                       : "id > ? AND session != ? ORDER BY id";
    SQLite::Statement query(db_,
                            "SELECT session, question, pattern, due_note, pressed_note, "
                            "place, chord_type, right, completes FROM press WHERE " +
                                from);
    // For a period `after` goes unused, and for all time `since` does.
    query.bind(1, since > 0 ? since : after);
    query.bind(2, excluded);
    std::int64_t session = -1;
    std::int64_t question = -1;
    while (query.executeStep()) {
        // A question starts whenever the session or question number differs from the previous row:
        // rows (3,1), (3,1), (3,2), (4,1) start three questions.
        if (query.getColumn(0).getInt64() != session || query.getColumn(1).getInt64() != question) {
            session = query.getColumn(0).getInt64();
            question = query.getColumn(1).getInt64();
            figures.QuestionStarted();
        }
        JudgedPress press;
        press.pattern = static_cast<Pattern>(query.getColumn(2).getInt());
        press.dueNote = MidiNote{static_cast<int>(NullableInt(query.getColumn(3), -1))};
        press.pressedNote = MidiNote{query.getColumn(4).getInt()};
        press.place = query.getColumn(5).getInt();
        press.chordType = static_cast<int>(NullableInt(query.getColumn(6), -1));
        press.right = query.getColumn(7).getInt() != 0;
        press.completes = query.getColumn(8).getInt() != 0;
        figures.Count(press);
    }
}

std::vector<DayFigures> JournalFile::Days(std::int64_t excluded) {
    return Guarded(
        [&] {
            std::vector<DayFigures> figures;
            // day_tally rows from different sessions for one day and pattern are summed into one
            // DayFigures, in the order CountDay and LastDays expect.
            SQLite::Statement query(
                db_,
                "SELECT day, pattern, sum(judged), sum(right) FROM day_tally "
                "WHERE session != ? GROUP BY day, pattern ORDER BY day, pattern");
            query.bind(1, excluded);
            while (query.executeStep()) {
                figures.push_back({query.getColumn(0).getString(),
                                   static_cast<Pattern>(query.getColumn(1).getInt()),
                                   query.getColumn(2).getInt64(), query.getColumn(3).getInt64()});
            }
            return figures;
        },
        db_.getHandle());
}

void JournalFile::WriteCsv(std::ostream& out) {
    Guarded(
        [&] {
            SQLite::Statement query(
                db_,
                "SELECT strftime('%Y-%m-%dT%H:%M:%fZ', time / 1000.0, 'unixepoch'), session, "
                "question, pattern, due_note, pressed_note, place, chord_type, right, completes, "
                "instrument FROM press ORDER BY id");
            out << "time,session,question,pattern,due_note,pressed_note,place,chord_type,right,"
                   "completes,instrument\n";
            static const char* const kPatterns[] = {"single", "sequence", "chord"};
            while (query.executeStep()) {
                const int pattern = query.getColumn(3).getInt();
                // due_note and right are read as text, so a NULL due note becomes an empty field;
                // a pattern number outside kPatterns also leaves its field empty.
                out << query.getColumn(0).getString() << ',' << query.getColumn(1).getInt64() << ','
                    << query.getColumn(2).getInt64() << ','
                    << (pattern >= 0 && pattern < kPatternCount ? kPatterns[pattern] : "") << ','
                    << query.getColumn(4).getString() << ',' << query.getColumn(5).getInt() << ','
                    << query.getColumn(6).getInt() << ',' << query.getColumn(7).getString() << ','
                    << query.getColumn(8).getInt() << ',' << query.getColumn(9).getInt() << ','
                    << query.getColumn(10).getInt() << '\n';
            }
        },
        db_.getHandle());
}

void JournalFile::Clear(std::int64_t kept) {
    Guarded(
        [&] {
            SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
            // Presses, day tallies and the cache are deleted in one transaction with every session
            // but `kept`, so the current session's id stays valid.
            db_.exec("DELETE FROM press; DELETE FROM day_tally; DELETE FROM figures_cache;");
            SQLite::Statement sessions(db_, "DELETE FROM session WHERE id != ?");
            sessions.bind(1, kept);
            sessions.exec();
            // The commit comes first because SQLite refuses VACUUM inside a transaction.
            transaction.commit();
            // What was deleted leaves the file too.
            db_.exec("VACUUM");
        },
        db_.getHandle());
}

}  // namespace velunka
