#pragma once

#include "core/referencedb.h"

#include <QString>

#include <variant>

// The program's questions to its reference files: an element's atomic mass,
// a compound's name from its formula and its formula from a name.
namespace lookups {

// Tables and columns of the shipped files (tools/makedb writes them).
inline constexpr const char* kElementTable = "tblPeriodic";
inline constexpr const char* kSymbolColumn = "Symbol";
inline constexpr const char* kMassColumn = "Atomic_Mass";
inline constexpr const char* kCompoundTable = "Table1";
inline constexpr const char* kFormulaColumn = "Compound";
inline constexpr const char* kNameColumn = "Compoundname";
inline constexpr const char* kHillColumn = "Hill"; // the formula in Hill order, computed when the file is built

// The atomic mass of the first element whose symbol equals the text (letter
// case aside): a double, no match, or a failure. A stored value that is empty
// or not a number is a failure.
using MassAnswer = std::variant<double, refdb::NoMatch, refdb::Failure>;
MassAnswer atomicMass(const refdb::ReferenceDb& db, const QString& symbol);

// The name of the compound with this formula. A text stored letter for letter
// wins; otherwise a valid formula (symbols correctly capitalised) is matched by
// its element counts, so "Cl2Co", "C2H5OH" and "Ca(OH)2" find their compounds
// whatever form they are stored in; a text that is no formula ("nacl") is
// compared without regard to letter case.
refdb::Answer nameOfFormula(const refdb::ReferenceDb& db, const QString& text);

// The formula of the compound with this name, letter case aside.
refdb::Answer formulaOfName(const refdb::ReferenceDb& db, const QString& text);

// What a compound search answers when the file holds no such compound.
inline constexpr const char* kNoMatchText = "Sorry, no matches found.";

// The sentence for a compound search that could not read its file (the path).
QString searchFailureText(const QString& file, const refdb::Failure& failure);

// Name suggestions while a name is typed: at most kSuggestionLimit compound
// names from compoundsymboldb.mdb that start with the typed text (letter case
// aside, every character literal), alphabetically. A text with fewer than
// kSuggestionMinimum characters other than blanks asks nothing and gets none.
inline constexpr int kSuggestionLimit = 10;
inline constexpr int kSuggestionMinimum = 2;
refdb::ListAnswer namesStartingWith(const refdb::ReferenceDb& db, const QString& typed);

} // namespace lookups
