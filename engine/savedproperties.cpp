/*
 * Turns property values into ASCII text and back, and picks the properties that go into a saved
 * game. Encoder and decoder share isLiteral(), so they agree on which bytes stand for themselves
 * and a value has one spelling. Choosing comes first: keptProperties() tests the keys and the raw
 * values, while the encoder checks neither. The decoder does not check that the bytes it returns
 * are UTF-8; isUtf8() answers that separately.
 */
#include "savedproperties.h"

#include <algorithm>

namespace savedgameformat {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

bool isLiteral(unsigned char byte)
{
    return byte > ' ' && byte <= '~' && byte != '%';
}

// The value of a capital hex digit; nothing for any other character.
std::optional<int> hexValue(char digit)
{
    // The range stops after 16 digits, before the array's closing null, so a null character is not
    // taken for a digit.
    const char *found = std::find(hexDigits, hexDigits + 16, digit);
    if (found == hexDigits + 16)
        return std::nullopt;
    return int(found - hexDigits);
}

// The length of the UTF-8 sequence that lead opens, 0 for a byte that
// opens none; the range of its second byte narrows overlong forms,
// surrogates and code points past U+10FFFF out.
int sequenceLength(unsigned char lead, unsigned char &low, unsigned char &high)
{
    low = 0x80;
    high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
        return 4;
    }
    return 0;
}

} // namespace

bool isPropertyKey(std::string_view key)
{
    return !key.empty() && key.size() <= maximumPropertyKeyLength
        && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
           });
}

bool isUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        unsigned char low = 0;
        unsigned char high = 0;
        const int length = sequenceLength((unsigned char)text[at], low, high);
        if (length == 0 || text.size() - at < std::size_t(length))
            return false;
        for (int next = 1; next < length; ++next) {
            const auto byte = (unsigned char)text[at + std::size_t(next)];
            // The narrowed range applies to the byte right after the lead; later ones take 80 to
            // BF. E0 80 80 fails here because E0 raised low to A0.
            if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF))
                return false;
        }
        at += std::size_t(length);
    }
    return true;
}

std::string encodePropertyValue(std::string_view value)
{
    std::string text;
    for (const char c : value) {
        // Unsigned, so that byte C3 shifts to 12 and gives "%C3"; a negative char would index
        // outside the digits.
        const auto byte = (unsigned char)c;
        if (isLiteral(byte)) {
            text += c;
        } else {
            text += '%';
            text += hexDigits[byte >> 4];
            text += hexDigits[byte & 15];
        }
    }
    return text;
}

std::optional<std::string> decodePropertyValue(std::string_view text)
{
    std::string value;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = (unsigned char)text[at];
        if (byte != '%') {
            if (!isLiteral(byte))
                return std::nullopt;
            value += text[at];
            continue;
        }
        // The '%' and two digits must remain: in "a%2" at is 1 and 3 - 1 leaves 2, so the text is
        // refused.
        if (text.size() - at < 3)
            return std::nullopt;
        const std::optional<int> high = hexValue(text[at + 1]);
        const std::optional<int> low = hexValue(text[at + 2]);
        // A byte that stands for itself has that one spelling.
        if (!high || !low || isLiteral((unsigned char)(*high * 16 + *low)))
            return std::nullopt;
        value += char(*high * 16 + *low);
        at += 2;
    }
    return value;
}

std::vector<nonproperty> keptProperties(const std::vector<nonproperty> &properties)
{
    std::vector<nonproperty> kept;
    std::size_t bytes = 0;
    for (const nonproperty &property : properties) {
        if (kept.size() == maximumProperties)
            break;
        // bytes stays within maximumPropertyBytes, so the subtraction cannot wrap. With 16000
        // bytes kept, a value of 500 is passed over, yet a later one of 384 still fits.
        if (!isPropertyKey(property.key) || property.value.size() > maximumPropertyValueBytes
            || property.value.size() > maximumPropertyBytes - bytes || !isUtf8(property.value))
            continue;
        bytes += property.value.size();
        kept.push_back(property);
    }
    return kept;
}

} // namespace savedgameformat
