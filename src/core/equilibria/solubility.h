#pragma once

#include "tables.h"

#include <QString>

#include <variant>

// Sparingly soluble salts: Ksp and the molar solubility either way, the common
// ion, and whether mixing two solutions makes a precipitate.
namespace equilibria {

// The salt of the solubility table with this formula ("AgCl", "CaSO4·2H2O" or
// "CaSO4"), or nullptr.
const SparinglySoluble* findSalt(const QString& formula);

// The moles of salt (per litre) that dissolve in a solution that holds the
// salt's cation and anion at these concentrations already (mol/L): the root of
// (a·s + c₊)^a (b·s + c₋)^b = Ksp, by bisection on log s.
double molarSolubility(const SparinglySoluble& salt, double cationPresent = 0, double anionPresent = 0);

// Ksp from a molar solubility in pure water: (a·s)^a (b·s)^b.
double kspFromSolubility(const SparinglySoluble& salt, double solubility);

struct Precipitation {
    double ionProduct = 0; // Q = [cation]^a [anion]^b after mixing
    bool forms = false;    // Q > Ksp
    double amount = 0;     // mol/L of salt that comes out until Q = Ksp
};

// The salt's cation and anion at these concentrations (after mixing, mol/L).
Precipitation precipitation(const SparinglySoluble& salt, double cation, double anion);

} // namespace equilibria
