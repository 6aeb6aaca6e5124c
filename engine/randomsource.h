#ifndef RANDOMSOURCE_H
#define RANDOMSOURCE_H

#include <cstdint>

// The run's one sequence of draws for puzzle generation: the portable
// generator of the C standard, so that draws are 0 to 32767 on every
// platform (glibc's rand() is wider). Seeded from the clock at the first
// generation of a run unless a test or benchmark fixed the seed first.
class randomsource
{
public:
    static constexpr int maximum = 32767;

    // The process-wide sequence that every generated puzzle draws from.
    static randomsource &shared();

    // Fixes the sequence; no later seeding from the clock happens. Seeding
    // with an earlier state() replays the draws that followed it.
    void seed(std::uint32_t value);
    // Seeds from the calendar time in seconds, unless already seeded.
    void seedFromClockOnce();
    bool isSeeded() const { return seeded; }
    // The whole of the generator: the next draws follow from it alone.
    std::uint32_t state() const { return current; }

    // Next draw, uniform over 0 to maximum. Precondition: isSeeded().
    int draw();

private:
    std::uint32_t current = 1;
    bool seeded = false;
};

#endif
