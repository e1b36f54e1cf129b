#pragma once

#include "common/services.h"

class QWidget;

namespace lookup {

enum class CompoundSearchKind {
    NameFromFormula, // Compound: a formula typed, its name shown (compoundnamedb.mdb)
    FormulaFromName, // Compound2: a name typed, its formula shown (compoundsymboldb.mdb)
};

QWidget* createCompoundSearch(CompoundSearchKind kind, services::Dialogs& dialogs);

} // namespace lookup
