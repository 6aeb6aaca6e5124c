#ifndef CHARREFS_H
#define CHARREFS_H

#include <string>
#include <string_view>

// Puzzle files write non-ASCII text as HTML character references. Returns
// text with every numeric reference ("&#233;", "&#xE9;") to a Unicode
// scalar value and every named one this reader knows ("&eacute;", "&copy;",
// "&amp;", the Latin-1 names and common typography) replaced by its UTF-8
// bytes. Anything else, a bare "&" included, stays as it is.
std::string decodeCharacterReferences(std::string_view text);

// Text with "&", '"' and line ends written
// as references, so that a quoted value on one line decodes to text again.
std::string encodeCharacterReferences(std::string_view text);

#endif
