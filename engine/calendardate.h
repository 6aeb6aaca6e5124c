#ifndef CALENDARDATE_H
#define CALENDARDATE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day of the Gregorian calendar, as the player's clock shows it. The
// engine never reads a clock: dates are handed in.
struct calendardate
{
    int year = 1970;  // 1 to 9999
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to the month's length

    bool isValid() const;
    // Days since 1970-01-01, negative before. Precondition: isValid().
    std::int64_t dayNumber() const;
    static calendardate fromDayNumber(std::int64_t days);

    // "YYYY-MM-DD".
    std::string text() const;
    // Exactly "YYYY-MM-DD" of a valid date; nothing otherwise.
    static std::optional<calendardate> fromText(std::string_view text);

    bool operator==(const calendardate &other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
    bool operator!=(const calendardate &other) const { return !(*this == other); }
};

#endif
