#pragma once

#include "solution.h"

#include <QString>
#include <QStringList>

#include <vector>

// The pH of a solution solved from its mass and charge balances, and beside
// it the classroom shortcut with its working and whether it holds.
namespace equilibria {

struct Equilibrium {
    double pH = 7, pOH = 7;
    double hydronium = 1e-7, hydroxide = 1e-7; // mol/L
    std::vector<Ion> species;                  // every form of every system and every spectator ion, mol/L
};

// The charges of the solution at [H3O+] = h, positive minus negative (mol/L):
// zero at equilibrium, and rising with h.
double chargeBalance(const Solution& solution, double hydronium);

// The [H3O+] at which the charge balance is zero, found by bisection on
// log10 [H3O+] between 10^-18 and 10^4 mol/L (the balance rises
// monotonically with [H3O+], so the bracket always holds the one root).
Equilibrium solve(const Solution& solution);

struct Approximation {
    enum class Kind {
        None,       // a mixture with no classroom shortcut
        StrongAcid, // [H3O+] = c
        StrongBase, // [OH−] = c
        WeakAcid,   // [H3O+] = √(Ka·c)
        WeakBase,   // [OH−] = √(Kb·c)
        Buffer,     // pH = pKa + log(c(base)/c(acid))
    };
    Kind kind = Kind::None;
    double pH = 0;
    bool holds = false;      // [H3O+] within 5 % of the exact one
    double errorPercent = 0; // of [H3O+] against the exact one
    QStringList working;     // the lines of the working, in the user's language
};

Approximation classroom(const Solution& solution, const Equilibrium& exact);

} // namespace equilibria
