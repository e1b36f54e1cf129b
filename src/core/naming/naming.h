#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

// Organic names by the rules: a small molecular graph, read from a SMILES
// string, a condensed structural formula or a name, named by the IUPAC 2013
// recommendations as school syllabi teach them, with the steps a teacher
// writes. Pure functions; no widgets. A structure the rules here do not cover
// is answered as beyond what is named, never with a plausible wrong name.
namespace naming {

enum class Chirality {
    None,
    Anticlockwise, // SMILES "@": neighbours after the first seen anticlockwise
    Clockwise,     // SMILES "@@"
};

struct Atom {
    QString element;      // "C", "Cl", "Na", ...
    int charge = 0;
    int hydrogens = 0;    // attached hydrogens, always explicit in the graph
    bool aromatic = false; // part of a benzene ring (bonds are kept Kekulé as well)
    Chirality chirality = Chirality::None;
    int massNumber = 0;   // an isotope label ([13CH4], [2H]); 0: the natural element
    // For a chiral atom: the neighbours in the order its chirality refers to,
    // -1 standing for its own hydrogen (SMILES: the order they are written in).
    std::vector<int> stereoOrder;
};

// The direction marks of SMILES ("/" and "\") on a single bond next to a
// double bond, as written from `from` to `to`.
enum class BondMark { None, Up, Down };

struct Bond {
    int from = 0;
    int to = 0;
    int order = 1; // 1, 2 or 3
    BondMark mark = BondMark::None;
};

struct Molecule {
    std::vector<Atom> atoms;
    std::vector<Bond> bonds;
};

// Where and why reading a text stopped.
struct Unreadable {
    int position = 0; // index into the text, in UTF-16 code units
    QString message;  // translated sentence
};

// A structure or name that is read, but lies outside what the rules here name.
struct BeyondScope {
    QString reason; // translated sentence
};

enum class StepKind {
    PrincipalGroup, // the principal characteristic group and its suffix
    Chain,          // the parent chain or ring chosen and why
    Numbering,      // the numbering and the rule that decided it
    Prefix,         // one substituent prefix with its locants
    Stereo,         // E/Z or R/S descriptors, given or omitted
    Assembled,      // the name put together
    Retained,       // the retained or traditional name and why it is kept
    Class,          // esters and salts: the name's two words
};

struct Step {
    StepKind kind = StepKind::Assembled;
    QStringList texts; // translated lines, context "naming"
};

struct Naming {
    QString systematic;      // the name a syllabus uses (propan-2-ol)
    QString retained;        // a retained or traditional name, empty when there is none
    std::vector<Step> steps;
    // Per atom index of the molecule: its locant on the principal chain or
    // ring, 0 for atoms off it (hydrogens are not atoms of the graph).
    std::vector<int> locants;
};

using NameOutcome = std::variant<Naming, BeyondScope>;
NameOutcome nameOf(const Molecule& molecule);

// A name read back into a structure.
struct ParsedName {
    Molecule molecule;
    bool preferred = true;  // the typed name is the name nameOf gives
    QString correctName;    // the name by the rules (empty when none can be given)
    QString brokenRule;     // translated sentence: what the typed name did wrong; empty when preferred
    // E/Z and R/S descriptors the name states inside a substituent's brackets:
    // not placed in the structure (those before the parent's name are).
    int descriptorsReadPast = 0;
};

std::variant<ParsedName, Unreadable, BeyondScope> parseName(QStringView name);

// The SMILES organic subset: B C N O F Cl Br I and bracket atoms, branches,
// ring closures, aromatic lower case, charges, "/" "\" "@" marks, "." between ions.
std::variant<Molecule, Unreadable> parseSmiles(QStringView smiles);

// A condensed structural formula as a book prints it (CH3CH(OH)CH3, C6H5CH3, C6H11OH).
std::variant<Molecule, Unreadable> parseCondensed(QStringView formula);

enum class InputKind { CondensedFormula, Smiles, Name };

struct Reading {
    Molecule molecule;
    InputKind kind = InputKind::Name;
    std::optional<ParsedName> name; // for a name: how it compared with the rules
};

// Whatever the user typed: a condensed formula, a SMILES string or a name,
// tried in that order. The Unreadable is the one of the reading that got furthest.
std::variant<Reading, Unreadable, BeyondScope> readStructure(QStringView text);

QString toSmiles(const Molecule& molecule);
QString condensedFormula(const Molecule& molecule); // CH3CH(OH)CH3; empty when no book form is built
QString molecularFormula(const Molecule& molecule); // Hill order: C3H8O, C2H3NaO2
double molarMass(const Molecule& molecule);         // g/mol, from the element table's atomic masses
std::optional<QString> inchiKey(const Molecule& molecule); // standard InChIKey, stereo left out

} // namespace naming
