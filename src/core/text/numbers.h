// Room core/text: how numbers and quoted user texts are written and read; it uses no other room.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The rules by which numbers become text and text becomes numbers wherever the
// user sees them: results of the calculators, quantities, solver inputs.
namespace numbers {

// General number format: at most 15 significant digits, no trailing zeros, no
// grouping; exponent form (1E+15, 2.5E-05) for magnitudes of 1E15 and above and
// below 1E-4. The decimal separator is the user's (QLocale()).
QString formatGeneral(double value);

// The same, with a full stop as decimal separator whatever the locale.
QString formatGeneralC(double value);

// The value of the number at the start of a text. Blanks, tabs and line breaks
// are skipped wherever they stand; then an optional sign, digits with at most one
// full stop, and an optional exponent (E or D, optional sign, digits). Reading
// stops at the first character that cannot continue the number; a text without
// a leading number reads as 0. A value beyond the range of a double reads as
// plus or minus infinity; one too small to represent reads as 0.
double leadingNumber(QStringView text);

// A whole number from -32768 to 32767: the text (blanks around it allowed) as a
// number, rounded to the nearest whole number with halves to the even
// neighbour. No value when the text is not a number or the result is outside
// that range.
std::optional<std::int16_t> toQuantity(QStringView text);

// A measured amount as a student types it, and how many significant figures
// the typing shows.
struct Measured {
    double value = 0;
    int figures = 0;
};

// `text` with the decimal comma of a user who writes decimals with one
// (`userDecimal` ',', as German, French and Spanish do) turned into a full
// stop: "2,5" -> "2.5". The full stop is read as the decimal sign in every
// language. No value for a text that holds a comma and a full stop or more
// than one comma ("1.234,5", "1,234,5": with or without thousands marks, it
// could mean two numbers), nor for any comma when the user's decimal sign is
// the full stop ("1,234" is 1234 to an English reader, 1.234 to a German one).
// Thousands separators are never read.
std::optional<QString> withFullStop(QStringView text, QChar userDecimal);

// The message that says why a text with a comma is not read as a number, as
// withFullStop() refuses it; no value when the comma is not the reason.
std::optional<QString> ambiguityMessage(QStringView text, QChar userDecimal);

// The whole text (blanks around it allowed) as a number: optional sign,
// digits with at most one full stop (or the user's decimal comma, see
// withFullStop()), optional exponent (E, optional sign, digits). No value for anything else, empty text included, nor for a number
// beyond the range of a double. Significant figures count from the first
// non-zero digit to the last digit; the zeros that end a whole number without
// a point do not count ("100" has 1, "100." and "1.00E2" have 3); a zero
// value has as many as its digits after the point, at least 1.
std::optional<Measured> readMeasured(QStringView text);

// A value rounded to `figures` significant figures: plain decimals from 0.001
// up to below 1E6 ("30.8", "0.0875", "1230"), exponent form outside
// ("6.02E+23", "4.5E-05"); the user's decimal separator.
QString formatFigures(double value, int figures);

// A figure written as data writes it (full stop, digits as given: "200.592",
// "-38.83", "211100" or "211,100" with English thousands marks) in the user's
// notation: the user's decimal sign, the digits unchanged, and the user's
// thousands mark only in a whole part of five digits or more ("211 100",
// "1615"), as SI and school books group. A text that is no such figure comes
// back unchanged.
QString localFigure(QStringView written);

// `text` with every figure in it written as localFigure() writes it; words,
// symbols and numbers without a decimal part or thousands mark ("97Tc", "1s2",
// "2, 8, 18") stay as they are.
QString localFigures(QStringView text);

// How to type a number in the user's language, for a message that refuses a
// text: "Type digits with a comma for the decimals, such as 101,3 or 2,5E-3."
// (or with a full stop, where the user writes decimals so). The examples are
// written as data writes them and shown in the user's notation.
QString typingAdvice(QStringView example, QStringView secondExample = {});

// The number at the start of a typed text as the user's language writes it:
// leadingNumber() where the user's decimal sign is the full stop; where it is
// a comma (userDecimal ','), "1,5" is 1.5 and a full stop alone still reads as
// the decimal sign. No value for a text that withFullStop() finds ambiguous;
// ambiguityMessage() says why.
std::optional<double> leadingNumberAs(QStringView text, QChar userDecimal);

// A figure as a reader is told it: up to six significant digits, no trailing
// zeros, never in exponent form ("0.00008988", "298", "-38.83"); always a
// full stop, like the data it comes from.
QString formatPlain(double value);

} // namespace numbers
