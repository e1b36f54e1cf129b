#pragma once

#include "core/compounds/referencedb.h"
#include "core/naming/naming.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Everything the program says about one structure, whatever the user typed
// (a condensed formula, a SMILES string or a name): both names, the formulas,
// the molar mass, the InChIKey, the steps, and what the drawing needs. The
// "Name and Draw" window, the command line and the compound searches show
// the same card.
namespace namecard {

enum class Outcome {
    Answered,
    BeyondScope, // read, but beyond what the rules name
    Unreadable,  // cannot be read; `position` says where reading stopped
};

struct NameCard {
    QString query;
    naming::InputKind kind = naming::InputKind::Name;
    QString systematic;
    QString retained;         // empty when none is kept
    QString typedNameNote;    // a name that is not the preferred one: which rule it broke
    QString molecularFormula; // Hill order, plain
    QString condensedFormula; // as a book prints it, plain; empty when no book form is built
    double molarMass = 0;
    QString inchiKey;         // empty when the InChI library is missing
    QStringList steps;        // the lines a student follows
    QString smiles;           // for drawing: atoms in the molecule's order
    QList<int> locants;       // per atom of `smiles`: its locant on the principal chain, 0 off it
    // With the compound tables (answer(text, tables)):
    QString storedName;       // the tables' own name of the compound (PubChem's), empty when they hold none
    bool fromTables = false;  // the structure is the tables' (the text is a name or formula they hold)
    QString beyondRules;      // the rules name nothing, and why; `systematic` and the steps' naming are then empty
    QString sourceNote;       // where the structure and the names come from, when the tables take part
};

struct Answer {
    Outcome outcome = Outcome::Answered;
    NameCard card;      // when answered (the query always)
    QString message;    // when not answered: the reason, translated
    int position = -1;  // when unreadable: where reading stopped (UTF-16 index into the query)
};

// The most characters of a typed text that are read: a SMILES string of the
// naming rules' largest structure fits many times over.
inline constexpr qsizetype kLongestQuery = 2000;

// The card of whatever was typed, by the rules alone.
Answer answer(QStringView text);

// The same with the compound tables: a name or formula they hold is answered
// with their structure (the rules name it where they can, and a name they
// read as another structure is said so); a structure typed gets the tables'
// name beside the rules'. A compound beyond the rules that the tables hold
// is answered with its formulas, mass, InChIKey and drawing and marked so;
// only what neither knows is beyond scope.
Answer answer(QStringView text, const refdb::ReferenceDb& tables);

// The name search's answer for a compound the tables hold: the condensed
// formula a book prints for the stored structure with the molecular formula
// beside it ("CH3CH(OH)CH3 (C3H8O)"), the same for every name of the
// compound; nothing for an inorganic compound (its stored formula is the
// book's) or one the tables hold no structure for.
std::optional<QString> formulaFromTables(const refdb::ReferenceDb& tables, QStringView name);

// The card of a structure already read.
Answer answerFor(const naming::Molecule& molecule, const QString& query = {});

// A SMILES string whose atoms stand in the molecule's own order (each atom in
// brackets with its hydrogens and charge, every bond a ring-closure digit), so
// that the locants of the steps go to the right atoms of the drawing. Empty
// when the molecule has more open bonds at once than SMILES can number.
QString orderedSmiles(const naming::Molecule& molecule);

// The compound searches' answers by the rules, for compounds the compound
// files do not hold. The name search's: the condensed formula a book prints
// with the molecular formula beside it, "CH3CH(OH)CH3 (C3H8O)" (the molecular
// formula alone where no book form is built), and for a name that is not the
// preferred one the name by the rules after it. The formula search's: the
// systematic name of a condensed formula (a SMILES string is not read there). Nothing when the
// text is not read, or is beyond the rules.
std::optional<QString> formulaByRule(QStringView name);
std::optional<QString> nameByRule(QStringView structure);

// The mark that sets an answer made by the rules apart from a stored one.
QString namedByRuleMark();

// The standard InChIKey with the stereo the structure states ("/", "\\" and
// "@" of a SMILES string): its stereo layer set, where naming::inchiKey
// leaves it out.
std::optional<QString> fullInchiKey(const naming::Molecule& molecule);

// Step kinds as the lines a student reads.
QStringList stepLines(const std::vector<naming::Step>& steps);

} // namespace namecard
