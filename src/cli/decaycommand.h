#pragma once

#include "cli/answers.h"

namespace cli {

// `vorelle decay NUCLIDE --time T`: the fraction of the nuclide left after
// the time (a number and a unit: s, min, h, d, y) and the activity of one
// mole of it, at the start and then. `nuclide` is the command's words
// joined, `time` the value of --time (empty when not given), read by
// timetext::read in the user's locale.
Reply decayOf(const QString& nuclide, const QString& time);

// True when `next` is the unit of a bare number given to --time ("--time 5.27 y").
bool isTimeUnitAfter(const QString& value, const QString& next);

} // namespace cli
