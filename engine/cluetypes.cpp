/*
 * Reads a line's run lengths from its first cell, the highest bit, down to bit 0: 11010 of length
 * 5 gives {2, 1}.
 */
#include "cluetypes.h"

cluelist cluesOf(linemask line, std::uint64_t length)
{
    cluelist clues;
    clues.reserve(length / 2 + 1);
    std::uint64_t run = 0;
    for (std::uint64_t bit = length; bit-- > 0;) {
        if ((line >> bit) & 1) {
            ++run;
        } else {
            if (run != 0)
                clues.push_back(run);
            run = 0;
        }
    }
    // A run that reaches bit 0 has no blank to close it.
    if (run != 0)
        clues.push_back(run);
    else if (clues.empty())
        clues.push_back(0);
    return clues;
}
