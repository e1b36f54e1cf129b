#pragma once

#include "cli/answers.h"

namespace cli {

// `vorelle thermo EQUATION [--temperature T]`: the balanced equation with its
// states, ΔrH°, ΔrS°, ΔrG at T (298.15 K unless given; a number with K or
// °C), K and the working, as the balancer window's energetics section shows
// them. The query is the command's words joined ("CaCO3 -> CaO + CO2
// --temperature 1200K"). A species the table lacks: status NotFound, named.
Reply thermoOf(const QString& query);

} // namespace cli
