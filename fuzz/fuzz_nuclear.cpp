#include "core/nuclides/notation.h"
#include "core/reactions/nuclearequation.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>

// A typed equation that may be nuclear. Reading never crashes, and an
// equation said to be conserved is: both sides' mass numbers and charges agree,
// counting each term as often as its coefficient says.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    nuclides::parseParticle(text);
    nuclear::looksNuclear(text);
    const auto answer = nuclear::answer(text);
    if (!answer || answer->status != nuclear::Answer::Status::Conserved)
        return 0;
    long long mass[2] = {0, 0};
    long long charge[2] = {0, 0};
    int side = 0;
    for (const auto* terms : {&answer->reactants, &answer->products}) {
        for (const nuclear::Term& term : *terms) {
            FUZZ_CHECK(!term.unknown);
            mass[side] += static_cast<long long>(term.count) * term.a;
            charge[side] += static_cast<long long>(term.count) * term.z;
        }
        ++side;
    }
    FUZZ_CHECK(mass[0] == mass[1]);
    FUZZ_CHECK(charge[0] == charge[1]);
    FUZZ_CHECK(!answer->equation.isEmpty());
    return 0;
}
