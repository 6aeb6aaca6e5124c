#include "dailypuzzle.h"

#include "difficulty.h"
#include "nonopuzzle.h"
#include "nonosolver.h"
#include "puzzlecode.h"
#include "randomsource.h"

#include <stdexcept>

namespace {

// Neighbouring days must not start neighbouring states: the generator's
// early draws from close states are alike. A fixed 32-bit mix spreads them.
std::uint32_t stateOfDay(std::int64_t days)
{
    std::uint32_t x = std::uint32_t(std::uint64_t(days)) ^ 0x7a1f3c5du;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

} // namespace

std::string dailyPuzzleCode(const calendardate &date)
{
    if (!date.isValid())
        throw std::invalid_argument("dailyPuzzleCode: not a calendar date");
    randomsource own;
    own.seed(stateOfDay(date.dayNumber()));
    // A medium 15 x 15 comes within a few dozen draws. The generator's
    // cycle passes through every state, so the loop ends on every day.
    for (;;) {
        nonopuzzle puzzle(dailyPuzzleSize, dailyPuzzleSize, own);
        nonosolver lineLogic(dailyPuzzleSize, dailyPuzzleSize, &puzzle.columnClues(), &puzzle.rowClues());
        if (!lineLogic.solve())
            continue;
        if (gradePuzzle(dailyPuzzleSize, puzzle.columnClues(), puzzle.rowClues()).grade == puzzlegrade::medium)
            return puzzleCodeOf(puzzle);
    }
}
