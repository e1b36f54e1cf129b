#pragma once

#include "core/naming/naming.h"

#include <QString>

#include <optional>
#include <vector>

// Helpers over the molecular graph shared by the readers, the namer and the writers.
namespace naming::graph {

// School structures stay far below this; the InChI library takes fewer than 1024.
inline constexpr int kMaxAtoms = 256;

bool isElement(const QString& symbol);
// The valence an uncharged atom of the organic subset takes without brackets (C 4, N 3, O 2, halogens 1).
int defaultValence(const QString& element);
// The bonds (hydrogens included) an atom of the organic subset makes with its charge:
// the one valence rule of the readers and the namer (N+ 4, O- 1).
int valence(const Atom& atom);
bool isHalogen(const QString& element);
bool isMetal(const QString& element); // the cations of salts: alkali and alkaline-earth metals, and a few more

struct Neighbour {
    int atom;
    int order;
};

// Each atom's neighbours with the bond order to them.
std::vector<std::vector<Neighbour>> adjacency(const Molecule& molecule);

// The connected parts of the molecule, each as its atom indices in ascending order.
std::vector<std::vector<int>> components(const Molecule& molecule);

// The size of the smallest ring through the bond from a to b; 0 when the bond lies in no ring.
int smallestRingThrough(const std::vector<std::vector<Neighbour>>& adjacency, int a, int b);

// A bond no real compound has: a triple bond, or a double bond of a cumulated
// pair (an allene's), in a ring of fewer than eight atoms. Its index, or none.
std::optional<int> impossibleRingBond(const Molecule& molecule);

} // namespace naming::graph

namespace naming {
// The systematic name a retained name stands for ("acetone" → "propanone"), empty when none.
QString systematicForRetained(const QString& retained);
}
