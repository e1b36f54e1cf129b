#pragma once

#include "core/naming/naming.h"

#include <optional>
#include <vector>

// What the SMILES reader checks once a text has been read: a structure can
// be written correctly and still be no molecule. Each check names the atom
// where the structure stops making sense, so the reader can say where in the
// text that atom stands.
namespace naming::smiles {

struct Fault {
    int atom;
    QString message; // translated, context "naming"
};

// Bonds as written: order 0 for an aromatic bond not yet given its double
// bonds. "c" and "cc" are no benzene rings: an aromatic atom needs two ring
// bonds to aromatic atoms.
std::optional<Fault> aromaticOutsideRing(const std::vector<Atom>& atoms, const std::vector<Bond>& bonds);

// Bonds with their orders decided; atoms with hydrogens -1 where they are
// implicit. More bonds than an atom's valence ("C(C)(C)(C)(C)C"); cumulated
// double bonds or a triple bond in a ring of fewer than eight atoms
// ("C1=C=C=CCC1" is not benzene).
std::optional<Fault> impossibleBonding(const std::vector<Atom>& atoms, const std::vector<Bond>& bonds);

} // namespace naming::smiles
