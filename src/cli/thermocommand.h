#pragma once

#include "cli/answers.h"

#include <QString>

#include <optional>

namespace cli {

// `vorelle thermo EQUATION [--temperature T]`: the balanced equation with its
// states, ΔrH°, ΔrS°, ΔrG at T (298.15 K unless given; a number with K or
// °C), K and the working, as the balancer window's energetics section shows
// them. `equation` is the command's words joined ("CaCO3 -> CaO + CO2"),
// `temperature` the value of --temperature ("1200K", "25 °C") when given.
// A species the table lacks: status NotFound, named.
Reply thermoOf(const QString& equation, const std::optional<QString>& temperature);

// For the option reader: "--temperature 25 °C" goes on in the next word.
bool isTemperatureUnitAfter(const QString& value, const QString& next);

} // namespace cli
