#ifndef DIFFICULTY_H
#define DIFFICULTY_H

#include "cluetypes.h"
#include "solvework.h"

#include <cstdint>
#include <functional>

// How hard a puzzle is for a solver by hand, easiest first.
enum class puzzlegrade
{
    easy,
    medium,
    hard,
    expert, // one solution, but line logic alone does not find it
};

// Whether a grade could be given.
enum class gradestatus
{
    graded,
    noSolution,       // no grid fits the clues
    severalSolutions, // two grids or more fit the clues
    unproved,         // the proof of one solution took more than expertProofBudget, or was stopped
};

// The complete solver's line solver runs allowed to prove that a puzzle
// line logic does not finish has one solution. Counted, not timed, so that
// every machine reaches the same verdict.
constexpr std::uint64_t expertProofBudget = std::uint64_t(1) << 20;

// The weights and bounds of the effort score, declared once. Effort counts
// what a solver by hand must hold in mind: each general-case step weighs 4,
// each unreachable-cells step 2 and each round of line logic 2; the score
// is that effort per thousand cells, so that a large board is not hard for
// its size alone.
struct effortscale
{
    static constexpr int combinedWeight = 4;
    static constexpr int unreachableWeight = 2;
    static constexpr int roundWeight = 2;
    static constexpr int mediumFrom = 250;
    static constexpr int hardFrom = 400;
};

struct gradeassessment
{
    gradestatus status = gradestatus::graded;
    puzzlegrade grade = puzzlegrade::easy; // meaningful when status is graded
    solvework work;
    int effortScore = 0; // per thousand cells; 0 for expert puzzles
};

// Grades the puzzle the clue tables describe (columns x rows, 1 to 63 each
// way, clues of some grid or checked to fit their lines). Line-solved
// puzzles are easy below effortscale::mediumFrom, medium below hardFrom and
// hard from there; the others are expert when the complete solver proves
// one solution within expertProofBudget. The same tables give the same
// result everywhere. stop, when given, is asked now and then during that
// proof; true ends it as unproved (a window's Cancel, or a deadline), so
// only a grade given without it is the puzzle's for good.
gradeassessment gradePuzzle(int columns, const cluetable &columnClues, const cluetable &rowClues,
                            const std::function<bool()> &stop = {});

// "Easy", "Medium", "Hard", "Expert".
const char *gradeName(puzzlegrade grade);

#endif
