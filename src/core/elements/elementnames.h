#pragma once

#include <QString>

#include <array>
#include <span>
#include <string_view>

// The elements' names in each language Vorelle speaks, from
// data/elementnames.tsv (compiled in): one row per element, 118 in all.
namespace elements {

// The languages with a column of names: those of translations/languages.tsv
// but English (the build checks the table's header against that list, and
// elementnames.cpp this count against the table).
inline constexpr std::size_t kTranslatedLanguages = 7;

struct ElementNames {
    int atomicNumber;
    std::string_view symbol;
    std::string_view english;
    std::array<std::string_view, kTranslatedLanguages> translated; // in the order of translations/languages.tsv
};

std::span<const ElementNames> elementNames();

// The element's name in a language ("en", "de", "zh_CN", ...); the English
// name for any other code; empty outside 1..118.
QString nameIn(int atomicNumber, const QString& code);

// The atomic number of the element called `name` in any of the languages
// (letter case ignored, blanks around it allowed); 0 when no element is.
int numberByName(const QString& name);

} // namespace elements
