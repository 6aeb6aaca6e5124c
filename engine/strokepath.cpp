#include "strokepath.h"

#include <cstdlib>

std::vector<cellPoint> cellsBetween(cellPoint from, cellPoint to)
{
    if (from == to)
        return {};
    const int columnDistance = std::abs(to.column - from.column);
    const int rowDistance = -std::abs(to.row - from.row);
    const int columnStep = from.column < to.column ? 1 : -1;
    const int rowStep = from.row < to.row ? 1 : -1;
    // How far the cell reached lies off the true line, scaled by both
    // distances; a step along a line brings it back towards zero.
    int error = columnDistance + rowDistance;
    std::vector<cellPoint> cells;
    cellPoint at = from;
    for (;;) {
        const int twice = 2 * error;
        if (twice >= rowDistance) {
            error += rowDistance;
            at.column += columnStep;
        }
        if (twice <= columnDistance) {
            error += columnDistance;
            at.row += rowStep;
        }
        if (at == to)
            return cells;
        cells.push_back(at);
    }
}
