#pragma once

#include <QString>

#include <array>
#include <span>
#include <string_view>

// The elements' names in each language Vorelle speaks, from
// data/elementnames.tsv (compiled in): one row per element, 118 in all.
namespace elements {

struct ElementNames {
    int atomicNumber;
    std::string_view symbol;
    std::string_view english;
    std::array<std::string_view, 3> translated; // German, French, Spanish
};

std::span<const ElementNames> elementNames();

// The element's name in a language ("en", "de", "fr", "es"); the English
// name for any other code; empty outside 1..118.
QString nameIn(int atomicNumber, const QString& code);

// The atomic number of the element called `name` in any of the languages
// (letter case ignored, blanks around it allowed); 0 when no element is.
int numberByName(const QString& name);

} // namespace elements
