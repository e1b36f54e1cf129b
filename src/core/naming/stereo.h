#pragma once

#include "core/naming/naming.h"

#include <QString>

#include <optional>
#include <vector>

// E/Z and R/S descriptors from the arrangement a SMILES string states, by
// the CIP priorities (atomic numbers sphere by sphere, multiple bonds
// counted with duplicate atoms).
namespace naming::stereo {

struct Descriptor {
    int locant = 0;  // on the parent chain or ring
    QString label;   // "E", "Z", "R", "S"
};

struct Found {
    std::vector<Descriptor> descriptors;
    int unplaced = 0;     // stated, but off the parent (in a substituent): not cited
    int undetermined = 0; // stated, but the priorities tie or the centre is not stereogenic
};

Found describe(const Molecule& molecule, const std::vector<int>& locants);

// "(2E)-", "(E)-", "(2S,3E)-": the locant is left out for the one double bond of a molecule.
QString prefixFor(const std::vector<Descriptor>& descriptors, bool onlyDoubleBond);

// A descriptor read from a name: "(2R)", "(E)", "cis-". Locant 0 when the
// name gives none (the molecule's only double bond or stereocentre is meant).
struct Stated {
    int locant = 0;
    QChar label; // 'E', 'Z', 'R', 'S', or 'c' / 't' for cis / trans on a chain
};

// Puts the stated arrangement into the molecule (bond marks, chirality), the
// locants being the name's own numbering per atom. Returns the descriptor
// that names no double bond or stereocentre of the structure; nothing on success.
std::optional<Stated> impose(Molecule& molecule, const std::vector<int>& locants, const std::vector<Stated>& stated);

} // namespace naming::stereo
