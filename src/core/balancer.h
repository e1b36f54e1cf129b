#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// Balancing a chemical equation: the smallest whole coefficients that conserve
// every element and the charge. Exact integer arithmetic throughout; a step
// that would overflow 64 bits is reported, never wrapped.
namespace balancer {

// One species as the equation names it: element counts and net charge.
struct Species {
    std::map<QString, std::int64_t> counts;
    std::int64_t charge = 0;
};

enum class Outcome {
    Balanced,     // coefficients hold the smallest whole solution, all positive
    Impossible,   // no balancing with every species taking part
    Ambiguous,    // several independent balancings: the equation mixes reactions
    Overflow,     // the numbers grew beyond 64 bits
};

struct Result {
    Outcome outcome = Outcome::Impossible;
    std::vector<std::int64_t> coefficients; // reactants, then products
};

Result balance(const std::vector<Species>& reactants, const std::vector<Species>& products);

} // namespace balancer
