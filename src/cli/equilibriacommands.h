#pragma once

#include "cli/answers.h"

// `vorelle ph`, `vorelle titrate`, `vorelle solubility` and `vorelle cell`:
// the equilibria of core/equilibria, as text and as JSON.
namespace cli {

// "0.1 M CH3COOH + 0.1 M CH3COONa": the exact pH, every species, the shortcut.
Reply pHOf(const QString& solution);
// "25 mL 0.1 M CH3COOH --with 0.1 M NaOH": equivalence points, half-equivalence, indicators.
Reply titration(const QString& query);
// "AgCl PbI2 --in 0.1 M NaCl": molar solubility (mol/L and g/L) and Ksp.
Reply solubilityOf(const QString& query);
// "Zn|Zn2+||Cu2+|Cu": E°, the positive electrode, the equation, ΔrG°.
Reply cellOf(const QString& cell);

} // namespace cli
