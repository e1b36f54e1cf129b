#pragma once

#include "ph.h"
#include "solution.h"

#include <vector>

// A titration curve computed exactly: at every added volume the two solutions
// mixed and solved from their charge balance, as ph.h solves one solution.
namespace equilibria {

struct CurvePoint {
    double volume = 0; // titrant added, mL
    double pH = 7;
};

struct EquivalencePoint {
    double volume = 0; // mL
    double pH = 7;
    double steepLow = 0, steepHigh = 0;  // the pH from 2 % before to 2 % after it: the steep part
    std::vector<const Indicator*> indicators; // whose whole colour range lies in the steep part
};

struct Titration {
    std::vector<CurvePoint> curve;
    std::vector<EquivalencePoint> equivalence;
    bool hasHalfEquivalence = false;  // for a weak acid or base analyte
    double halfEquivalenceVolume = 0, halfEquivalencePH = 0;
    double bufferFrom = 0, bufferTo = 0; // mL where the pH lies within 1 of the half-equivalence pH
};

// The analyte's volume (mL) of `analyte`, titrated with `titrant` up to twice
// the last equivalence volume (or `maxVolume` mL if given, > 0), in `points`
// points (at least 2). The equivalence points are those of the analyte's
// first substance: one per proton it gives (or takes), from the titrant's
// first substance.
Titration titrate(const Solution& analyte, double analyteVolume, const Solution& titrant, int points = 201, double maxVolume = 0);

} // namespace equilibria
