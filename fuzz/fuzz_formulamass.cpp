#include "core/formula/formulamass.h"
#include "fuzztext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The formula mass over a fake lookup whose atomic masses come from the
// input: the first 8 bytes are a double (any: huge, tiny, negative, NaN,
// infinite) that each element's mass is derived from; the rest is the
// formula. A result is always finite and sound; anything else is one of the
// outcomes that become a message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double seed = 1.0;
    if (size >= sizeof seed) {
        std::memcpy(&seed, data, sizeof seed);
        data += sizeof seed;
        size -= sizeof seed;
    }
    const QString text = fuzzText(data, size);
    int asked = 0;
    const formulamass::Outcome outcome = formulamass::compute(text, [&](const QString& symbol) -> lookups::MassAnswer {
        ++asked;
        if (symbol == u"Og")
            return refdb::NoMatch{};
        if (symbol == u"Ts")
            return refdb::Failure{QStringLiteral("unable to open database file"), 14};
        // Elements differ by a factor from their first letter, so sums mix magnitudes.
        return seed * double(1 + (symbol.front().unicode() % 7));
    });
    const auto* result = std::get_if<formulamass::Result>(&outcome);
    if (!result)
        return 0;
    FUZZ_CHECK(std::isfinite(result->molarMass) && result->molarMass > 0);
    FUZZ_CHECK(result->shares.size() == asked);
    double sum = 0;
    std::int64_t hundredths = 0;
    for (const formulamass::Share& share : result->shares) {
        FUZZ_CHECK(share.count >= 1 && share.count <= formula::kMaxCount);
        FUZZ_CHECK(std::isfinite(share.atomicMass) && share.atomicMass > 0);
        FUZZ_CHECK(std::isfinite(share.mass) && share.mass > 0);
        FUZZ_CHECK(std::isfinite(share.percent) && share.percent >= 0 && share.percent <= 100.0000001);
        FUZZ_CHECK(share.hundredths >= 0 && share.hundredths <= 10000);
        sum += share.mass;
        hundredths += share.hundredths;
    }
    FUZZ_CHECK(sum == result->molarMass); // the same additions in the same order
    // Each figure is rounded on its own: within half a hundredth each of 100 %.
    FUZZ_CHECK(std::llabs(hundredths - 10000) <= result->shares.size());
    return 0;
}
