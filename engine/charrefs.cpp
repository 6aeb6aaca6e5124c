/*
 * Decodes character references to UTF-8 and encodes the characters that would break a quoted
 * single-line value. Decoding copies text up to each '&', looks for a ';' close behind it, turns
 * the body between them into a code point and appends its bytes. Code point 0 serves throughout as
 * the sign that a body names nothing, and the '&' is then kept as plain text. Encoding needs only
 * one pass over the bytes.
 */
#include "charrefs.h"

#include <cstdint>

namespace {

struct namedreference
{
    std::string_view name;
    std::uint32_t codePoint;
};

// XML's own five, typography that titles and copyright lines use, and
// every Latin-1 name.
constexpr namedreference namedReferences[] = {
    {"quot", 0x22}, {"amp", 0x26}, {"apos", 0x27}, {"lt", 0x3C}, {"gt", 0x3E}, {"OElig", 0x152}, {"oelig", 0x153},
    {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018},
    {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"bull", 0x2022},
    {"hellip", 0x2026}, {"euro", 0x20AC}, {"trade", 0x2122}, {"nbsp", 0xA0}, {"iexcl", 0xA1}, {"cent", 0xA2},
    {"pound", 0xA3}, {"curren", 0xA4}, {"yen", 0xA5}, {"brvbar", 0xA6}, {"sect", 0xA7}, {"uml", 0xA8},
    {"copy", 0xA9}, {"ordf", 0xAA}, {"laquo", 0xAB}, {"not", 0xAC}, {"shy", 0xAD}, {"reg", 0xAE}, {"macr", 0xAF},
    {"deg", 0xB0}, {"plusmn", 0xB1}, {"sup2", 0xB2}, {"sup3", 0xB3}, {"acute", 0xB4}, {"micro", 0xB5},
    {"para", 0xB6}, {"middot", 0xB7}, {"cedil", 0xB8}, {"sup1", 0xB9}, {"ordm", 0xBA}, {"raquo", 0xBB},
    {"frac14", 0xBC}, {"frac12", 0xBD}, {"frac34", 0xBE}, {"iquest", 0xBF}, {"Agrave", 0xC0}, {"Aacute", 0xC1},
    {"Acirc", 0xC2}, {"Atilde", 0xC3}, {"Auml", 0xC4}, {"Aring", 0xC5}, {"AElig", 0xC6}, {"Ccedil", 0xC7},
    {"Egrave", 0xC8}, {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB}, {"Igrave", 0xCC}, {"Iacute", 0xCD},
    {"Icirc", 0xCE}, {"Iuml", 0xCF}, {"ETH", 0xD0}, {"Ntilde", 0xD1}, {"Ograve", 0xD2}, {"Oacute", 0xD3},
    {"Ocirc", 0xD4}, {"Otilde", 0xD5}, {"Ouml", 0xD6}, {"times", 0xD7}, {"Oslash", 0xD8}, {"Ugrave", 0xD9},
    {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Uuml", 0xDC}, {"Yacute", 0xDD}, {"THORN", 0xDE}, {"szlig", 0xDF},
    {"agrave", 0xE0}, {"aacute", 0xE1}, {"acirc", 0xE2}, {"atilde", 0xE3}, {"auml", 0xE4}, {"aring", 0xE5},
    {"aelig", 0xE6}, {"ccedil", 0xE7}, {"egrave", 0xE8}, {"eacute", 0xE9}, {"ecirc", 0xEA}, {"euml", 0xEB},
    {"igrave", 0xEC}, {"iacute", 0xED}, {"icirc", 0xEE}, {"iuml", 0xEF}, {"eth", 0xF0}, {"ntilde", 0xF1},
    {"ograve", 0xF2}, {"oacute", 0xF3}, {"ocirc", 0xF4}, {"otilde", 0xF5}, {"ouml", 0xF6}, {"divide", 0xF7},
    {"oslash", 0xF8}, {"ugrave", 0xF9}, {"uacute", 0xFA}, {"ucirc", 0xFB}, {"uuml", 0xFC}, {"yacute", 0xFD},
    {"thorn", 0xFE}, {"yuml", 0xFF},
};

// The longest reference read, "&#x10FFFF;" or a name with its '&' and ';'.
constexpr std::size_t longestReference = 10;

// Picks the shortest UTF-8 form: the lead byte tells the length and each later byte carries six
// bits. U+00E9 becomes C3 A9, U+20AC becomes E2 82 AC.
void appendUtf8(std::uint32_t codePoint, std::string &out)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

int digitValue(char c, int base)
{
    // Starts at a value that is out of range for the base, so a character no branch accepts ends
    // as -1.
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The code point of a reference's body (between '&' and ';'), or 0 when it
// names none: NUL, surrogates and values past Unicode are no characters.
std::uint32_t referencedCodePoint(std::string_view body)
{
    // A lone "#" is also looked up as a name and matches none, so past this branch a character is
    // sure to follow the '#'. Names match by exact case: "Eacute" and "eacute" differ.
    if (body.size() < 2 || body[0] != '#') {
        for (const namedreference &reference : namedReferences) {
            if (reference.name == body)
                return reference.codePoint;
        }
        return 0;
    }
    int base = 10;
    body.remove_prefix(1);
    if (body[0] == 'x' || body[0] == 'X') {
        base = 16;
        body.remove_prefix(1);
    }
    // "&#x;" has no digits left here.
    if (body.empty())
        return 0;
    std::uint32_t value = 0;
    for (char c : body) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return 0;
        value = value * std::uint32_t(base) + std::uint32_t(digit);
        // Checked after each digit, so value stays small enough that the next multiplication
        // cannot wrap 32 bits.
        if (value > 0x10FFFF)
            return 0;
    }
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    return value;
}

} // namespace

std::string decodeCharacterReferences(std::string_view text)
{
    std::string out;
    // Decoding never lengthens text: the shortest reference has four characters and the longest
    // UTF-8 form four bytes.
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        // Without an '&', amp is npos and this appends all the rest.
        out.append(text.substr(0, amp));
        if (amp == std::string_view::npos)
            break;
        text.remove_prefix(amp);
        // The window keeps a stray '&' from pairing with a distant ';'. It also limits leading
        // zeros: "&#0000233;" just fits, and one more zero leaves it as text.
        const std::size_t semicolon = text.substr(0, longestReference).find(';');
        const std::uint32_t codePoint
            = semicolon == std::string_view::npos ? 0 : referencedCodePoint(text.substr(1, semicolon - 1));
        // Only the '&' is consumed, so a reference inside the failed body is still found: "&a&lt;"
        // gives "&a<".
        if (codePoint == 0) {
            out += '&';
            text.remove_prefix(1);
            continue;
        }
        appendUtf8(codePoint, out);
        // Moves past the whole reference without reading its result again, so "&amp;lt;" gives
        // "&lt;" and not "<".
        text.remove_prefix(semicolon + 1);
    }
    return out;
}

std::string encodeCharacterReferences(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Escaping '&' keeps text that already looks like a reference intact: "&lt;" is written
    // "&amp;lt;" and decodes to "&lt;". Bytes of multibyte UTF-8 characters are 0x80 or more,
    // match no case and pass unchanged.
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\n')
            out += "&#10;";
        else if (c == '\r')
            out += "&#13;";
        else
            out += c;
    }
    return out;
}
