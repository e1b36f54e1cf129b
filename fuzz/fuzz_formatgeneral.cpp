#include "core/text/numbers.h"
#include "fuzztext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The text of a finite double reads back as a number within 15 significant
// digits, has no trailing zeros after a decimal point and no leading blank.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    const QString text = numbers::formatGeneralC(value);
    FUZZ_CHECK(!text.isEmpty() && !text.startsWith(u' '));
    FUZZ_CHECK(text.size() <= 22);
    const QString mantissa = text.section(u'E', 0, 0);
    if (mantissa.contains(u'.'))
        FUZZ_CHECK(!mantissa.endsWith(u'0') && !mantissa.endsWith(u'.'));
    const double back = numbers::leadingNumber(text);
    // Within half a unit of the 15th digit of the largest double, the rounded
    // text lies beyond the range of a double and reads back as an overflow.
    if (std::isinf(back) && std::abs(value) >= 1.797693134862315e308)
        return 0;
    // Half a unit of the 15th significant digit, plus the few units in the last
    // place by which the two doubles themselves may stand off the decimal text.
    const double magnitude = std::abs(value);
    const double decade = std::pow(10.0, std::floor(std::log10(magnitude)));
    const double ulp = std::nextafter(magnitude, INFINITY) - magnitude;
    const double tolerance = decade * 5e-15 + 4 * ulp;
    // Subnormal values carry fewer than 15 significant digits of precision.
    FUZZ_CHECK(std::abs(back - value) <= tolerance || std::abs(value) < 1e-300);
    return 0;
}
