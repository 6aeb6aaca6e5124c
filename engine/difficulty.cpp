#include "difficulty.h"

#include "completesolver.h"

namespace {

gradestatus proveUnique(int columns, const cluetable &columnClues, const cluetable &rowClues,
                        const std::function<bool()> &stop)
{
    completesolver solver(std::uint64_t(columns), std::uint64_t(rowClues.size()), &columnClues, &rowClues);
    // A grade says whether the probing searches prove one solution within
    // the budget: graded generation keeps or rejects puzzles by it, so the
    // same seed makes the same puzzles only while this search stays as it is.
    solver.setLearningFrom(completesolver::neverLearn);
    // The check runs once per interval line solves, so counting its calls
    // bounds the work the same way on every machine.
    std::uint64_t checks = 0;
    constexpr std::uint64_t interval = 256;
    solver.setCancelCheck([&] { return ++checks * interval > expertProofBudget || (stop && stop()); }, interval);
    switch (solver.solve()) {
    case solveoutcome::one:
        return gradestatus::graded;
    case solveoutcome::none:
        return gradestatus::noSolution;
    case solveoutcome::several:
        return gradestatus::severalSolutions;
    case solveoutcome::cancelled:
        break;
    }
    return gradestatus::unproved;
}

// The effort score of a line-solved puzzle's work on columns x rows cells.
int effortScoreOf(const solvework &work, int columns, int rows)
{
    const std::int64_t effort = std::int64_t(effortscale::combinedWeight) * work.stepsWith(hintreason::combined)
                                + std::int64_t(effortscale::unreachableWeight) * work.stepsWith(hintreason::unreachable)
                                + std::int64_t(effortscale::roundWeight) * work.rounds;
    return int(effort * 1000 / (std::int64_t(columns) * rows));
}

} // namespace

gradeassessment gradePuzzle(int columns, const cluetable &columnClues, const cluetable &rowClues,
                            const std::function<bool()> &stop)
{
    gradeassessment assessment;
    assessment.work = measureSolveWork(columns, columnClues, rowClues);
    if (!assessment.work.lineSolved) {
        assessment.status = proveUnique(columns, columnClues, rowClues, stop);
        assessment.grade = puzzlegrade::expert;
        return assessment;
    }
    assessment.effortScore = effortScoreOf(assessment.work, columns, int(rowClues.size()));
    if (assessment.effortScore >= effortscale::hardFrom)
        assessment.grade = puzzlegrade::hard;
    else if (assessment.effortScore >= effortscale::mediumFrom)
        assessment.grade = puzzlegrade::medium;
    return assessment;
}

const char *gradeName(puzzlegrade grade)
{
    switch (grade) {
    case puzzlegrade::easy:
        return "Easy";
    case puzzlegrade::medium:
        return "Medium";
    case puzzlegrade::hard:
        return "Hard";
    case puzzlegrade::expert:
        break;
    }
    return "Expert";
}
