#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

// Balancing a chemical equation: the smallest whole coefficients that conserve
// every element and the charge. The arithmetic is exact and unbounded (GMP
// integers and fractions), so every equation that has a balancing gets it.
namespace balancer {

// One species as the equation names it: element counts and net charge.
struct Species {
    std::map<QString, std::int64_t> counts;
    std::int64_t charge = 0;
};

// A coefficient with more digits than this cannot be read off the result box.
inline constexpr int kMaxDigits = 60;

enum class Outcome {
    Balanced,     // coefficients hold the smallest whole solution, all positive
    Impossible,   // no balancing in which every species takes part (all coefficients positive)
    Ambiguous,    // two independent balancings with all coefficients positive: the equation mixes reactions
    Overflow,     // the one balancing has a coefficient longer than kMaxDigits digits
};

struct Result {
    Outcome outcome = Outcome::Impossible;
    QStringList coefficients; // for Balanced: reactants, then products, in decimal digits
};

Result balance(const std::vector<Species>& reactants, const std::vector<Species>& products);

} // namespace balancer
