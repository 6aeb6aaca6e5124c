#ifndef BOARDSIZE_H
#define BOARDSIZE_H

// The rows and columns of the boards the game makes, each chosen on its own
// and held to this range wherever a size is asked for, stored or read back.
namespace boardsize {

constexpr int minimum = 3;
constexpr int maximum = 30;

} // namespace boardsize

#endif
