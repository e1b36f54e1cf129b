#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

// Condensed structural formulas as school books print them: CH3CH2OH,
// (CH3)2CHOH, CH3COOCH2CH3, CH2=CH2, HC≡CH, HOOC(CH2)4COOH. The text is read
// left to right into a molecular graph; each atom bonds to the latest atom
// that still has a free bond, so CH3CH(OH)CH3 and CH3CHOHCH3 read alike. A
// group in parentheses with a count is repeated: one with a single free bond
// is a branch ((CH3)2CH-, C(CH3)3), one with two is a piece of the chain
// ((CH2)4). Groups at the very start wait for the first atom after them.
// Abbreviations read as wholes: C6H5 (phenyl), C6H11 (cyclohexyl), C2H5
// (ethyl), COOH, COO, OOC, CHO (not before H), CO (not before H or O), CN and,
// at the start, OHC. Only carbon compounds are read, and sulfur only where it
// bonds twice (CH3SH, CH3SCH3): a text that could mean another structure is
// refused, never guessed. Pure functions; the InChIKey of a molecule is the
// compounds' business (core/compounds/inchikey.h).
namespace structure {

// School formulas stay far below this; the InChI library takes fewer than 1024.
inline constexpr int kMaxAtoms = 256;

struct Atom {
    QString element;
    int hydrogens = 0; // attached hydrogens written with the atom (the 3 of CH3)
    int charge = 0;    // the ions of salts named by rule (CH3COO- Na+); a formula read here has none
};

struct Bond {
    int from = 0;
    int to = 0;
    int order = 1; // 1, 2 or 3
};

struct Molecule {
    std::vector<Atom> atoms;
    std::vector<Bond> bonds;
};

// Why a text is not read as one structure.
enum class Problem {
    Empty,              // nothing typed
    UnexpectedCharacter, // a character no condensed formula has here (blank, dot, small letter, ...)
    NotInSkeleton,      // an element that is not read structurally (metals, noble gases, ...)
    CountOnChainAtom,   // a count after an atom that bonds more than once (C2H6, O2): which way its copies join is not said
    TooManyBonds,       // an atom given more bonds or hydrogens than its valence (CH5)
    FreeBond,           // an atom left with a bond to nothing (CH3CH2, CH2CH2 without "=")
    UnclosedGroup,      // "(" never closed
    UnopenedGroup,      // ")" with no group open
    EmptyGroup,         // "()"
    BondAtEdge,         // "=" or "≡" with no atom on one side
    TooLarge,           // more atoms than a school formula has
    NoCarbon,           // no carbon atom: inorganic formulas are matched by their element counts
    SulfurOxide,        // "SO" as in CH3SOCH3: sulfur's bonds to oxygen (S=O) cannot be told from the text
    SeveralMolecules,   // parts that no bond joins: (CH4)(CH4), copies of a group complete in itself
};

struct Refusal {
    Problem problem = Problem::Empty;
    QString piece; // the part of the text that was refused, as typed
};

// The molecule a text describes, or why it describes none.
std::variant<Molecule, Refusal> read(QStringView text);

// A sentence for the user: why the text was not read as a structure.
QString describe(const Refusal& refusal);

} // namespace structure
