// Room core/formula: reading formulas and structural formulas, and formula masses; it uses text.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <variant>

// Chemical formulas as students write them: element symbols with counts,
// groups in parentheses or brackets with a count after them, and hydrate parts
// joined by a dot ("·", "." or "*") with a leading multiplier, as in
// "CuSO4·5H2O". Blanks may stand next to a dot and between a multiplier and
// its formula ("CuSO4 · 5 H2O"), nowhere else. Pure functions; no charges, no
// isotopes.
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
// other character (blanks included, but for those next to a dot or after a
// multiplier).
std::optional<Composition> parse(QStringView text);

// Why a text is not a formula.
enum class Problem {
    Empty,               // nothing typed
    UnknownSymbol,       // a capital letter, with the small letters after it, that names no element
    UnexpectedCharacter, // a character that cannot stand where it stands (blank, small letter, sign, ...)
    ZeroCount,           // a count of 0 or one written with a leading 0
    CountTooLarge,       // a count, or the atoms it adds up to, beyond kMaxCount
    UnclosedGroup,       // "(" or "[" never closed
    UnopenedGroup,       // ")" or "]" with no group open
    MismatchedGroup,     // ")" closing a "[", or "]" closing a "("
    EmptyGroup,          // "()" or "[]"
    TooDeep,             // groups nested deeper than kMaxDepth
    MisplacedDot,        // a hydrate dot at the start, at the end or next to another dot
    MultiplierAlone,     // a leading multiplier with no formula after it
};

// Where and why parsing stopped. `position` indexes the text (UTF-16 units)
// at the first character of the offending piece.
struct ParseError {
    Problem problem = Problem::Empty;
    qsizetype position = 0;
    QString piece; // the offending symbol, character, count or bracket as typed
    friend bool operator==(const ParseError&, const ParseError&) = default;
};

// parse(), telling where and why a text is refused. parse(text) has a value
// exactly when this holds a Composition, and it is the same composition.
std::variant<Composition, ParseError> parseWithError(QStringView text);

// A sentence for the user naming the character (counted from 1) and the
// reason, e.g. `Character 4 of "H2O)": ")" closes no parenthesis or bracket.`
QString describe(const ParseError& error, QStringView text);

// The symbols of a composition in Hill order (see hill()).
QStringList hillOrder(const Composition& composition);

// The formula in Hill order: carbon, then hydrogen, then the other symbols
// alphabetically; without carbon, every symbol alphabetically. A count of 1 is
// not written. Empty for an empty composition.
QString hill(const Composition& composition);

// Shorthand: the Hill form of a text, or nothing when it is not a formula.
std::optional<QString> hillOf(QStringView text);

// The Hill form of every dot-separated part, each with its own multiplier,
// joined by "·": parts without a multiplier first, then by their text. So
// "CuSO4.5H2O" and "5H2O·CuSO4" both give "CuO4S·5H2O", an undotted formula
// gives its plain Hill form, and "2HO" stays "2HO". Compounds are matched by
// this key, so a dotted text finds only a hydrate or adduct of the same parts
// and a multiplied one nothing, never the compound whose atoms add up the
// same. Nothing when the text is no formula.
std::optional<QString> formulaKeyOf(QStringView text);

} // namespace formula
