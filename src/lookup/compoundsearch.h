#pragma once

#include "common/services.h"

#include <QString>

class QWidget;

namespace lookup {

enum class CompoundSearchKind {
    NameFromFormula, // Compound: a formula typed, its name shown (compoundnamedb.mdb)
    FormulaFromName, // Compound2: a name typed, its formula shown (compoundsymboldb.mdb)
};

// One of the two compound search windows. `dataFolder` holds the compound
// files; empty means the program folder.
QWidget* createCompoundSearch(CompoundSearchKind kind, services::Dialogs& dialogs, const QString& dataFolder = {});

} // namespace lookup
