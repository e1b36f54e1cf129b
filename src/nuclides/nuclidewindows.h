#pragma once

#include "common/services.h"

class QWidget;

// The windows of the nucleus, each built on first use by the window model.
namespace nucleus {

inline constexpr const char* kIsotopesKind = "Isotopes";
inline constexpr const char* kChartKind = "NuclideChart";
inline constexpr const char* kDecayKind = "Decay";

// An element's nuclides in a table, with the relative atomic mass worked
// from the abundances.
QWidget* createIsotopesWindow();
// The chart of the nuclides with its legend, a nuclide's details and decay chain.
QWidget* createChartWindow();
// The decay calculator and the decay chain of a nuclide.
QWidget* createDecayWindow(services::Dialogs& dialogs);

} // namespace nucleus
