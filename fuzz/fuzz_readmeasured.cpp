#include "core/text/numbers.h"
#include "fuzztext.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Any text is an amount or not, without crashing; an amount is finite, has at
// least one significant figure, and written to its figures it reads back as a
// number no further from it than the last figure's rounding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Results are written with the user's decimal separator; amounts are read with a full stop.
    static const bool fullStop = (QLocale::setDefault(QLocale::c()), true);
    (void)fullStop;
    const std::optional<numbers::Measured> read = numbers::readMeasured(fuzzText(data, size));
    if (!read)
        return 0;
    FUZZ_CHECK(std::isfinite(read->value));
    FUZZ_CHECK(read->figures >= 1);
    const QString written = numbers::formatFigures(read->value, read->figures);
    const std::optional<numbers::Measured> again = numbers::readMeasured(written);
    if (std::fabs(read->value) < 1e-300 || std::fabs(read->value) > 1e307)
        return 0; // at the ends of the range the rounded value may be one a double cannot hold
    FUZZ_CHECK(again.has_value());
    const int figures = std::min(read->figures, 15);
    FUZZ_CHECK(std::fabs(again->value - read->value) <= std::fabs(read->value) * std::pow(10.0, 1 - figures));
    return 0;
}
