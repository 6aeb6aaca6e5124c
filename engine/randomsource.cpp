/*
 * Keeps one 32-bit state for the process and steps it linearly, so a seed fixes the draws after
 * it.
 */
#include "randomsource.h"

#include <ctime>

randomsource &randomsource::shared()
{
    static randomsource source;
    return source;
}

void randomsource::seed(std::uint32_t value)
{
    current = value;
    seeded = true;
}

void randomsource::seedFromClockOnce()
{
    if (!seeded)
        seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

int randomsource::draw()
{
    // Unsigned arithmetic wraps modulo 2^32, as the generator requires.
    current = current * 1103515245u + 12345u;
    // Drops the low 16 bits, which repeat soonest.
    return static_cast<int>((current / 65536u) % 32768u);
}
