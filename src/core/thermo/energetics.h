#pragma once

#include "core/thermo/thermodata.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

// The energetics of a chemical equation from standard formation data:
// ΔrH°, ΔrS° and ΔrG° at 298.15 K as Σν(products) − Σν(reactants), ΔrG at
// another temperature, the equilibrium constant, and whether the reaction
// goes. Species keep the state typed after them ("H2O(l)"); where none is
// typed they take the state the table holds them in at 298 K
// (Table::usualState). A species the table lacks is named, and no total that
// needs it is given.
namespace thermo {

inline constexpr double kStandardTemperature = 298.15;    // K
inline constexpr double kGasConstant = 8.314462618;       // J/(mol·K), CODATA 2018
inline constexpr double kMaxTemperature = 10000;          // K: beyond it the data say nothing

// One row of the working.
struct Row {
    bool product = false;
    QString coefficient;      // the balanced coefficient, decimal digits
    double nu = 0;            // the same as a number
    QString species;          // as typed, without its state: "H2O"
    State state = State::Solid;
    bool stateTyped = false;  // typed in the equation (or chosen), not taken from the table
    bool stateKnown = true;   // false: none typed and the table does not hold the species
    const Entry* entry = nullptr; // nullptr: the table does not hold the species in this state
};

struct Energetics {
    QString balanced;                 // the balanced equation with every state written
    std::vector<Row> rows;            // reactants, then products
    double temperature = kStandardTemperature; // K
    // Totals, none when a species lacks the figure.
    std::optional<double> deltaH;     // kJ/mol
    std::optional<double> deltaS;     // J/(mol·K)
    std::optional<double> deltaG298;  // kJ/mol, Σν·ΔfG° (or ΔH° − 298.15·ΔS° when a ΔfG° is missing)
    std::optional<double> deltaG;     // kJ/mol at `temperature`: ΔrG298 itself at 298.15 K, else ΔH° − T·ΔS°
    std::optional<double> lnK;        // −ΔrG/(RT)
    std::optional<double> k;          // exp(lnK); none when out of the range of a double (use log10K)
    std::optional<double> log10K;
    // The temperature where ΔH° − T·ΔS° changes sign, when there is one above 0 K.
    std::optional<double> signChange;
    QStringList missing;              // "CH3OCH3(g)" for each species the table lacks, in order
};

struct Refusal {
    enum class Kind { NotAnEquation, CannotBalance, Nuclear, BadTemperature, BadState };
    Kind kind = Kind::NotAnEquation;
    QString message;
};

// `states` may choose the state of each species (reactants, then products);
// a missing or empty item keeps the typed or usual state.
std::variant<Energetics, Refusal> answer(QStringView equation, double temperature = kStandardTemperature,
                                         const std::vector<std::optional<State>>& states = {});

// A temperature as typed: a number and K or °C ("500K", "25C", "25 °C",
// "298.15 K"); a number alone is kelvin. Read in one place, so that the
// program's number reader can be changed here.
std::variant<double, Refusal> parseTemperature(QStringView text);

// --- Texts for people (in the user's language and number format) -----------
QString stateName(State state);                       // "solid", "liquid", "gas", "aqueous"
QString kilojoules(double value);                     // "−890.6 kJ/mol"
QString joulesPerKelvin(double value);                // "−198.1 J/(mol·K)"
QString kelvin(double value);                         // "1123 K (850 °C)"
QString equilibriumConstant(const Energetics& answer); // "K = 6.1 × 10⁵", "log₁₀ K = 1234.5"
// The working row by row and the totals, the sentences on heat and
// feasibility, as the window and the command line show them.
QStringList workingLines(const Energetics& answer);
QStringList summaryLines(const Energetics& answer);

} // namespace thermo
