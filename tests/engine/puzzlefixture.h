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

#endif
