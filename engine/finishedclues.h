#ifndef FINISHEDCLUES_H
#define FINISHEDCLUES_H

#include "cluetypes.h"

#include <cstdint>
#include <vector>

// Which clue numbers of one line the player's marks already settle, so that
// they can be shown as done. Cells are marked solid, marked blank or
// undecided; undecided cells count as not solid.
//
// - When the runs of solid marks are exactly the clue list, every number is
//   done. For the list {0} that is a line without solid marks.
// - Otherwise, scanning from the line's first cell, clue number k (from 1)
//   is done when every cell from the start up to and including the cell
//   after its run is marked, that cell being a blank mark or the line's end,
//   and the k runs met so far have the clue's first k lengths. The scan
//   stops at the first run that fails. Scanning from the last cell settles
//   the last numbers the same way.
//
// Taking the marks as right, a number flagged done is proven: in every
// placement of the clue's blocks that covers the solid marks and leaves the
// blank marks free, that block lies exactly on the run it was matched to.
// Marks that no placement fits are read by the same rule: it looks only at
// the ends of the line and does not judge the line as a whole ("##-#-##"
// for clue "2 2" flags both numbers).
//
// done gets one flag per clue number, first number first; nothing is
// allocated unless its capacity is too small for them.
// Precondition: 1 <= length <= 63; the masks have no bit at or above length
// and no bit in common; clues is a clue list (an empty list throws
// std::out_of_range).
void finishedClues(std::uint64_t length, linemask solidMarks, linemask blankMarks,
                   const cluelist &clues, std::vector<bool> &done);

// The same, into a new vector.
std::vector<bool> finishedClues(std::uint64_t length, linemask solidMarks, linemask blankMarks,
                                const cluelist &clues);

#endif
