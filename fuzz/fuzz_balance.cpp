#include "core/reactions/balancer.h"
#include "core/reactions/equation.h"
#include "fuzztext.h"

#include <gmpxx.h>

#include <cstdio>
#include <cstdlib>
#include <map>

// End to end: any text is read and balanced; every balanced chemical answer conserves
// each element and the charge exactly, with positive coefficients no longer
// than the balancer shows and no common divisor, and the written equation
// carries those coefficients.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const equation::Answer answer = equation::balance(text);
    // A text taken as a nuclear equation is answered by the nuclear rules,
    // whose own target (fuzz_nuclear) checks them.
    if (answer.nuclear)
        return 0;
    const auto parsed = equation::parse(text);
    const auto* read = std::get_if<equation::Equation>(&parsed);
    FUZZ_CHECK((answer.status == equation::Answer::Status::NotAnEquation) == (read == nullptr));
    if (!read)
        return 0;

    std::vector<balancer::Species> reactants, products;
    for (const auto* side : {&read->reactants, &read->products}) {
        for (const equation::Species& species : *side) {
            balancer::Species weighed;
            for (auto it = species.counts.cbegin(); it != species.counts.cend(); ++it)
                weighed.counts[it.key()] = it.value();
            weighed.charge = species.charge;
            (side == &read->reactants ? reactants : products).push_back(weighed);
        }
    }
    const balancer::Result result = balancer::balance(reactants, products);
    if (result.outcome != balancer::Outcome::Balanced) {
        FUZZ_CHECK(answer.status != equation::Answer::Status::Balanced && result.coefficients.isEmpty());
        return 0;
    }
    FUZZ_CHECK(answer.status == equation::Answer::Status::Balanced);
    FUZZ_CHECK(answer.balanced == equation::format(*read, result.coefficients));
    FUZZ_CHECK(std::size_t(result.coefficients.size()) == reactants.size() + products.size());

    std::map<QString, mpz_class> net;
    mpz_class charge = 0, divisor = 0;
    for (std::size_t i = 0; i < reactants.size() + products.size(); ++i) {
        const QString& digits = result.coefficients[qsizetype(i)];
        FUZZ_CHECK(!digits.isEmpty() && digits.size() <= balancer::kMaxDigits);
        const mpz_class coefficient(digits.toStdString());
        FUZZ_CHECK(coefficient > 0);
        mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), coefficient.get_mpz_t());
        const bool reactant = i < reactants.size();
        const balancer::Species& s = reactant ? reactants[i] : products[i - reactants.size()];
        const mpz_class sign = reactant ? 1 : -1;
        for (const auto& [element, count] : s.counts)
            net[element] += sign * coefficient * mpz_class(static_cast<long>(count));
        charge += sign * coefficient * mpz_class(static_cast<long>(s.charge));
    }
    for (const auto& [element, total] : net)
        FUZZ_CHECK(total == 0);
    FUZZ_CHECK(charge == 0);
    FUZZ_CHECK(divisor == 1);
    return 0;
}
