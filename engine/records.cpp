/*
 * Folds solved games into per-size records and day runs. A game is checked before anything is
 * counted, so a refused one changes nothing; best and median times are worked out from the kept
 * times on request.
 */
#include "records.h"

#include <algorithm>
#include <stdexcept>

void dayrun::markDay(const calendardate &day)
{
    if (lastDay) {
        const std::int64_t gap = day.dayNumber() - lastDay->dayNumber();
        if (gap <= 0)
            return;
        // A gap of 1 turns a run of 4 into 5; a gap of 3 starts again at 1.
        length = gap == 1 ? length + 1 : 1;
    } else {
        length = 1;
    }
    lastDay = day;
    best = std::max(best, length);
}

int dayrun::current(const calendardate &today) const
{
    if (!lastDay)
        return 0;
    const std::int64_t gap = today.dayNumber() - lastDay->dayNumber();
    return gap == 0 || gap == 1 ? length : 0;
}

std::optional<std::int64_t> sizerecord::bestTime() const
{
    if (times.empty())
        return std::nullopt;
    return *std::min_element(times.begin(), times.end());
}

std::optional<std::int64_t> sizerecord::medianTime() const
{
    if (times.empty())
        return std::nullopt;
    // A copy, because nth_element reorders and times must keep the order of solving.
    std::vector<std::int64_t> sorted = times;
    // Of 5, 9, 7 and 8 the index is (4 - 1) / 2 = 1, which gives 7.
    const auto middle = sorted.begin() + std::ptrdiff_t((sorted.size() - 1) / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

void gamerecords::add(const finishedgame &game)
{
    if (game.columns < 1 || game.columns > 63 || game.rows < 1 || game.rows > 63 || !game.date.isValid())
        throw std::invalid_argument("gamerecords::add: not a game the board can show");
    sizerecord &record = bySize[{game.columns, game.rows, game.grade}];
    ++record.solved;
    if (game.assisted)
        ++record.assisted;
    else
        record.times.push_back(std::clamp<std::int64_t>(game.milliseconds, 0, longestRecordedMilliseconds));
    record.days.markDay(game.date);
    if (game.daily)
        daily.markDay(game.date);
}
