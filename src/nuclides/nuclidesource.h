#pragma once

#include "nuclides/nuclidechart.h"

#include <QString>

#include <optional>
#include <vector>

// What the nucleus windows show, read from the core's nuclide table and put
// into the words and numbers of a row, a cell or a step. The one place the
// windows meet the table; everything here is computed by the core.
namespace nucleus {

struct IsotopeRow {
    int massNumber = 0;
    QString nuclide;        // "C-14", "Tc-99m"
    double atomicMass = 0;  // u; 0 when the table has none
    QString atomicMassText; // "14.003241989"
    double abundance = -1;  // percent; below 0 when not found in nature
    QString abundanceText;  // "98.93(8) %", empty when none
    double halfLife = 0;    // seconds; +inf for stable, NaN when unknown, for sorting
    QString halfLifeText;   // "5,700 years", "stable"
    QString modesText;      // "β− 100 %"
    QString spinText;       // "0+"
};

// The element's nuclides (ground states and isomers) by mass number.
std::vector<IsotopeRow> isotopeRows(int atomicNumber);

// The relative atomic mass worked from the stable isotopes' abundances,
// against the standard atomic weight.
struct AbundanceMean {
    bool possible = false;  // the element has isotopes with an abundance
    double mean = 0;        // Σ abundance·mass / Σ abundance
    int isotopes = 0;       // how many entered the sum
    QString standardText;   // the standard atomic weight as the table gives it
    double standard = 0;
};
AbundanceMean abundanceMean(int atomicNumber);

// Every ground state of the table as a cell of the chart.
std::vector<ChartCell> chartCells();

// The protons and neutrons of the nuclide a text names ("C-14", "14C",
// "carbon-14"); none when it names no nuclide of the table.
struct Place {
    int protons = 0;
    int neutrons = 0;
};
std::optional<Place> locate(const QString& text);

// A nuclide's details, several lines, for the chart's panel.
QString detailsText(int protons, int neutrons);

// One step of a decay chain: the nuclide, how it decays and how fast.
struct ChainStep {
    QString nuclide;      // "U-238"
    QString modeText;     // "α", "β−", "stable" at the stable end
    QString halfLifeText; // "4.468 × 10⁹ years"
    QString branchText;   // "100 %", or the share of the branch followed
};
struct Chain {
    std::vector<ChainStep> steps;
    QString error; // the nuclide could not be read or found
};
// From the nuclide (as typed: "U-238", "238U", "uranium-238") to its stable end,
// following the main branch.
Chain decayChain(const QString& nuclide);
Chain decayChain(int protons, int neutrons);

// A nuclide's half-life in seconds, for the decay calculator.
struct HalfLife {
    std::optional<double> seconds; // absent: stable, unknown, or the text names no nuclide
    QString nuclide;               // as the table names it
    QString text;                  // "5,700 years"
    double molarMass = 0;          // g/mol, the nuclide's atomic mass
    QString error;
};
HalfLife halfLifeOf(const QString& nuclide);

} // namespace nucleus
