#ifndef CODEDIGITS_H
#define CODEDIGITS_H

#include <string_view>
#include <vector>

// The digits of puzzle codes: 0123456789ABCDEFGHJKMNPQRSTVWXYZ, five bits
// each, leaving out I, L, O and U, easily read as 1, 0 or V.
constexpr std::string_view codeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value of a digit, either case; -1 for any other character.
int codeDigitValue(char c);

// The check digit of a sequence of five-bit values: their sum in the field
// of 32 elements (polynomial x^5 + x^2 + 1, a the root x), the first value
// times a, the next a^2 and so on. Every weight is nonzero and
// neighbouring weights differ, so one changed value, or two different
// neighbours swapped, change the sum.
unsigned codeCheckDigit(const std::vector<unsigned> &values);

#endif
