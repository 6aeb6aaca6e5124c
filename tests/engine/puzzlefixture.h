#ifndef PUZZLEFIXTURE_H
#define PUZZLEFIXTURE_H

#include "cluetypes.h"

#include <QString>

#include <vector>

// A grid written as rows separated by '|', "#" a solid cell: "#..|.#.|...".
struct puzzlefixture
{
    int columns = 0;
    int rows = 0;
    std::vector<linemask> grid;
    cluetable columnClues;
    cluetable rowClues;

    explicit puzzlefixture(const QString &text);
    puzzlefixture(int columns, const std::vector<linemask> &grid);
};

// One line written as text, its first cell first: "#" solid (or marked
// solid), "-" blank, any other character unknown.
struct linefixture
{
    std::uint64_t length = 0;
    linemask solid = 0;
    linemask blank = 0;

    explicit linefixture(const QString &cells);
};

#endif
