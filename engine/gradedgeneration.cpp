#include "gradedgeneration.h"

#include "acceptance.h"
#include "nonosolver.h"
#include "puzzlecode.h"

#include <cstdlib>

namespace {

// How far a grade is from the one wanted; a harder one wins a tie.
int distance(puzzlegrade grade, puzzlegrade wanted)
{
    const int apart = std::abs(int(grade) - int(wanted));
    return 2 * apart + (grade < wanted ? 1 : 0);
}

void finish(gradedpuzzle &result)
{
    result.code = puzzleCodeOf(*result.puzzle, result.grade);
}

} // namespace

gradedpuzzle generatePuzzle(int columns, int rows, gradechoice choice, const drawbound &bound)
{
    gradedpuzzle result;
    if (choice == gradechoice::any) {
        acceptancestats stats;
        result.puzzle = acceptPuzzle(columns, rows, &stats);
        result.draws = stats.attempts;
        result.grade = gradePuzzle(columns, result.puzzle->columnClues(), result.puzzle->rowClues()).grade;
        finish(result);
        return result;
    }

    static_assert(int(gradechoice::expert) - 1 == int(puzzlegrade::expert), "choices follow the grades after any");
    const auto wanted = puzzlegrade(int(choice) - 1);
    const auto deadline = std::chrono::steady_clock::now() + bound.time;
    for (;;) {
        auto puzzle = std::make_unique<nonopuzzle>(columns, rows);
        ++result.draws;
        nonosolver lineLogic(std::uint64_t(columns), std::uint64_t(rows), &puzzle->columnClues(),
                             &puzzle->rowClues());
        // Proving a grid unique is the costly part; only a draw for expert
        // pays for it.
        const bool worthGrading = lineLogic.solve() || wanted == puzzlegrade::expert;
        gradeassessment assessment;
        // Once a puzzle is in hand, a proof may not outlast the deadline:
        // the draw is then left ungraded, which changes no code's grade.
        const auto pastDeadline = [&] {
            return result.puzzle && std::chrono::steady_clock::now() >= deadline;
        };
        if (worthGrading)
            assessment = gradePuzzle(columns, puzzle->columnClues(), puzzle->rowClues(), pastDeadline);
        const bool graded = worthGrading && assessment.status == gradestatus::graded;
        if (graded && (!result.puzzle || distance(assessment.grade, wanted) < distance(result.grade, wanted))) {
            result.puzzle = std::move(puzzle);
            result.grade = assessment.grade;
            if (result.grade == wanted)
                break;
        }
        if (result.puzzle && (result.draws >= bound.draws || std::chrono::steady_clock::now() >= deadline)) {
            result.matched = false;
            break;
        }
    }
    finish(result);
    return result;
}
