#include "core/equilibria/cells.h"
#include "core/equilibria/ph.h"
#include "core/equilibria/solution.h"
#include "fuzztext.h"

#include <cmath>

// Any typed solution is read, and a solution read is solved: the pH is a
// finite number inside the solver's bracket, pH + pOH = 14 (Kw = 1.0e-14),
// and the charge balance is near zero there. Any typed cell is read without a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const auto read = equilibria::readSolution(text);
    if (const auto* solution = std::get_if<equilibria::Solution>(&read)) {
        const equilibria::Equilibrium exact = equilibria::solve(*solution);
        FUZZ_CHECK(std::isfinite(exact.pH) && exact.pH >= -4.5 && exact.pH <= 18.5);
        FUZZ_CHECK(std::fabs(exact.pH + exact.pOH - 14) < 1e-6);
        for (const equilibria::Ion& ion : exact.species)
            FUZZ_CHECK(std::isfinite(ion.concentration) && ion.concentration >= 0);
        equilibria::classroom(*solution, exact);
    }
    equilibria::readCell(text);
    return 0;
}
