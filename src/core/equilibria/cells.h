#pragma once

#include "solution.h"
#include "tables.h"

#include <QMap>
#include <QString>

#include <variant>

// Galvanic cells written as "Zn|Zn2+||Cu2+|Cu": the standard voltage, which
// way the cell runs, the overall equation, ΔrG° and the Nernst voltage.
namespace equilibria {

inline constexpr double kFaraday = 96485.33212;   // C/mol (CODATA 2018, exact)
inline constexpr double kGasConstant = 8.314462618; // J/(mol·K) (exact)
inline constexpr double kStandardTemperature = 298.15; // K

struct Cell {
    const HalfReaction* left = nullptr;  // the anode as written
    const HalfReaction* right = nullptr; // the cathode as written
    QString leftElectrode, rightElectrode; // the conductors at the ends: "Zn", "Cu", "Pt"
    double emf = 0;        // E°(right) − E°(left), volts
    int electrons = 1;     // n of the overall equation
    QString positive;      // the electrode at the higher potential
    bool runsAsWritten = true; // emf > 0: the left electrode is oxidised
    QString equation;      // the reaction that runs, electrons cancelled: "Zn + Cu^2+ -> Zn^2+ + Cu"
    double deltaG = 0;     // kJ/mol, −nFE° of the reaction as written
};

// Reads the cell; a Refusal names the half-cell not in the table or the place
// that cannot be read.
std::variant<Cell, Refusal> readCell(const QString& text);

// The voltage at these concentrations (mol/L, by species as the table writes
// them: "Zn^2+"); species not given stand at 1 mol/L; solids, water and
// gases count as 1.
double nernst(const Cell& cell, const QMap<QString, double>& concentrations);

// "Zn2+" → "Zn^2+", "Cl-" → "Cl^-", "H+" → "H3O^+"; other text unchanged.
QString tableSpecies(const QString& typed);

} // namespace equilibria
