#include "core/formula/formula.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>

// Any text either is refused or parses to counts within bounds; the Hill form
// printed from those counts parses back to the same counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<formula::Composition> parsed = formula::parse(fuzzText(data, size));
    if (!parsed)
        return 0;
    FUZZ_CHECK(!parsed->isEmpty());
    for (auto it = parsed->cbegin(); it != parsed->cend(); ++it) {
        FUZZ_CHECK(formula::isElementSymbol(it.key()));
        FUZZ_CHECK(it.value() > 0 && it.value() <= formula::kMaxCount);
    }
    const QString printed = formula::hill(*parsed);
    const std::optional<formula::Composition> again = formula::parse(printed);
    FUZZ_CHECK(again && *again == *parsed);
    return 0;
}
