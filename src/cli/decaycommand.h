#pragma once

#include "cli/answers.h"

namespace cli {

// `vorelle decay NUCLIDE --time T`: the fraction of the nuclide left after
// the time (a number and a unit: s, min, h, d, y) and the activity of one
// mole of it, at the start and then. The query is the command's words
// joined: "C-14 --time 11400y" (also "--time=11400y").
Reply decayOf(const QString& query);

} // namespace cli
