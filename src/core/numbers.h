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

} // namespace numbers
