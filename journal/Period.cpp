/*
 * Turns a period choice into its first millisecond by stepping back whole local calendar days from
 * now. mktime then normalises the shifted date.
 */
#include "journal/Period.h"

#include <ctime>

namespace velunka {

std::int64_t LocalMidnight(std::int64_t now, int daysBefore) {
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm day{};
    localtime_r(&seconds, &day);
    // tm_mday may reach zero or below, and mktime rolls it into the month before. On the 3rd, a
    // week back gives tm_mday -3, which becomes a date late in the previous month.
    day.tm_mday -= daysBefore;
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    // -1 lets mktime decide daylight saving for that midnight, so a change in between does not
    // shift the result by an hour.
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

std::int64_t PeriodStart(Period period, std::int64_t now) {
    switch (period) {
        case Period::Today:
            return LocalMidnight(now, 0);
        case Period::Week:
            return LocalMidnight(now, 6);
        case Period::Month:
            return LocalMidnight(now, 29);
        case Period::Session:
        case Period::All:
            break;
    }
    return 0;
}

}  // namespace velunka
