/*
 * Checks and texts shared by the solver tests. The clue check derives both tables anew from the
 * grid through puzzlefixture instead of taking a solver's word, and the text helpers word the
 * failure messages. The fixed drawing at the end is in the form that puzzlefixture reads.
 */
#include "solvedgrids.h"

#include "puzzlefixture.h"

#include <QStringList>

bool satisfies(std::uint64_t columns, const std::vector<linemask> &grid, const cluetable &columnClues,
               const cluetable &rowClues)
{
    // puzzlefixture reads only the low columns bits when it gathers the columns, so a stray higher
    // bit would go unseen in the column clues. It is ruled out first.
    for (linemask row : grid) {
        if ((row & ~lowBits(columns)) != 0)
            return false;
    }
    const puzzlefixture drawn(int(columns), grid);
    return drawn.columnClues == columnClues && drawn.rowClues == rowClues;
}

QString describe(const cluetable &table)
{
    QStringList lines;
    // An empty clue list joins to an empty text and shows as two spaces in a row, which tells it
    // from the list {0}.
    for (const cluelist &clues : table) {
        QStringList blocks;
        for (std::uint64_t block : clues)
            blocks << QString::number(block);
        lines << blocks.join('.');
    }
    return lines.join(' ');
}

const char *outcomeName(solveoutcome outcome)
{
    switch (outcome) {
    case solveoutcome::none:
        return "none";
    case solveoutcome::one:
        return "one";
    case solveoutcome::several:
        return "several";
    case solveoutcome::cancelled:
        // A cancelled search shares the return below, which also answers for a value outside the
        // enumerators.
        break;
    }
    return "cancelled";
}

QString beyondProbing()
{
    // Adjacent literals form one string. The last piece ends without '|', which would add an empty
    // 31st row.
    return QStringLiteral(".....##..#...###...##..###..##|.............####........#####|"
                          "#.#..........####.........####|#.###.........####.....#..####|"
                          "##########....####.........###|############...#.......#..#...|"
                          ".#####..######.###..##....##..|###################.##..#.##..|"
                          "######......#######...####.#..|#####........######...###..#..|"
                          "######...##..######...####.#..|########.##..#######...###....|"
                          "######...###.#########........|######........########........|"
                          "####.#........#####...........|####...........######.....##..|"
                          "#####...##.....##.####....#...|#####.#...........#######.#...|"
                          "#####.#.......###.##########..|.####..#.......##..######..#..|"
                          "...#...##...........#######...|...#...##.#...........#####.#.|"
                          "#.##....###.#......##..#######|#........####........#.#######|"
                          "###.......#.##.......#########|####........##...##....#######|"
                          ".#####......##...##....#####.#|###.###....#.#.............###|"
                          "#######..#.....##...##.#...###|..#####..####..##..###########");
}
