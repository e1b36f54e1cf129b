// Room core/measures: relations of measured quantities in their units (gas law, solutions) → text (figures in the user's notation).
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <variant>
#include <vector>

// Relations among a few quantities where the student knows all but one: the
// ideal gas law P·V = n·R·T, the molarity of a solution c = m ÷ (M·V), and a
// dilution C1·V1 = C2·V2. Each quantity has units to choose from; the unknown
// one is worked out in the unit chosen for it. Pure arithmetic.
namespace relations {

inline constexpr double kGasConstant = 8.314462618; // L·kPa/(mol·K), the exact SI value
inline constexpr double kAbsoluteZeroCelsius = -273.15;

enum class Relation { IdealGas, Molarity, Dilution };

// A unit: a value in it times `scale`, plus `offset`, is the value in the
// relation's own unit (kPa, L, mol, K, g, mol/L).
struct Unit {
    const char* name;
    double scale = 1;
    double offset = 0;
};

struct Quantity {
    const char* symbol;   // "P", "V", "C1"
    const char* name;     // "pressure", "volume of the concentrated solution"
    std::vector<Unit> units;
    bool temperature = false; // may not go below absolute zero (0 K); other quantities may not go below 0
};

// The quantities of a relation, in the order the window shows them.
const std::vector<Quantity>& quantities(Relation relation);

// One quantity as entered: its value in the unit of index `unit`, or nothing when its box is empty.
struct Entry {
    std::optional<double> value;
    int unit = 0;
};

struct Solved {
    int quantity = 0; // which was unknown
    double value = 0; // in the unit chosen for it
};

struct Failure {
    enum class Kind {
        NotOneUnknown,     // every box filled, or more than one empty
        Negative,          // a quantity below zero
        BelowAbsoluteZero, // a temperature below 0 K
        DivisionByZero,    // the unknown would need a division by a quantity that is 0
        NoMolarMass,       // the molarity relation without a positive molar mass
        TooLarge,          // an entry or the result beyond the range of a double
    };
    Kind kind = Kind::NotOneUnknown;
    int quantity = -1; // the quantity at fault, when one is
};

using Outcome = std::variant<Solved, Failure>;

// `entries` follow quantities(relation). `molarMass` (g/mol) is read by the
// molarity relation only.
Outcome solve(Relation relation, std::span<const Entry> entries, double molarMass = 0);

// The sentence for a failure, naming the quantity.
QString describe(Relation relation, const Failure& failure);

// A box that holds no number: the sentence naming its quantity.
QString notANumber(Relation relation, int quantity);

// How the answer is rounded, for the window's help line.
QString figuresRule();

} // namespace relations
