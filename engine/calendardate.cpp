/*
 * Converts dates to day counts and to text, and back. Both day count conversions use years that
 * begin in March, so the leap day comes last and one formula gives the start of every month.
 * Parsed text must also pass the validity check that dayNumber() relies on.
 */
#include "calendardate.h"

#include <cstdio>

namespace {

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : lengths[month - 1];
}

} // namespace

bool calendardate::isValid() const
{
    // The month is tested before monthLength() uses it as an index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= monthLength(year, month);
}

// The usual conversion by eras of 400 years, which repeat exactly.
std::int64_t calendardate::dayNumber() const
{
    // January and February count with the year before: 2024-02-29 gets y = 2023 and dayOfYear 365.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Shifts the origin from 0000-03-01 to 1970-01-01, which gives 0.
    return era * 146097 + dayOfEra - 719468;
}

calendardate calendardate::fromDayNumber(std::int64_t days)
{
    days += 719468;
    // Division truncates toward zero, so negative days are moved down first: -1 belongs to era -1,
    // as its day 146096.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters only on day 146096,
    // which would otherwise give year 400 instead of 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    calendardate date;
    date.day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = int(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::string calendardate::text() const
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::optional<calendardate> calendardate::fromText(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int values[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t i = 0; i < lengths[part]; ++i) {
            const char c = text[starts[part] + i];
            if (c < '0' || c > '9')
                return std::nullopt;
            values[part] = values[part] * 10 + (c - '0');
        }
    }
    const calendardate date{values[0], values[1], values[2]};
    // Digits in the right places can still name no day, such as 2023-02-29.
    if (!date.isValid())
        return std::nullopt;
    return date;
}
