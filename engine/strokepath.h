#ifndef STROKEPATH_H
#define STROKEPATH_H

#include <vector>

// A cell of the board by row and column.
struct cellPoint
{
    int row;
    int column;
};

inline bool operator==(const cellPoint &a, const cellPoint &b)
{
    return a.row == b.row && a.column == b.column;
}

// The cells on the straight line from one cell to another, strictly between
// the two and in order from `from` (Bresenham's line, by rows and columns):
// the cells a stroke crossed when the pointer jumped from one to the other
// between two moves. Each is a neighbour of the one before, diagonal
// neighbours included. Empty when the two are the same cell or neighbours.
std::vector<cellPoint> cellsBetween(cellPoint from, cellPoint to);

#endif
