#include "core/text/numbers.h"
#include "fuzztext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Any text reads as a number without crashing; a blank never changes the value
// (blanks are skipped wherever they stand).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const double value = numbers::leadingNumber(text);
    FUZZ_CHECK(!std::isnan(value));
    QString spaced = text;
    spaced.insert(text.size() / 2, u' ');
    const double again = numbers::leadingNumber(spaced);
    FUZZ_CHECK(again == value);
    return 0;
}
