#ifndef SAVEDPROPERTIES_H
#define SAVEDPROPERTIES_H

#include "nonfile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The puzzle's properties as a saved game keeps them: keys that are plain
// words, values of UTF-8 text spelled in ASCII. The bounds keep the largest
// saved game within its file limit (see savedgame.h).
namespace savedgameformat {

constexpr std::size_t maximumProperties = 100;
constexpr std::size_t maximumPropertyKeyLength = 32;
constexpr std::size_t maximumPropertyValueBytes = 4096;
// All values together, before encoding.
constexpr std::size_t maximumPropertyBytes = 16384;

// 1 to maximumPropertyKeyLength characters of a-z, 0-9, '_' and '-'.
bool isPropertyKey(std::string_view key);

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(std::string_view text);

// Bytes '!' to '~' other than '%' stand for themselves; every other byte is
// '%' and its two hex digits in capitals ("a b" is "a%20b", "%" is "%25").
std::string encodePropertyValue(std::string_view value);
// The bytes of a value spelled exactly as encodePropertyValue spells them;
// nothing for any other spelling.
std::optional<std::string> decodePropertyValue(std::string_view text);

// What a saved game keeps of a puzzle's properties, in their order: each
// whose key is a property key and whose value is UTF-8 of at most
// maximumPropertyValueBytes, as long as fewer than maximumProperties are
// kept and the values together stay within maximumPropertyBytes. Any
// other is left out whole: a cut licence or copyright would misstate it.
std::vector<nonproperty> keptProperties(const std::vector<nonproperty> &properties);

} // namespace savedgameformat

#endif
