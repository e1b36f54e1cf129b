// Room core/compounds: the reference files, compound lookups and InChI identity; it uses formula.
#pragma once

#include "core/compounds/referencedb.h"

#include <QString>

#include <optional>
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
inline constexpr const char* kSkeletonColumn = "Skeleton"; // the first block of the compound's InChIKey
inline constexpr const char* kInChIKeyColumn = "InChIKey"; // the source's standard InChIKey
inline constexpr const char* kSmilesColumn = "Smiles";     // the source's structure

// The atomic mass of the first element whose symbol equals the text (letter
// case aside): a double, no match, or a failure. A stored value that is empty
// or not a number is a failure.
MassAnswer atomicMass(const refdb::ReferenceDb& db, const QString& symbol);

// The name of the compound with this formula. A text stored letter for letter
// wins; then a condensed structural formula ("(CH3)2CHOH") names the compound
// of that structure, compared by the first block of its InChIKey (the
// connectivity: the text says nothing of stereo or charge); otherwise a valid formula (symbols correctly capitalised) is matched by
// its element counts, so "Cl2Co" and "Ca(OH)2" find their compounds whatever
// form they are stored in. When the counts fit several compounds (isomers),
// the answer lists them all, commonest first, never one of them as if it were
// the only one (see isomerList). A dotted text counts its parts separately
// ("CuSO4.5H2O" finds the hydrate, "CH2.CH2" no ethene) and a multiplier is
// kept ("2HO" finds nothing); a text that is no formula ("nacl") is compared
// without regard to letter case. A stored formula that several compounds
// share is answered by the list too, and a text in Hill order ("C2H6O",
// "CH4") is answered by its element counts alone.
refdb::Answer nameOfFormula(const refdb::ReferenceDb& db, const QString& text);

// The answer for a formula that several compounds share: "N compounds have
// the formula F:", then one name a line in the order given (commonest first),
// at most kIsomerListLimit of them and then "… and N more".
inline constexpr int kIsomerListLimit = 20;
QString isomerList(const QString& formula, const QStringList& names);

// The formula of the compound with this name, letter case aside.
refdb::Answer formulaOfName(const refdb::ReferenceDb& db, const QString& text);

// A compound of the tables with the structure its source row gives.
struct StoredCompound {
    QString formula; // as the tables write it (CH3COOH, C9H8O4)
    QString name;    // the compound's own name in the tables (PubChem's, as a reader writes it)
    QString smiles;  // its structure
    QString inchiKey; // the source's standard InChIKey; empty for a hand-written (supplement) row
};

// The compound a name finds (its own name, an everyday name or a synonym,
// letter case aside); the compound with this standard InChIKey; the one
// compound with this formula as stored or in Hill order (none when several
// share it). Nothing when the tables hold no such compound or no structure
// for it, or cannot be read: these answers add to the naming rules' and
// never stand in for a failure the searches report.
std::optional<StoredCompound> storedCompoundNamed(const refdb::ReferenceDb& db, const QString& name);
std::optional<StoredCompound> storedCompoundWithKey(const refdb::ReferenceDb& db, const QString& inchiKey);
std::optional<StoredCompound> storedCompoundWithFormula(const refdb::ReferenceDb& db, const QString& text);

// What a compound search answers when the file holds no such compound
// (translated with the context "Lookups").
inline constexpr const char* kNoMatchText = QT_TRANSLATE_NOOP("Lookups", "Sorry, no matches found.");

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
