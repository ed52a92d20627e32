/*
 * Tallies judged and right answers by local day and pattern in vectors kept sorted by Before, so
 * each lookup is a binary search. CountDay adds one press to such a vector, and LastDays merges
 * two of them and keeps only the newest days.
 */
#include "journal/DayFigures.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace velunka {

namespace {

bool Before(const DayFigures& a, const DayFigures& b) {
    return a.day != b.day ? a.day < b.day : a.pattern < b.pattern;
}

}  // namespace

std::string LocalDay(std::int64_t time) {
    // Integer division drops the milliseconds; the 16-byte buffer holds the 10 characters plus the
    // terminator.
    const std::time_t seconds = static_cast<std::time_t>(time / 1000);
    std::tm day{};
    localtime_r(&seconds, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

void CountDay(std::vector<DayFigures>& days, const std::string& day, Pattern pattern, bool right) {
    const DayFigures key{day, pattern};
    // When no entry matches, a zeroed one is inserted at the found place, which keeps the order.
    auto at = std::lower_bound(days.begin(), days.end(), key, Before);
    if (at == days.end() || at->day != day || at->pattern != pattern) {
        at = days.insert(at, key);
    }
    at->judged += 1;
    at->right += right ? 1 : 0;
}

std::vector<DayFigures> LastDays(const std::vector<DayFigures>& kept,
                                 const std::vector<DayFigures>& session, int count) {
    std::vector<DayFigures> all = kept;
    for (const DayFigures& more : session) {
        const auto at = std::lower_bound(all.begin(), all.end(), more, Before);
        if (at != all.end() && at->day == more.day && at->pattern == more.pattern) {
            at->judged += more.judged;
            at->right += more.right;
        } else {
            all.insert(at, more);
        }
    }
    std::set<std::string> days;
    // Walks back from the newest entry; once `count` distinct days are seen, the first entry of an
    // older day marks the cut. With count 2 and days A, B, B, C, reaching A returns B, B, C, and a
    // count of 0 returns nothing.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (static_cast<int>(days.size()) == count && !days.contains(it->day)) {
            return {it.base(), all.end()};
        }
        days.insert(it->day);
    }
    return all;
}

}  // namespace velunka
