#pragma once

#include <QMap>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Chemical formulas as students write them: element symbols with counts,
// groups in parentheses or brackets with a count after them, and hydrate parts
// joined by a dot ("·", "." or "*") with a leading multiplier, as in
// "CuSO4·5H2O". Pure functions; no charges, no isotopes, no blanks.
namespace formula {

// Element symbol -> number of atoms, in alphabetical order of the symbols.
using Composition = QMap<QString, std::int64_t>;

// The largest number of atoms of one element that a formula may describe;
// a text that multiplies or adds up to more is refused rather than wrapped.
inline constexpr std::int64_t kMaxCount = 2147483647;

// Nesting deeper than this is refused (no formula needs it, and it bounds the
// memory a hostile text can take).
inline constexpr int kMaxDepth = 64;

// True for the 118 element symbols, spelled with a capital and small letters.
bool isElementSymbol(QStringView symbol);

// The composition of a formula, or nothing when the text is not a formula:
// empty, an unknown or wrongly capitalised symbol, unbalanced or mismatched
// parentheses, an empty group, a count of 0, a count beyond kMaxCount, any
// other character (blanks included).
std::optional<Composition> parse(QStringView text);

// The formula in Hill order: carbon, then hydrogen, then the other symbols
// alphabetically; without carbon, every symbol alphabetically. A count of 1 is
// not written. Empty for an empty composition.
QString hill(const Composition& composition);

// Shorthand: the Hill form of a text, or nothing when it is not a formula.
std::optional<QString> hillOf(QStringView text);

} // namespace formula
