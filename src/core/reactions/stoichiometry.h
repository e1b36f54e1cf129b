#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

// From a balanced equation to amounts: an amount of one or more species, in
// the unit the student has it, becomes moles; the coefficients give the mole
// ratio; the smallest ratio of amount to coefficient among the reactants names
// the limiting reagent; every other amount follows from it. Pure arithmetic
// in double precision; the coefficients come exact from the balancer.
namespace stoichiometry {

inline constexpr double kAvogadro = 6.02214076e23;   // particles per mole (exact since 2019)
inline constexpr double kLitresAtStp = 22.711;       // L/mol of an ideal gas at 0 °C and 100 kPa (IUPAC STP)
inline constexpr double kLitresAtOneAtm = 22.414;    // L/mol at 0 °C and 1 atm, the older textbook value
inline constexpr int kMinimumFigures = 3;            // results never show fewer significant figures

enum class Unit { Grams, Moles, Particles, LitresStp, LitresOneAtm, SolutionMillilitres };
inline constexpr std::array<Unit, 6> kUnits = {Unit::Grams, Unit::Moles, Unit::Particles,
                                               Unit::LitresStp, Unit::LitresOneAtm, Unit::SolutionMillilitres};

// The unit as a choice list shows it ("L at STP"), in words with its
// convention ("litres of gas at STP, 0 °C and 100 kPa: 22.711 L/mol") and as
// it follows a number ("L").
QString unitName(Unit unit);
QString unitDescription(Unit unit);
QString unitSymbol(Unit unit);

// One species of the balanced equation.
struct Species {
    QString formula;      // as typed in the equation, "C8H18", "Ag^+"
    QString coefficient;  // exact, in decimal digits, as the balancer gives it
    double molarMass = 0; // g/mol; 0 when it has none (the electron) or it is unknown
    bool reactant = true;
};

// What the student entered for one species. `molarity` (mol/L) is read only
// for Unit::SolutionMillilitres; `figures` are the significant figures typed.
struct Amount {
    double value = 0;
    Unit unit = Unit::Grams;
    double molarity = 0;
    int figures = kMinimumFigures;
};

// The unit a species' amount is shown in, with the molarity that turns moles
// into millilitres of solution (0: not given).
struct Display {
    Unit unit = Unit::Grams;
    double molarity = 0;
};

// Why no amounts follow. `row` names the species (an index into the species).
struct Failure {
    enum class Kind {
        NothingGiven,   // no amount entered
        NotANumber,     // an amount or molarity box holds something other than a number
        Negative,       // an amount or molarity below zero
        NoMolarMass,    // grams asked of a species without a molar mass
        NoMolarity,     // millilitres of solution without a positive molarity
        TooLarge,       // a result beyond the range of a double
    };
    Kind kind = Kind::NothingGiven;
    std::size_t row = 0;
};

struct RowResult {
    double moles = 0;                // consumed (reactant) or formed (product) when the reaction runs to completion
    std::optional<double> givenMoles; // what was entered, in moles
    double leftMoles = 0;            // for a given reactant: what is left when the limiting one is used up
};

struct Result {
    std::vector<RowResult> rows;         // one per species, in the equation's order
    std::optional<std::size_t> limiting; // the limiting reactant, when reactant amounts were given
    double extent = 0;                   // moles of reaction: every row's moles are coefficient × extent
    int figures = kMinimumFigures;       // significant figures of every result
};

using Outcome = std::variant<Result, Failure>;

// Moles from an amount of a species with this molar mass.
std::variant<double, Failure::Kind> toMoles(const Amount& amount, double molarMass);

// Moles in a unit, or nothing when the unit cannot hold them (grams without a
// molar mass, millilitres without a molarity, beyond a double).
std::optional<double> fromMoles(double moles, const Display& display, double molarMass);

// `amounts[i]` is what was entered for `species[i]`. With amounts of
// reactants, the reactant of the smallest amount ÷ coefficient limits the
// reaction and amounts of products are ignored; with amounts of products
// alone, the reaction runs as far as the largest of them asks, and the
// reactant rows are what it needs.
Outcome compute(const std::vector<Species>& species, const std::vector<std::optional<Amount>>& amounts);

// Significant figures of the results: those of the least precise amount
// entered, never fewer than kMinimumFigures.
int resultFigures(const std::vector<std::optional<Amount>>& amounts);

// The row's answer in words: "limiting: 10.0 g (0.0875 mol) used up",
// "35.0 g (1.09 mol) used, 15.0 g (0.469 mol) left over", "theoretical yield
// 30.8 g (0.700 mol)".
QString rowText(const Result& result, const std::vector<Species>& species, std::size_t row, const Display& display);

// Actual ÷ theoretical × 100, or nothing for a theoretical yield of zero.
std::optional<double> percentYield(double actualMoles, double theoreticalMoles);

// The steps a teacher expects, as plain text: each amount entered to moles,
// the limiting reagent from moles ÷ coefficient, each other species by the
// mole ratio, and back to the unit shown.
QString working(const Result& result, const std::vector<Species>& species, const std::vector<std::optional<Amount>>& amounts,
                const std::vector<Display>& displays);

// The sentence for a failure, naming the species.
QString describe(const Failure& failure, const std::vector<Species>& species);

// Sentences for the percent yield: an actual yield that is no number, and a
// product whose theoretical yield is zero.
QString actualYieldNotANumber();
QString noPercentYield(const QString& formula);

// Said beside the answers when amounts of products were typed as well as of
// reactants: the reactants decide.
QString productAmountsIgnored();

// The rule the results follow, for the window's help line.
QString figuresRule();

} // namespace stoichiometry
