#include "core/reactions/stoichiometry.h"
#include "fuzztext.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Any amounts, in any units, for a six-species equation: either a failure
// with a sentence, or rows whose texts never show "nan" or "inf", a limiting
// reagent among the reactants, and nothing left over beyond what was given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool fullStop = (QLocale::setDefault(QLocale::c()), true);
    (void)fullStop;
    const std::vector<stoichiometry::Species> species = {
        {"KMnO4", "2", 158.032, true}, {"HCl", "16", 36.458, true}, {"KCl", "2", 74.548, false},
        {"MnCl2", "2", 125.838, false}, {"H2O", "8", 18.015, false}, {"e^-", "5", 0.0, false}};
    // Each species takes 1 byte (given? unit) and 8 bytes of value and 8 of molarity.
    constexpr std::size_t kPerSpecies = 17;
    std::vector<std::optional<stoichiometry::Amount>> amounts(species.size());
    std::vector<stoichiometry::Display> displays(species.size());
    for (std::size_t i = 0; i < species.size() && (i + 1) * kPerSpecies <= size; ++i) {
        const std::uint8_t* p = data + i * kPerSpecies;
        const auto unit = stoichiometry::kUnits[std::size_t(p[0] & 0x7) % stoichiometry::kUnits.size()];
        double value = 0;
        double molarity = 0;
        std::memcpy(&value, p + 1, sizeof value);
        std::memcpy(&molarity, p + 9, sizeof molarity);
        displays[i] = {unit, molarity};
        if (p[0] & 0x80)
            amounts[i] = stoichiometry::Amount{value, unit, molarity, 1 + (p[0] >> 3 & 0xF)};
    }
    const stoichiometry::Outcome outcome = stoichiometry::compute(species, amounts);
    if (const auto* failure = std::get_if<stoichiometry::Failure>(&outcome)) {
        FUZZ_CHECK(!stoichiometry::describe(*failure, species).isEmpty());
        return 0;
    }
    const auto& result = std::get<stoichiometry::Result>(outcome);
    if (result.limiting)
        FUZZ_CHECK(species[*result.limiting].reactant);
    for (std::size_t i = 0; i < species.size(); ++i) {
        FUZZ_CHECK(result.rows[i].moles >= 0 && std::isfinite(result.rows[i].moles));
        if (result.rows[i].givenMoles && species[i].reactant && result.limiting)
            FUZZ_CHECK(result.rows[i].leftMoles <= *result.rows[i].givenMoles);
        const QString text = stoichiometry::rowText(result, species, i, displays[i]).toLower();
        FUZZ_CHECK(!text.contains(QLatin1String("nan")) && !text.contains(QLatin1String("inf")));
    }
    const QString working = stoichiometry::working(result, species, amounts, displays).toLower();
    FUZZ_CHECK(!working.contains(QLatin1String("nan")) && !working.contains(QLatin1String("inf")));
    return 0;
}
