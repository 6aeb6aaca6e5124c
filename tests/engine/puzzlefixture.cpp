/*
 * Turns grids and lines drawn as text into bit masks, and a grid into its clue tables. The text
 * constructor delegates to the mask one, which reads row clues straight from the rows but first
 * has to gather each column. The first row sets the width.
 */
#include "puzzlefixture.h"

#include "referencesolvers.h"

#include <QStringList>

namespace {

std::vector<linemask> gridOf(const QString &text)
{
    std::vector<linemask> grid;
    for (const QString &row : text.split('|'))
        grid.push_back(maskOf(row.toStdString()));
    return grid;
}

} // namespace

linefixture::linefixture(const QString &cells)
{
    const std::string text = cells.toStdString();
    length = text.size();
    solid = maskOf(text, '#');
    blank = maskOf(text, '-');
}

puzzlefixture::puzzlefixture(const QString &text)
    : puzzlefixture(text.section('|', 0, 0).size(), gridOf(text))
{
}

puzzlefixture::puzzlefixture(int columns, const std::vector<linemask> &grid)
    : columns(columns), rows(int(grid.size())), grid(grid)
{
    for (linemask row : grid)
        rowClues.push_back(cluesOf(row, std::uint64_t(columns)));
    for (int c = 0; c < columns; ++c) {
        // The top row ends up in the highest bit: with rows 100, 010 and 000, column 0 becomes
        // 100.
        linemask column = 0;
        for (linemask row : grid)
            column = (column << 1) | ((row >> (columns - 1 - c)) & 1);
        columnClues.push_back(cluesOf(column, std::uint64_t(rows)));
    }
}
