#include "settingslines.h"

#include <QList>

namespace {

// The control characters that Qt writes as a backslash and a letter, each
// followed by its letter.
constexpr char controlEscapes[] = "\aa\bb\ff\nn\rr\tt\vv";

// The letter that stands for control character c, or 0.
char escapeLetter(char c)
{
    for (int k = 0; controlEscapes[k] != '\0'; k += 2) {
        if (controlEscapes[k] == c)
            return controlEscapes[k + 1];
    }
    return 0;
}

// The control character that letter stands for, or 0.
char escapedControl(char letter)
{
    for (int k = 0; controlEscapes[k] != '\0'; k += 2) {
        if (controlEscapes[k + 1] == letter)
            return controlEscapes[k];
    }
    return 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The value of c as a digit of base (8 or 16), or -1.
int digitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9' ? c - '0'
        : c >= 'a' && c <= 'f'             ? c - 'a' + 10
        : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                           : -1;
    return value < base ? value : -1;
}

// One line as Qt's reader splits it: a backslash takes the next character
// with it, a double quote opens or closes a quoted stretch in which '=' and
// ';' are plain characters, the first other '=' ends the key, and the first
// other ';' starts a comment that runs to the line end, as does a ';' that
// starts the line.
struct lineShape
{
    bool closed = true; // Qt ends the record at this line's end
    int equals = -1;    // the '=' after the key, or -1 for none
    int end = 0;        // the end of the value
};

lineShape shapeOf(const char *line, int length)
{
    lineShape shape;
    shape.end = length;
    int i = 0;
    while (i < length && isBlank(line[i]))
        ++i;
    if (i < length && line[i] == ';')
        return shape;
    bool quoted = false;
    for (; i < length; ++i) {
        const char c = line[i];
        if (c == '\\') {
            if (++i == length) {
                shape.closed = false; // the escaped line end joins the next line
                return shape;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '=' && !quoted && shape.equals < 0) {
            shape.equals = i;
        } else if (c == ';' && !quoted) {
            shape.end = i;
            return shape;
        }
    }
    shape.closed = !quoted;
    return shape;
}

// Whether Qt's unescaping of a value can give a '@': the character itself,
// or a numeric escape ("\x" and hex digits, or octal digits, as many as
// follow) whose value, cut to 16 bits as Qt cuts it, is '@'. Any other
// escape gives a fixed character or none.
bool maySpellAt(const char *text, int length)
{
    for (int i = 0; i < length; ++i) {
        if (text[i] == '@')
            return true;
        if (text[i] != '\\' || ++i == length)
            continue;
        const int base = text[i] == 'x' ? 16 : digitValue(text[i], 8) >= 0 ? 8 : 0;
        if (base == 0)
            continue;
        if (base == 16)
            ++i;
        quint16 value = 0;
        int digits = 0;
        for (; i < length && digitValue(text[i], base) >= 0; ++i, ++digits)
            value = quint16(value * base + digitValue(text[i], base));
        --i; // the character after the digits is looked at next
        if (digits > 0 && value == '@')
            return true;
    }
    return false;
}

// The bytes of a "@Variant(...)" value read back through the escapes that
// qtEscaped writes; empty when it is not of that form.
QByteArray recordBytes(QByteArray text)
{
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    static const QByteArray prefix("@Variant(");
    if (!text.startsWith(prefix) || !text.endsWith(')'))
        return QByteArray();
    QByteArray bytes;
    const int end = text.size() - 1;
    for (int i = prefix.size(); i < end; ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
        } else if (++i == end) {
            return QByteArray();
        } else if (text[i] == '0') {
            bytes += '\0';
        } else if (text[i] == 'x') {
            int value = 0;
            int digits = 0;
            for (; digits < 2 && i + 1 < end && digitValue(text[i + 1], 16) >= 0; ++digits)
                value = value * 16 + digitValue(text[++i], 16);
            if (digits == 0)
                return QByteArray();
            bytes += char(value);
        } else if (text[i] == '"' || text[i] == '\\') {
            bytes += text[i];
        } else if (escapedControl(text[i]) != 0) {
            bytes += escapedControl(text[i]);
        } else {
            return QByteArray();
        }
    }
    return bytes;
}

// Whether a value is a colour exactly as QSettings writes one: a QVariant
// serialised as Qt 4.0 streams it (type 67, QColor, then the colour model
// and five 16-bit fields), escaped as qtEscaped does. Extended-RGB colours
// are left out: their fields are half floats, which can be NaN, and the
// game never makes one.
bool isQtColourRecord(const char *value, int length)
{
    static const QByteArray colourType("\0\0\0\x43", 4);
    constexpr int recordSize = 15;
    constexpr int lastModel = 4; // Hsl; Invalid, Rgb, Hsv and Cmyk come before it
    const QByteArray text(value, length);
    const QByteArray bytes = recordBytes(text);
    return bytes.size() == recordSize && bytes.startsWith(colourType) && bytes.at(4) >= 0
           && bytes.at(4) <= lastModel && qtEscaped("@Variant(" + bytes + ')') == text;
}

// Whether every '@' of a value can only give plain text: with no escape
// and no quote in it, the value is its comma-separated parts as they
// stand, blanks trimmed, and Qt reads a part that starts with "@@" as text
// and "@Invalid()" as an empty value.
bool hasOnlyPlainAts(const char *value, int length)
{
    const QByteArray text(value, length);
    if (text.contains('\\') || text.contains('"'))
        return false;
    for (QByteArray part : text.split(',')) {
        while (!part.isEmpty() && isBlank(part.front()))
            part.remove(0, 1);
        while (!part.isEmpty() && isBlank(part.back()))
            part.chop(1);
        if (part.startsWith('@') && !part.startsWith("@@") && part != "@Invalid()")
            return false;
    }
    return true;
}

bool isTrustworthy(const char *line, int length)
{
    const lineShape shape = shapeOf(line, length);
    if (!shape.closed)
        return false;
    if (shape.equals < 0)
        return true; // a section, a comment or a line that Qt passes over
    const char *value = line + shape.equals + 1;
    const int valueLength = shape.end - shape.equals - 1;
    return !maySpellAt(value, valueLength) || isQtColourRecord(value, valueLength)
           || hasOnlyPlainAts(value, valueLength);
}

} // namespace

QByteArray qtEscaped(const QByteArray &text)
{
    QByteArray escaped;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const char c : text) {
        const uchar ch = uchar(c);
        needsQuotes = needsQuotes || ch == ';' || ch == ',' || ch == '=';
        if (escapeNextIfDigit && digitValue(c, 16) >= 0) {
            escaped += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        if (ch == 0) {
            escaped += "\\0";
            escapeNextIfDigit = true;
        } else if (escapeLetter(c) != 0) {
            escaped += '\\';
            escaped += escapeLetter(c);
        } else if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (ch <= 0x1f || ch >= 0x7f) {
            escaped += "\\x" + QByteArray::number(ch, 16);
            escapeNextIfDigit = true;
        } else {
            escaped += c;
        }
    }
    if (needsQuotes || escaped.startsWith(' ') || escaped.endsWith(' '))
        return '"' + escaped + '"';
    return escaped;
}

vettedSettings vetSettingsText(const QByteArray &contents)
{
    // Qt reads the file as UTF-8 when it starts with a byte order mark.
    static const QByteArray byteOrderMark("\xef\xbb\xbf");
    vettedSettings vetted;
    int start = contents.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    vetted.kept = contents.left(start);
    while (start < contents.size()) {
        int end = start;
        while (end < contents.size() && contents.at(end) != '\n' && contents.at(end) != '\r')
            ++end;
        const int next = end < contents.size() ? end + 1 : end;
        if (isTrustworthy(contents.constData() + start, end - start))
            vetted.kept.append(contents.constData() + start, next - start);
        else
            ++vetted.droppedLines;
        start = next;
    }
    return vetted;
}
