#include "core/text/numbers.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>

// Any text gives either no quantity or a whole number within the 16-bit range,
// and a quantity printed back reads as the same quantity.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::int16_t> quantity = numbers::toQuantity(fuzzText(data, size));
    if (quantity) {
        const std::optional<std::int16_t> again = numbers::toQuantity(QString::number(*quantity));
        FUZZ_CHECK(again && *again == *quantity);
    }
    return 0;
}
