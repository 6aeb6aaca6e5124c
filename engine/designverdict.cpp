/*
 * Derives a picture's clues, counts the grids that fit them up to two, and grades the puzzle only
 * when exactly one does.
 */
#include "designverdict.h"

#include "completesolver.h"
#include "nonopuzzle.h"

designverdict judgeDesign(int columns, const std::vector<linemask> &picture, const std::function<bool()> &stop)
{
    const nonopuzzle puzzle(columns, picture);
    // Starts out as cancelled, so both early returns for a stop leave solutions untouched.
    designverdict verdict;
    completesolver solver(std::uint64_t(columns), std::uint64_t(picture.size()), &puzzle.columnClues(),
                          &puzzle.rowClues());
    if (stop)
        solver.setCancelCheck(stop);
    switch (solver.solve()) {
    case solveoutcome::cancelled:
        return verdict;
    case solveoutcome::none:
        verdict.solutions = designsolutions::none;
        return verdict;
    case solveoutcome::several:
        verdict.solutions = designsolutions::several;
        // XOR keeps the cells where the grids disagree: rows 0110 and 0101 give 0011.
        for (std::size_t row = 0; row < picture.size(); ++row)
            verdict.differing.push_back(solver.solution()[row] ^ solver.secondSolution()[row]);
        return verdict;
    case solveoutcome::one:
        break;
    }
    // A spent proof budget also yields unproved, so stop is asked again and must keep returning
    // true once it has.
    verdict.grade = gradePuzzle(columns, puzzle.columnClues(), puzzle.rowClues(), stop);
    // A stop during the grading leaves the count known but the grade not.
    if (stop && verdict.grade.status == gradestatus::unproved && stop())
        return verdict;
    verdict.solutions = designsolutions::one;
    return verdict;
}
