#ifndef DAILYPUZZLE_H
#define DAILYPUZZLE_H

#include "calendardate.h"

#include <string>

// The puzzle of the day is a medium 15 x 15 puzzle.
constexpr int dailyPuzzleSize = 15;

// The code of the puzzle of a day, the same on every machine: the date's
// day number, mixed into a generator state, seeds a generator of its own,
// and the first medium puzzle it draws is the day's. The run's shared
// sequence is neither read nor advanced. Throws std::invalid_argument for
// a date that is not valid.
std::string dailyPuzzleCode(const calendardate &date);

#endif
