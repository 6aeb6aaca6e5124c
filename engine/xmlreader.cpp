/*
 * Reads XML text into a tree of elements by recursive descent over one cursor. readXml() calls
 * document(), which passes over the prolog, has element() parse the root and accepts nothing but
 * white space and misc() items after it; element() and content() call each other for nested
 * elements. The parsing methods return false at the first fault and their callers pass that up
 * without moving back, so the cursor's line at that moment becomes the error line. Depth and
 * element count are limited.
 */
#include "xmlreader.h"

#include "charrefs.h"

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'
           || static_cast<unsigned char>(c) >= 0x80;
}

bool isNameCharacter(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

class xmlparser
{
public:
    explicit xmlparser(std::string_view bytes) : text(bytes) {}

    bool document(xmlelement &root);
    int line() const { return lineNumber; }

private:
    bool element(xmlelement &into, int depth);
    bool content(xmlelement &into, int depth);
    bool attributes(xmlelement &into);
    bool name(std::string &out);
    // Skips a comment, a processing instruction or a DOCTYPE at the cursor;
    // false when none is there or it is unterminated.
    bool misc();
    bool skipPast(std::string_view end);
    void skipSpace();
    // substr() clips at the end of the text, so a prefix that runs past it compares unequal
    // instead of reading beyond.
    bool startsWith(std::string_view prefix) const { return text.substr(position, prefix.size()) == prefix; }
    void advance(std::size_t count);

    std::string_view text;
    std::size_t position = 0;
    int lineNumber = 1;
    std::size_t elements = 0;
};

// The cursor moves through here alone, which keeps the line count right even inside comments and
// values. The count must not reach past the text, as the bytes are read unchecked.
void xmlparser::advance(std::size_t count)
{
    for (std::size_t end = position + count; position < end; ++position) {
        if (text[position] == '\n')
            ++lineNumber;
    }
}

void xmlparser::skipSpace()
{
    while (position < text.size() && isSpace(text[position]))
        advance(1);
}

bool xmlparser::skipPast(std::string_view end)
{
    const std::size_t found = text.find(end, position);
    // The cursor stays put on failure, so the error line is where the unterminated item began.
    if (found == std::string_view::npos)
        return false;
    advance(found + end.size() - position);
    return true;
}

bool xmlparser::misc()
{
    if (startsWith("<!--"))
        return skipPast("-->");
    if (startsWith("<?"))
        return skipPast("?>");
    if (startsWith("<!DOCTYPE")) {
        // Quoted system and public names may hold '>'; an internal subset
        // is more than this reader takes.
        advance(9);
        char quote = 0;
        while (position < text.size()) {
            const char c = text[position];
            advance(1);
            if (quote != 0) {
                // A quoted name is closed by the kind of quote that opened it; the other kind
                // counts as plain text.
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                return false;
            } else if (c == '>') {
                return true;
            }
        }
    }
    return false;
}

bool xmlparser::document(xmlelement &root)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (startsWith(byteOrderMark))
        advance(byteOrderMark.size());
    for (;;) {
        skipSpace();
        if (startsWith("<!") || startsWith("<?")) {
            if (!misc())
                return false;
            continue;
        }
        break;
    }
    if (!element(root, 1))
        return false;
    for (;;) {
        skipSpace();
        if (position == text.size())
            return true;
        if (!misc())
            return false;
    }
}

bool xmlparser::name(std::string &out)
{
    const std::size_t start = position;
    if (position >= text.size() || !isNameStart(text[position]))
        return false;
    while (position < text.size() && isNameCharacter(text[position]))
        advance(1);
    out = std::string(text.substr(start, position - start));
    return true;
}

bool xmlparser::attributes(xmlelement &into)
{
    for (;;) {
        const std::size_t before = position;
        skipSpace();
        if (position >= text.size())
            return false;
        if (text[position] == '>' || text[position] == '/')
            return true;
        if (position == before)
            return false; // attributes are separated by white space
        std::string attributeName;
        if (!name(attributeName))
            return false;
        skipSpace();
        if (!startsWith("="))
            return false;
        advance(1);
        skipSpace();
        if (position >= text.size() || (text[position] != '"' && text[position] != '\''))
            return false;
        const char quote = text[position];
        advance(1);
        const std::size_t end = text.find(quote, position);
        if (end == std::string_view::npos)
            return false;
        const std::string_view value = text.substr(position, end - position);
        // Tested before decoding, so a raw '<' is refused while one written as a character
        // reference passes.
        if (value.find('<') != std::string_view::npos)
            return false;
        for (const auto &attribute : into.attributes) {
            if (attribute.first == attributeName)
                return false;
        }
        into.attributes.emplace_back(std::move(attributeName), decodeCharacterReferences(value));
        advance(end + 1 - position);
    }
}

bool xmlparser::element(xmlelement &into, int depth)
{
    // The depth limit bounds the recursion. The count runs over the whole document, since elements
    // belongs to the parser.
    if (depth > xmlMaximumDepth || ++elements > xmlMaximumElements || !startsWith("<"))
        return false;
    into.line = lineNumber;
    advance(1);
    if (!name(into.name) || !attributes(into))
        return false;
    if (startsWith("/>")) {
        advance(2);
        return true;
    }
    if (!startsWith(">"))
        return false;
    advance(1);
    if (!content(into, depth))
        return false;
    // At "</".
    advance(2);
    std::string endName;
    if (!name(endName) || endName != into.name)
        return false;
    skipSpace();
    if (!startsWith(">"))
        return false;
    advance(1);
    return true;
}

// Up to the element's end tag, which it leaves at the cursor.
bool xmlparser::content(xmlelement &into, int depth)
{
    for (;;) {
        const std::size_t next = text.find('<', position);
        if (next == std::string_view::npos)
            return false;
        const std::string_view data = text.substr(position, next - position);
        // Text around children is joined: "a<b/>c" leaves "ac" in the parent.
        into.text += decodeCharacterReferences(data);
        advance(next - position);
        if (startsWith("</"))
            return true;
        if (startsWith("<![CDATA[")) {
            const std::size_t end = text.find("]]>", position);
            if (end == std::string_view::npos)
                return false;
            // 9 is the length of "<![CDATA[": with the cursor at 0 and "]]>" at 10, one character
            // is taken. It is added undecoded, so "&amp;" stays five characters.
            into.text += text.substr(position + 9, end - position - 9);
            advance(end + 3 - position);
        } else if (startsWith("<!") || startsWith("<?")) {
            // Keeps a DOCTYPE out of element content, which misc() by itself would accept.
            if (!startsWith("<!--") && !startsWith("<?"))
                return false;
            if (!misc())
                return false;
        } else {
            // Nested calls add to the child's own list, not to this one, so the reference from
            // back() stays valid while the child is parsed.
            into.children.emplace_back();
            if (!element(into.children.back(), depth + 1))
                return false;
        }
    }
}

} // namespace

// attributes() refuses repeated names, so in a parsed element the first match is the one. The
// pointer looks into this element and is valid as long as its attribute list is unchanged.
const std::string *xmlelement::attribute(std::string_view attributeName) const
{
    for (const auto &pair : attributes) {
        if (pair.first == attributeName)
            return &pair.second;
    }
    return nullptr;
}

// Looks at direct children and gives the first of that name; later ones need a walk over children.
const xmlelement *xmlelement::child(std::string_view childName) const
{
    for (const xmlelement &element : children) {
        if (element.name == childName)
            return &element;
    }
    return nullptr;
}

xmlreadresult readXml(std::string_view bytes)
{
    xmlreadresult result;
    xmlparser parser(bytes);
    result.ok = parser.document(result.root);
    if (!result.ok) {
        // Drops the partly built tree, so a failed read hands over no elements.
        result.root = xmlelement();
        result.errorLine = parser.line();
    }
    return result;
}
