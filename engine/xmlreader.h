#ifndef XMLREADER_H
#define XMLREADER_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One element of a small XML document, read whole.
struct xmlelement
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<xmlelement> children;
    // The character data directly inside, references decoded, pieces
    // around child elements joined.
    std::string text;
    // The 1-based line its start tag opens on.
    int line = 0;

    // The attribute's value, or nullptr.
    const std::string *attribute(std::string_view attributeName) const;
    // The first child so named, or nullptr.
    const xmlelement *child(std::string_view childName) const;
};

struct xmlreadresult
{
    bool ok = false;
    xmlelement root;
    // Where reading stopped, when not ok.
    int errorLine = 0;
};

// Reads well-formed XML strictly: one root element, with start and end
// tags that match, attribute values quoted, and nothing but comments,
// processing instructions, one DOCTYPE without an internal subset and white
// space around it. CDATA sections are text. References decode as
// decodeCharacterReferences does. Refuses documents that nest deeper than
// xmlMaximumDepth or hold more than xmlMaximumElements elements, so that
// reading takes bounded stack and memory.
xmlreadresult readXml(std::string_view bytes);

constexpr int xmlMaximumDepth = 16;
constexpr std::size_t xmlMaximumElements = 20000;

#endif
