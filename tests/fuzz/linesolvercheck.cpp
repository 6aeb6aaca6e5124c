/*
 * Compares the line solver with a brute force on one line decoded from arbitrary bytes. The
 * decoder shapes the bytes into a length, two masks and a clue list that fits, and both solvers
 * get these same values. Their solid and blank masks must be equal bit for bit, so a cell left
 * undecided counts as a difference just like a wrong one.
 */
#include "linesolvercheck.h"

#include "linesolver.h"
#include "referencesolvers.h"

#include <sstream>

namespace {

// The first byte ends up highest, so a short line takes its cells from the last bytes: for up to 8
// cells only the eighth byte matters.
linemask readMask(const std::uint8_t *data, std::size_t size, std::size_t from)
{
    linemask mask = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        mask = (mask << 8) | (i < size ? data[i] : 0);
    return mask;
}

std::string describe(const lineproblem &line)
{
    std::ostringstream text;
    text << "length " << line.length << ", clues";
    for (const auto block : line.clues)
        text << ' ' << block;
    // The switch to hexadecimal stays in force on the stream, so the length and clues have to be
    // written before it.
    text << std::hex << ", known solid 0x" << line.knownSolid << ", known blank 0x" << line.knownBlank;
    return text.str();
}

} // namespace

lineproblem decodeLineProblem(const std::uint8_t *data, std::size_t size)
{
    lineproblem line;
    line.length = 1 + (size > 0 ? data[0] % 30 : 0);
    line.knownSolid = readMask(data, size, 1) & lowBits(line.length);
    line.knownBlank = readMask(data, size, 9) & lowBits(line.length);

    std::uint64_t used = 0; // cells taken by the blocks so far and their gaps
    for (std::size_t i = 17; i < size && data[i] != 0xFF; ++i) {
        const std::uint64_t gap = line.clues.empty() ? 0 : 1;
        // Leaving here keeps room at 1 or more, so the subtraction cannot wrap around and the
        // remainder below is not taken by 0.
        if (used + gap >= line.length)
            break;
        const std::uint64_t room = line.length - used - gap;
        // With length 10 and bytes 2 and 7, the first block is 1 + 2 % 10 = 3; then room is 10 - 3
        // - 1 = 6 and the second is 1 + 7 % 6 = 2, which makes used 6.
        const std::uint64_t block = 1 + data[i] % room;
        line.clues.push_back(block);
        used += gap + block;
    }
    if (line.clues.empty())
        line.clues.push_back(0);
    return line;
}

std::string checkLineSolver(const std::uint8_t *data, std::size_t size)
{
    const lineproblem line = decodeLineProblem(data, size);
    linesolver solver;
    solver.solve(line.length, line.knownSolid, line.knownBlank, &line.clues);
    const lineoutcome expected = bruteForceLine(line.length, line.knownSolid, line.knownBlank, line.clues);
    if (solver.solidCells() == expected.solid && solver.blankCells() == expected.blank)
        return std::string();

    std::ostringstream text;
    text << describe(line) << std::hex << ": solid 0x" << solver.solidCells() << " (expected 0x"
         << expected.solid << "), blank 0x" << solver.blankCells() << " (expected 0x" << expected.blank
         << ")";
    return text.str();
}
