// Answers by local day and pattern, for the picture of progress by day.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "details/JudgedPress.h"

namespace velunka {

struct DayFigures {
    std::string day;  // YYYY-MM-DD, local time
    Pattern pattern = Pattern::Single;
    std::int64_t judged = 0;
    std::int64_t right = 0;
};

// The local day of a time in milliseconds since 1970, as YYYY-MM-DD.
std::string LocalDay(std::int64_t time);

// Counts one press into `days`, which stay ordered by day and pattern.
void CountDay(std::vector<DayFigures>& days, const std::string& day, Pattern pattern, bool right);

// The figures of both by day and pattern, of the last `count` days that have any, oldest first.
std::vector<DayFigures> LastDays(const std::vector<DayFigures>& kept,
                                 const std::vector<DayFigures>& session, int count);

}  // namespace velunka
