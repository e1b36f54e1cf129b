#pragma once

#include "cli/answers.h"

#include <QStringList>

// The naming commands: "vorelle iupac STRUCTURE..." names each structure (a
// condensed formula, a SMILES string or a name) by the rules, with the steps;
// "vorelle structure NAME" reads a name back into its structure. Both give
// the formulas, the molar mass and the InChIKey, and with "--svg FILE" or
// "--png FILE" write the skeletal drawing of the first structure answered.
namespace cli {

Reply iupacOf(const QString& structure, const refdb::ReferenceDb& db);
Reply structureOf(const QString& name, const refdb::ReferenceDb& db);

// Takes "--svg FILE" and "--png FILE" out of the arguments of an iupac or
// structure command (where the drawing goes, for the replies above to write)
// and returns the rest; the arguments of any other command stay as they are.
QStringList takeDrawingOptions(const QStringList& arguments);

} // namespace cli
