/*
 * Maps code characters to five-bit values and computes their check digit in a field where addition
 * is XOR.
 */
#include "codedigits.h"

namespace {

// Product in the field of 32 elements with x^5 + x^2 + 1.
unsigned multiply(unsigned a, unsigned b)
{
    unsigned product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        // Bit 5 folds back through x^5 = x^2 + 1: 16 doubles to 32, then 32 ^ 37 = 5.
        a <<= 1;
        if (a & 0x20)
            a ^= 0x25;
    }
    return product;
}

} // namespace

int codeDigitValue(char c)
{
    // The alphabet holds upper case only.
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    const std::size_t at = codeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

unsigned codeCheckDigit(const std::vector<unsigned> &values)
{
    unsigned weight = 1;
    unsigned sum = 0;
    for (unsigned value : values) {
        // Multiplying first gives the first value weight 2: {1, 1} sums to 2 ^ 4 = 6.
        weight = multiply(weight, 2);
        sum ^= multiply(value, weight);
    }
    return sum;
}
