#pragma once

#include "cli/answers.h"

namespace cli {

// `vorelle isotopes SYMBOL`: every nuclide of an element (ground states and
// isomers) with its mass number, atomic mass, natural abundance, half-life
// and decay modes, and the relative atomic mass its abundances give.
Reply isotopes(const QString& query);

} // namespace cli
