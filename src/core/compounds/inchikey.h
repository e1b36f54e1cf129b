#pragma once

#include "core/formula/structuralformula.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// A molecule's identity as the compound files store it: its standard
// InChIKey, from the IUPAC InChI library, which is opened on first use.
namespace structure {

// One stereo element of a molecule as the InChI library takes it without
// coordinates (inchi_api.h, "0D parities"). A double bond X-A=B-Y:
// neighbours {X, A, B, Y}, even when X and Y lie on opposite sides (E for
// plain substituents). A tetrahedral centre C: neighbours {W, X, Y, Z}
// (C itself standing for its hydrogen), even when X, Y, Z turn clockwise
// seen from W.
struct StereoParity {
    std::array<int, 4> neighbours{};
    int centre = -1; // the tetrahedral atom; -1 for a double bond
    bool even = false;
};

// The standard InChIKey of a molecule, or nothing when the library refuses
// it; with the stereo given, the key's stereo layer says it.
std::optional<QString> inchiKey(const Molecule& molecule, const std::vector<StereoParity>& stereo = {});

// Shorthand: the InChIKey of the structure a text describes, if it describes one.
std::optional<QString> inchiKeyOf(QStringView text);

} // namespace structure
