// The learning half of the learning search: reasons read from the line
// solver, clauses learned from contradictions, and the bounded store that
// keeps them.
#include "learningsearch.h"

#include <algorithm>

const std::vector<learningsearch::literal> &learningsearch::explainCell(std::uint32_t cell)
{
    if (!explained[cell]) {
        const std::uint64_t i = std::uint64_t(reasonLines[cell]);
        explainLine(i, reasonSolid[cell], reasonBlank[cell], bitInLine(cell, i), values[cell] == 1,
                    explanations[cell]);
        explained[cell] = !cancelled;
    }
    return explanations[cell];
}

// The cells known in a line settle a cell (bit below 64) or contradict
// (bit 64); a few of them often do the same, and a shorter reason makes a
// clause that rules out more. Cells are dropped greedily, in growing
// groups while that works and shrinking ones when it does not, farthest
// from the settled cell first: the line solver checks each try. A reason
// narrowed before for the same line state is taken from the memo.
void learningsearch::explainLine(std::uint64_t i, linemask solid, linemask blank, std::uint64_t bit, bool solidValue,
                                 std::vector<literal> &out)
{
    linemask root = 0;
    for (linemask cells = solid | blank; cells; cells &= cells - 1) {
        const std::uint64_t b = static_cast<std::uint64_t>(__builtin_ctzll(cells));
        if (levels[cellOfLine(i, b)] == 0)
            root |= linemask(1) << b;
    }
    const reasonmemo::key key{i, bit, solidValue, solid, blank, root};
    out.clear();
    linemask kept = 0;
    if (!reasons.find(key, kept)) {
        kept = narrowReason(i, solid, blank, root, bit, solidValue);
        if (cancelled)
            return;
        reasons.store(key, kept);
    }
    for (linemask cells = kept & ~root; cells; cells &= cells - 1) {
        const std::uint64_t b = static_cast<std::uint64_t>(__builtin_ctzll(cells));
        out.push_back(literal(2 * cellOfLine(i, b) + ((blank >> b) & 1)));
    }
}

linemask learningsearch::narrowReason(std::uint64_t i, linemask solid, linemask blank, linemask root,
                                      std::uint64_t bit, bool solidValue)
{
    const std::uint64_t length = lengthOfLine(i);
    const bool settles = bit < 64;
    auto holds = [&](linemask s, linemask b) {
        linemask settledSolid = 0;
        linemask settledBlank = 0;
        if (!runLine(i, s, b, settledSolid, settledBlank))
            return true;
        if (lineContradicts(length, s, b, settledSolid, settledBlank))
            return true;
        return settles && (((solidValue ? settledSolid : settledBlank) >> bit) & 1) != 0;
    };
    // Cells known before the first guess never enter a clause: they stay.
    std::uint64_t order[64];
    std::uint64_t count = 0;
    for (linemask cells = (solid | blank) & ~root; cells; cells &= cells - 1)
        order[count++] = static_cast<std::uint64_t>(__builtin_ctzll(cells));
    if (settles) {
        auto distance = [bit](std::uint64_t b) { return b > bit ? b - bit : bit - b; };
        std::sort(order, order + count,
                  [&](std::uint64_t a, std::uint64_t b) { return distance(a) > distance(b); });
    }
    std::uint64_t at = 0;
    std::uint64_t group = 1;
    while (at < count && !cancelled) {
        const std::uint64_t take = std::min(group, count - at);
        linemask drop = 0;
        for (std::uint64_t k = at; k < at + take; ++k)
            drop |= linemask(1) << order[k];
        if (holds(solid & ~drop, blank & ~drop)) {
            solid &= ~drop;
            blank &= ~drop;
            at += take;
            group *= 2;
        } else if (take == 1) {
            ++at;
        } else {
            group = take / 2;
        }
    }
    return solid | blank;
}

learningsearch::literalrange learningsearch::reasonOf(std::uint32_t cell)
{
    if (reasonClauses[cell] != noClause)
        return clauseRange(reasonClauses[cell]);
    return rangeOf(explainCell(cell));
}

bool learningsearch::learn(literalrange conflicting)
{
    // A contradiction of earlier levels only is learned where it arose.
    std::uint32_t highest = 0;
    for (literal l : conflicting)
        highest = std::max(highest, levels[l >> 1]);
    if (highest == 0)
        return false;
    backtrack(highest);

    // Back through the reasons of the latest level's cells, latest first,
    // until one cell of that level is left.
    learnedBuffer.assign(1, 0);
    std::uint64_t pending = 0;
    std::uint64_t index = trail.size();
    literal settled = 0;
    bool first = true;
    literalrange reason = conflicting;
    for (;;) {
        for (literal l : reason) {
            const std::uint32_t cell = l >> 1;
            if ((!first && cell == (settled >> 1)) || seen[cell] || levels[cell] == 0)
                continue;
            seen[cell] = 1;
            bump(cell);
            if (levels[cell] == level())
                ++pending;
            else
                learnedBuffer.push_back(l);
        }
        do
            --index;
        while (!seen[trail[index] >> 1]);
        settled = trail[index];
        first = false;
        seen[settled >> 1] = 0;
        if (--pending == 0)
            break;
        reason = reasonOf(settled >> 1);
        if (cancelled) {
            for (literal l : learnedBuffer)
                seen[l >> 1] = 0;
            for (std::uint64_t k = index; k < trail.size(); ++k)
                seen[trail[k] >> 1] = 0;
            return false;
        }
    }
    learnedBuffer[0] = settled ^ 1;

    // A literal whose reason is already in the clause adds nothing.
    // Seen marks stay until every literal is judged: they stand for the clause.
    redundantBuffer.assign(learnedBuffer.size(), 0);
    for (std::size_t k = 1; k < learnedBuffer.size(); ++k) {
        const std::uint32_t cell = learnedBuffer[k] >> 1;
        const bool known = reasonClauses[cell] != noClause || explained[cell];
        bool redundant = known;
        if (known) {
            for (literal l : reasonOf(cell)) {
                const std::uint32_t other = l >> 1;
                if (other != cell && !seen[other] && levels[other] != 0) {
                    redundant = false;
                    break;
                }
            }
        }
        redundantBuffer[k] = redundant;
    }
    std::size_t kept = 1;
    for (std::size_t k = 1; k < learnedBuffer.size(); ++k) {
        seen[learnedBuffer[k] >> 1] = 0;
        if (!redundantBuffer[k])
            learnedBuffer[kept++] = learnedBuffer[k];
    }
    learnedBuffer.resize(kept);

    // Back to the latest level the clause has besides the settled cell's.
    std::uint32_t back = 0;
    for (std::size_t k = 1; k < learnedBuffer.size(); ++k) {
        if (levels[learnedBuffer[k] >> 1] > back) {
            back = levels[learnedBuffer[k] >> 1];
            std::swap(learnedBuffer[1], learnedBuffer[k]);
        }
    }
    ++stamp;
    std::uint32_t levelCount = 0;
    for (literal l : learnedBuffer) {
        if (levelStamp[levels[l >> 1]] != stamp) {
            levelStamp[levels[l >> 1]] = stamp;
            ++levelCount;
        }
    }
    backtrack(back);
    if (learnedBuffer.size() == 1)
        assign(learnedBuffer[0], noClause, noLine, 0, 0);
    else
        assign(learnedBuffer[0], addClause(learnedBuffer, levelCount, true), noLine, 0, 0);
    activityStep /= 0.95;
    return true;
}

std::uint32_t learningsearch::addClause(const std::vector<literal> &literals, std::uint32_t levelCount,
                                       bool learned)
{
    std::uint32_t number;
    if (freeClauses.empty()) {
        number = std::uint32_t(clauseSlots.size());
        clauseSlots.emplace_back();
    } else {
        number = freeClauses.back();
        freeClauses.pop_back();
    }
    const std::uint32_t start = std::uint32_t(clauseWords.size());
    clauseSlots[number] = {start, levelCount, learned};
    clauseWords.push_back(std::uint32_t(literals.size()));
    clauseWords.push_back(number);
    clauseWords.insert(clauseWords.end(), literals.begin(), literals.end());
    watches[literals[0]].push_back({start, literals[1]});
    watches[literals[1]].push_back({start, literals[0]});
    learnedClauses += learned ? 1 : 0;
    return start;
}

// Drops half the learned clauses, those over the most levels first: the
// store stays bounded however long the search runs. A clause that is the
// reason of a known cell stays, and so do those over two levels or fewer,
// which tie few guesses together and prune much. The clauses left close
// up in place, in the order they lie, so that no fresh memory is needed.
void learningsearch::reduceClauses()
{
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t number = 0; number < clauseSlots.size(); ++number) {
        const clauseslot &c = clauseSlots[number];
        if (!c.learned || c.levels <= 2)
            continue;
        const std::uint32_t cell = clauseWords[c.start + clauseHeader] >> 1;
        if (values[cell] >= 0 && reasonClauses[cell] == c.start)
            continue;
        candidates.push_back(number);
    }
    std::sort(candidates.begin(), candidates.end(), [this](std::uint32_t a, std::uint32_t b) {
        const clauseslot &x = clauseSlots[a];
        const clauseslot &y = clauseSlots[b];
        return x.levels != y.levels ? x.levels > y.levels : clauseSize(x.start) > clauseSize(y.start);
    });
    std::vector<char> dropped(clauseSlots.size(), 0);
    for (std::size_t k = 0; k < candidates.size() / 2; ++k) {
        dropped[candidates[k]] = 1;
        freeClauses.push_back(candidates[k]);
        --learnedClauses;
    }
    // Where each clause kept will start, by number.
    std::vector<std::uint32_t> moved(clauseSlots.size(), noClause);
    std::uint32_t end = 0;
    for (std::uint32_t at = 0; at < clauseWords.size(); at += clauseHeader + clauseSize(at)) {
        const std::uint32_t number = clauseWords[at + 1];
        if (!dropped[number]) {
            moved[number] = end;
            end += clauseHeader + clauseSize(at);
        }
    }
    auto newStart = [&](std::uint32_t start) { return moved[clauseWords[start + 1]]; };
    for (std::vector<watcher> &list : watches) {
        std::size_t kept = 0;
        for (const watcher &w : list) {
            if (!dropped[clauseWords[w.clause + 1]])
                list[kept++] = {newStart(w.clause), w.blocker};
        }
        list.resize(kept);
    }
    for (std::uint32_t cell = 0; cell < cellCount(); ++cell) {
        if (reasonClauses[cell] != noClause)
            reasonClauses[cell] = values[cell] >= 0 ? newStart(reasonClauses[cell]) : noClause;
    }
    for (std::uint32_t at = 0; at < clauseWords.size();) {
        const std::uint32_t number = clauseWords[at + 1];
        const std::uint32_t words = clauseHeader + clauseSize(at);
        if (dropped[number]) {
            clauseSlots[number] = clauseslot();
        } else {
            std::copy(clauseWords.begin() + at, clauseWords.begin() + at + words, clauseWords.begin() + moved[number]);
            clauseSlots[number].start = moved[number];
        }
        at += words;
    }
    clauseWords.resize(end);
}

bool learningsearch::countGrid(std::vector<linemask> &firstGrid, std::vector<linemask> &secondGrid)
{
    std::vector<linemask> grid(rowCount, 0);
    for (std::uint32_t cell = 0; cell < cellCount(); ++cell) {
        if (values[cell] == 1)
            grid[cell / columnCount] |= linemask(1) << (columnCount - 1 - cell % columnCount);
    }
    if (!firstGrid.empty()) {
        secondGrid = std::move(grid);
        return false;
    }
    firstGrid = std::move(grid);
    gridKnown = true;
    if (level() == 0)
        return false;
    // The guesses settle every cell, so the grid is the only one that has
    // them all: a clause against them rules out this grid alone.
    std::vector<literal> other;
    for (std::uint32_t at = level(); at > 0; --at)
        other.push_back(trail[levelStarts[at - 1]] ^ 1);
    backtrack(level() - 1);
    const literal unguessed = other[0];
    assign(unguessed, other.size() == 1 ? noClause : addClause(other, 0, false), noLine, 0, 0);
    return true;
}
