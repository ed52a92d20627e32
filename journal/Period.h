// The spans of practice the score details window shows.
#pragma once

#include <cstdint>

namespace velunka {

// In the order of the window's choice.
enum class Period : int { Session = 0, Today, Week, Month, All };
inline constexpr int kPeriodCount = 5;

// Local midnight `daysBefore` days before the day of `now` (ms since 1970).
std::int64_t LocalMidnight(std::int64_t now, int daysBefore);

// The first millisecond of a period that ends `now` (ms since 1970): local midnight today, six
// days or twenty-nine days before; 0 for every answer kept. A session starts when it starts.
std::int64_t PeriodStart(Period period, std::int64_t now);

}  // namespace velunka
