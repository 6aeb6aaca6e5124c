/*
 * Measures a puzzle by working through it twice from an empty board with line logic. followHints()
 * applies one line's explanation at a time and counts the steps by reason; countRounds() sweeps
 * over all lines and counts the sweeps that learn something. Both keep their marks in a markboard,
 * which stores rows as words and gathers columns from them when asked. measureSolveWork() checks
 * the tables first, since the code behind it indexes and shifts by their sizes unchecked.
 */
#include "solvework.h"

#include "linesolver.h"

#include <stdexcept>

namespace {

int cellCount(linemask cells)
{
    return __builtin_popcountll(cells);
}

// What the player knows: solid and blank row words, as in playermarks.
// Lines are numbered rows first, then columns, the order in which findHint
// breaks ties.
class markboard
{
public:
    markboard(int columns, int rows) : columns(columns), rows(rows), solid(std::size_t(rows)), blank(std::size_t(rows))
    {
    }

    int lineCount() const { return rows + columns; }
    int lengthOf(int line) const { return line < rows ? columns : rows; }

    // The first cell of a line is its highest bit. With 5 columns, the second column has shift 5 -
    // 1 - 1 = 3; that bit is taken from each row from the top down, so the bottom row ends in bit
    // 0.
    void lineMarks(int line, linemask &solidLine, linemask &blankLine) const
    {
        if (line < rows) {
            solidLine = solid[std::size_t(line)];
            blankLine = blank[std::size_t(line)];
            return;
        }
        const int shift = columns - 1 - (line - rows);
        solidLine = blankLine = 0;
        for (int r = 0; r < rows; ++r) {
            solidLine = (solidLine << 1) | ((solid[std::size_t(r)] >> shift) & 1);
            blankLine = (blankLine << 1) | ((blank[std::size_t(r)] >> shift) & 1);
        }
    }

    // Marks cells of a line (masks along it) and returns the crossing
    // lines that changed, as line numbers in crossings.
    void mark(int line, linemask newSolid, linemask newBlank, std::vector<int> &crossings)
    {
        crossings.clear();
        if (line < rows) {
            // Marks are added by OR and none is taken back, so each step that settles a new cell
            // brings the loops closer to their end.
            solid[std::size_t(line)] |= newSolid;
            blank[std::size_t(line)] |= newBlank;
            for (int c = 0; c < columns; ++c) {
                if (((newSolid | newBlank) >> (columns - 1 - c)) & 1)
                    crossings.push_back(rows + c);
            }
            return;
        }
        const linemask bit = linemask(1) << (columns - 1 - (line - rows));
        for (int r = 0; r < rows; ++r) {
            const int shift = rows - 1 - r;
            if ((newSolid >> shift) & 1)
                solid[std::size_t(r)] |= bit;
            if ((newBlank >> shift) & 1)
                blank[std::size_t(r)] |= bit;
            if (((newSolid | newBlank) >> shift) & 1)
                crossings.push_back(r);
        }
    }

    bool complete() const
    {
        // A row is settled when its solid and blank words together cover the width; checking the
        // rows covers the columns too.
        const linemask full = lowBits(std::uint64_t(columns));
        for (int r = 0; r < rows; ++r) {
            if ((solid[std::size_t(r)] | blank[std::size_t(r)]) != full)
                return false;
        }
        return true;
    }

private:
    int columns;
    int rows;
    std::vector<linemask> solid;
    std::vector<linemask> blank;
};

const cluelist &clueOf(int line, int rows, const cluetable &columnClues, const cluetable &rowClues)
{
    return line < rows ? rowClues[std::size_t(line)] : columnClues[std::size_t(line - rows)];
}

// The hint sequence, each line's explanation kept until a crossing line
// marks one of its cells: what findHint() would compute again.
void followHints(int columns, int rows, const cluetable &columnClues, const cluetable &rowClues, solvework &work)
{
    markboard board(columns, rows);
    const int lines = board.lineCount();
    std::vector<lineexplanation> explanations{std::size_t(lines)};
    std::vector<char> settles(std::size_t(lines), 0);
    // Every line starts stale, so the first pass explains them all; later passes redo just those
    // whose marks changed.
    std::vector<char> stale(std::size_t(lines), 1);
    std::vector<int> crossings;
    for (;;) {
        int best = -1;
        for (int line = 0; line < lines; ++line) {
            const auto at = std::size_t(line);
            if (stale[at]) {
                linemask solidLine, blankLine;
                board.lineMarks(line, solidLine, blankLine);
                settles[at] = explainLine(board.lengthOf(line), solidLine, blankLine,
                                          clueOf(line, rows, columnClues, rowClues), explanations[at]);
                stale[at] = 0;
            }
            if (!settles[at])
                continue;
            const lineexplanation &candidate = explanations[at];
            if (best < 0)
                best = line;
            const lineexplanation &held = explanations[std::size_t(best)];
            // A lower reason wins, then more cells. The comparison is strict, so a full tie keeps
            // the earlier line: row 2 and column 0 with three cells each for the same reason leave
            // row 2 chosen. The first line that settles something is compared with itself, which
            // changes nothing.
            if (candidate.reason < held.reason
                || (candidate.reason == held.reason
                    && cellCount(candidate.solidCells | candidate.blankCells)
                           > cellCount(held.solidCells | held.blankCells)))
                best = line;
        }
        if (best < 0)
            break;
        const lineexplanation step = explanations[std::size_t(best)];
        ++work.steps;
        ++work.stepsByReason[std::size_t(step.reason)];
        board.mark(best, step.solidCells, step.blankCells, crossings);
        // mark() lists the crossing lines but not the line itself, whose old explanation would
        // otherwise be applied again without end.
        stale[std::size_t(best)] = 1;
        for (int crossing : crossings)
            stale[std::size_t(crossing)] = 1;
    }
    work.lineSolved = board.complete();
}

// Sweeps of line logic in which every line sees only what the round began with.
int countRounds(int columns, int rows, const cluetable &columnClues, const cluetable &rowClues)
{
    markboard board(columns, rows);
    // Lines read board and write next, so what one line finds cannot help another until the round
    // is over.
    markboard next = board;
    linesolver solver;
    std::vector<int> crossings;
    for (int rounds = 0;; ++rounds) {
        bool learned = false;
        for (int line = 0; line < board.lineCount(); ++line) {
            linemask solidLine, blankLine;
            board.lineMarks(line, solidLine, blankLine);
            const int length = board.lengthOf(line);
            const linemask cells = lowBits(std::uint64_t(length));
            solver.solve(std::uint64_t(length), solidLine, blankLine, &clueOf(line, rows, columnClues, rowClues));
            if ((solver.solidCells() & ~cells) != 0)
                return rounds; // contradictory clues: nothing more to learn
            // Cells known when the round began are masked out, so learned is set by new cells
            // alone.
            const linemask newSolid = solver.solidCells() & ~solidLine;
            const linemask newBlank = solver.blankCells() & ~blankLine;
            if ((newSolid | newBlank) == 0)
                continue;
            learned = true;
            next.mark(line, newSolid, newBlank, crossings);
        }
        // The sweep that finds nothing is not counted: a puzzle settled by its first sweep returns
        // 1 from the second.
        if (!learned)
            return rounds;
        board = next;
    }
}

} // namespace

solvework measureSolveWork(int columns, const cluetable &columnClues, const cluetable &rowClues)
{
    const int rows = int(rowClues.size());
    // rows is taken from the row table itself, so only the column count can disagree with its
    // table.
    if (columns < 1 || columns > 63 || rows < 1 || rows > 63 || columnClues.size() != std::size_t(columns))
        throw std::invalid_argument("measureSolveWork: tables do not match the board's size");
    for (const cluetable *table : {&columnClues, &rowClues}) {
        for (const cluelist &clue : *table) {
            if (clue.empty())
                throw std::invalid_argument("measureSolveWork: an empty clue list");
        }
    }
    solvework work;
    followHints(columns, rows, columnClues, rowClues, work);
    work.rounds = countRounds(columns, rows, columnClues, rowClues);
    return work;
}
