#pragma once

#include "tables.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// Solutions as students write them — "0.1 M CH3COOH + 0.1 M CH3COONa" —
// read into what the charge balance needs: proton systems (an acid and every
// form it takes as it gives its protons) and the spectator ions beside them.
namespace equilibria {

// The largest concentration read, in mol/L: no solution in water comes near it.
inline constexpr double kMaxConcentration = 100.0;

// What one typed substance is.
enum class Role {
    StrongAcid,   // HCl, HNO3, H2SO4 (its first proton)
    StrongBase,   // NaOH, Ba(OH)2
    WeakAcid,     // a form of a table acid that still has a proton to give: CH3COOH, NaH2PO4
    WeakBase,     // a table base: NH3
    ConjugateBase // a form of a table acid with no proton left: CH3COONa, Na3PO4
};

struct ProtonSystem {
    QStringList forms;          // most protonated first: "H3PO4", "H2PO4^-", "HPO4^2-", "PO4^3-"
    std::vector<double> ka;     // one per step: forms.size() - 1
    double total = 0;           // mol/L of all forms together
};

struct Ion {
    QString formula; // "Na^+", "Cl^-"
    double concentration = 0;
};

// One typed substance: what it is, and where its forms stand.
struct Ingredient {
    QString typed;        // "CH3COONa"
    Role role = Role::WeakAcid;
    double concentration = 0;
    int system = -1;      // index into Solution::systems, or -1 (a strong acid or base)
    int form = 0;         // which form of that system was added
    int protons = 1;      // a strong acid's or base's protons or hydroxides per formula
};

struct Solution {
    std::vector<Ingredient> ingredients;
    std::vector<ProtonSystem> systems;
    std::vector<Ion> spectators;
};

struct Refusal {
    enum class Reason { Unreadable, NotInData, OutOfRange };
    Reason reason = Reason::Unreadable;
    QString message;   // in the user's language
    int position = 0;  // where in the text (UTF-16 units)
    QString species;   // the substance not in the data, for NotInData
};

// "0.1 M CH3COOH", "0.10 mol/L NH3 + 0.05 M NH4Cl", "25 mM HCl". Every
// concentration must be a finite number above 0 and at most kMaxConcentration.
std::variant<Solution, Refusal> readSolution(const QString& text);

// One substance at a concentration (mol/L), as readSolution reads each part.
std::variant<Solution, Refusal> solutionOf(const QString& formula, double concentration);

// Two solutions mixed: the volumes (any one unit) scale each one's concentrations.
Solution mixed(const Solution& first, double firstVolume, const Solution& second, double secondVolume);

} // namespace equilibria
