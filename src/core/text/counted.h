#pragma once

#include <QString>

// Texts with a count, in the plural forms of every language.
namespace counted {

// `many` (marked with QT_TRANSLATE_N_NOOP, its count written %n) in the
// language installed, with the plural form its catalogue gives for `count`.
// English loads no catalogue, so its own singular `englishOne` is written
// here and shown when the count is 1: "This equation has 1 substance."
QString text(const char* context, const char* many, const char* englishOne, int count);

} // namespace counted
