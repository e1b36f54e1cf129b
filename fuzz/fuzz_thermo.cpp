#include "core/thermo/energetics.h"
#include "fuzztext.h"

#include <cmath>

// Equations with state symbols, at 298.15 K and at 500 K: no crash, and every
// total given is the sum of its rows (products minus reactants) — never a
// total with a species the table lacks.
namespace {

void checkTotals(const thermo::Energetics& answer)
{
    if (!answer.missing.isEmpty()) {
        FUZZ_CHECK(!answer.deltaH && !answer.deltaS && !answer.deltaG);
        return;
    }
    double enthalpy = 0;
    bool every = true;
    for (const thermo::Row& row : answer.rows) {
        FUZZ_CHECK(row.entry != nullptr);
        FUZZ_CHECK(std::isfinite(row.nu) && row.nu > 0);
        if (!row.entry->enthalpy) {
            every = false;
            continue;
        }
        enthalpy += (row.product ? 1 : -1) * row.nu * *row.entry->enthalpy;
    }
    if (answer.deltaH && every)
        FUZZ_CHECK(std::fabs(*answer.deltaH - enthalpy) <= 1e-6 * std::max(1.0, std::fabs(enthalpy)));
    if (answer.deltaG)
        FUZZ_CHECK(std::isfinite(*answer.deltaG));
    if (answer.k)
        FUZZ_CHECK(std::isfinite(*answer.k) && *answer.k >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    for (const double temperature : {thermo::kStandardTemperature, 500.0}) {
        const auto result = thermo::answer(text, temperature);
        if (const auto* answer = std::get_if<thermo::Energetics>(&result))
            checkTotals(*answer);
    }
    // A temperature read from any text is a number; one outside (0, 10 000 K]
    // is refused by the answer, never used.
    const auto temperature = thermo::parseTemperature(text);
    if (const auto* kelvin = std::get_if<double>(&temperature)) {
        FUZZ_CHECK(!std::isnan(*kelvin));
        const auto result = thermo::answer(u"2H2(g) + O2(g) -> 2H2O(l)", *kelvin);
        const bool usable = std::isfinite(*kelvin) && *kelvin > 0 && *kelvin <= thermo::kMaxTemperature;
        FUZZ_CHECK(std::holds_alternative<thermo::Energetics>(result) == usable);
    }
    return 0;
}
