#pragma once

#include "core/formula/structuralformula.h"

#include <QString>
#include <QStringView>

#include <optional>

// A molecule's identity as the compound files store it: its standard
// InChIKey, from the IUPAC InChI library, which is opened on first use.
namespace structure {

// The standard InChIKey of a molecule, or nothing when the library refuses it.
std::optional<QString> inchiKey(const Molecule& molecule);

// Shorthand: the InChIKey of the structure a text describes, if it describes one.
std::optional<QString> inchiKeyOf(QStringView text);

} // namespace structure
