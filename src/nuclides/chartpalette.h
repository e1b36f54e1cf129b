#pragma once

#include "core/nuclides/nuclides.h"

#include <QColor>
#include <QString>

// The colours of the chart of the nuclides, one per class of main decay
// mode. The palette is Okabe and Ito's, which readers with any of the common
// colour vision deficiencies can tell apart; stable nuclides are black, as on
// printed charts.
namespace nucleus {

using nuclides::ChartClass;
inline constexpr int kChartClasses = int(ChartClass::Unknown) + 1;

QColor decayColour(ChartClass decay);
// The legend's words for the class ("β− decay").
QString decayClassName(ChartClass decay);
// Whether black text reads well on the class's colour (else white).
bool darkTextOn(ChartClass decay);

} // namespace nucleus
