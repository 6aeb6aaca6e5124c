#ifndef RECORDS_H
#define RECORDS_H

#include "calendardate.h"
#include "difficulty.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The longest time a game's record keeps; longer games count as this long.
constexpr std::int64_t longestRecordedMilliseconds = std::int64_t(100) * 24 * 60 * 60 * 1000;

// One solved game, as the records see it.
struct finishedgame
{
    int columns = 0; // 1 to 63
    int rows = 0;    // 1 to 63
    puzzlegrade grade = puzzlegrade::easy;
    std::int64_t milliseconds = 0; // time played
    // The solution was shown or a hint taken: counted, but never a best time.
    bool assisted = false;
    // The puzzle of the day, solved on its own day.
    bool daily = false;
    calendardate date; // the day it was solved, on the player's calendar
};

// Days in a row on which something happened. A day that comes again, or
// one before the last (the calendar was set back), leaves it as it is.
struct dayrun
{
    std::optional<calendardate> lastDay;
    int length = 0; // the run that ends on lastDay
    int best = 0;

    void markDay(const calendardate &day);
    // The run still alive today: it ended today or yesterday.
    int current(const calendardate &today) const;

    bool operator==(const dayrun &other) const
    {
        return lastDay == other.lastDay && length == other.length && best == other.best;
    }
};

// The records of one size and grade.
struct sizerecord
{
    int solved = 0;
    int assisted = 0;
    // Times of the games solved without help, in the order they were solved.
    std::vector<std::int64_t> times;
    dayrun days;

    // Both empty until a game is solved without help. The median of an
    // even count is the lower middle time.
    std::optional<std::int64_t> bestTime() const;
    std::optional<std::int64_t> medianTime() const;

    bool operator==(const sizerecord &other) const
    {
        return solved == other.solved && assisted == other.assisted && times == other.times && days == other.days;
    }
};

struct recordkey
{
    int columns = 0;
    int rows = 0;
    puzzlegrade grade = puzzlegrade::easy;

    bool operator<(const recordkey &other) const
    {
        if (columns != other.columns)
            return columns < other.columns;
        if (rows != other.rows)
            return rows < other.rows;
        return grade < other.grade;
    }
    bool operator==(const recordkey &other) const
    {
        return columns == other.columns && rows == other.rows && grade == other.grade;
    }
};

// Every record of the player: per size and grade, and the daily streak.
struct gamerecords
{
    std::map<recordkey, sizerecord> bySize;
    dayrun daily;

    // Counts a solved game. Throws std::invalid_argument for a size
    // outside 1 to 63 or a date that is not valid.
    void add(const finishedgame &game);

    bool operator==(const gamerecords &other) const { return bySize == other.bySize && daily == other.daily; }
};

#endif
