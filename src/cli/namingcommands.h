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

// Where the replies above write the drawing of the first structure answered
// (the values of --svg and --png; empty: none). A refusal when a value cannot
// be a file: "-", since standard output carries the answer.
QString setDrawingFiles(const QString& svg, const QString& png);

} // namespace cli
