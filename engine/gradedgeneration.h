#ifndef GRADEDGENERATION_H
#define GRADEDGENERATION_H

#include "difficulty.h"
#include "nonopuzzle.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// What the player asks a new game for: any puzzle, as the game always
// made them, or one of a grade.
enum class gradechoice
{
    any,
    easy,
    medium,
    hard,
    expert,
};

// How long a graded draw may search before it settles for the nearest
// grade it met, so that a New game at 30 x 30 answers at once. The draw
// bound makes tests and benchmarks repeatable; the time bound is what the
// window relies on.
struct drawbound
{
    std::chrono::milliseconds time{400};
    std::uint64_t draws = 20000;
};

struct gradedpuzzle
{
    std::unique_ptr<nonopuzzle> puzzle;
    puzzlegrade grade = puzzlegrade::easy;
    // False when the bound was hit first: puzzle is then the one met whose
    // grade is nearest the one asked for, the harder on a tie.
    bool matched = true;
    std::uint64_t draws = 0;
    // The code that makes this puzzle and grade again.
    std::string code;
};

// Draws from the run's shared sequence. For any, this is exactly the
// acceptance loop (acceptPuzzle), puzzle for puzzle, then graded. For a
// grade, draws until a puzzle of that grade comes or the bound is hit;
// when the bound is hit before any puzzle could be graded, it goes on
// until the first line-solved puzzle, as the acceptance loop would.
// Precondition: 3 <= columns, rows <= 30.
gradedpuzzle generatePuzzle(int columns, int rows, gradechoice choice, const drawbound &bound = drawbound());

#endif
