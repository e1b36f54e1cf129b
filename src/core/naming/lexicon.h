#pragma once

#include "core/naming/naming.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The words of the naming rules, as tables both directions read: the namer
// writes names from them, the name reader recognises names by them. A new
// characteristic group is a row of `groups()` plus its recognition in the
// perception (perception.cpp).
namespace naming::lexicon {

// The classes of characteristic groups the rules cite as a suffix.
enum class Kind { None, Acid, Carboxylate, Ester, AcylHalide, Amide, Nitrile, Aldehyde, Ketone, Alcohol, Amine };

struct Group {
    Kind kind;
    int seniority;           // 1 is the most senior: the suffix is the group with the lowest number present
    const char* chainSuffix; // on a chain: "oic acid"
    const char* ringSuffix;  // on a ring, the group's carbon outside it: "carboxylic acid"; the chain suffix where the group has no carbon of its own
    const char* prefix;      // cited as a prefix: "carboxy"; empty where the class is never a prefix here
    const char* classWord;   // the class in the steps: QT_TRANSLATE_NOOP("naming", ...)
    const char* fragment;    // the group as SMILES, its first atom the one on the parent ("C(=O)O" for the acid)
    bool carbonCounted;      // the group's carbon is counted in the chain when it is the suffix
    const char* benzene;     // the retained name of benzene with this group, or empty
};

std::span<const Group> groups();
const Group& group(Kind kind);
// The group a suffix word names ("oic acid", "carbaldehyde", "ol"); `ringCarbon` says it was a ring form.
std::optional<Kind> groupOfSuffix(QStringView word, bool* ringCarbon = nullptr);

// The fragment of a group or prefix, read once.
const Molecule& fragment(const char* smiles);

// Stems of unbranched chains: "meth" ... "icos"; 0 and lengths past the table are empty.
constexpr int kLongestStem = 20;
QString stem(int length);
// The stem that starts `text` and its length, longest first ("undec" before "dec"); 0 when none.
int stemAt(QStringView text, int* carbons);

// Multipliers: di, tri, ... icosa for simple prefixes and suffixes; bis, tris, tetrakis ... for compound prefixes.
QString multiplier(int count);
QString compoundMultiplier(int count);
struct Multiplier {
    const char* word;
    int count;
    bool elided; // "tetr" before "ol" and "one": hexane-1,2,3,4,5,6-hexol
};
std::span<const Multiplier> multipliers();
std::span<const Multiplier> compoundMultipliers(); // "bis(", "tris(", "tetrakis("

// Prefixes built directly from a fragment: halogens, nitro, phenyl, the
// retained substituent names. The groups' own prefixes (hydroxy, amino,
// carboxy, ...) come from `groups()`.
struct SimplePrefix {
    const char* word;
    const char* smiles; // attached at the first atom
};
std::span<const SimplePrefix> simplePrefixes();
QString halogenPrefix(const QString& element); // "chloro"

// The halide word of acyl halides: "chloride".
struct Halide {
    const char* element;
    const char* word;
};
std::span<const Halide> halides();

// The metal cations of salts.
struct Cation {
    const char* element;
    const char* name;
    int charge;
};
std::span<const Cation> cations();
const Cation* cationByName(QStringView name);
const Cation* cationByElement(const QString& element);

// Retained and traditional names kept beside the systematic ones (docs/naming.md lists them).
struct Retained {
    const char* systematic;
    const char* retained;
};
std::span<const Retained> retainedNames();
std::span<const Retained> retainedAnions();   // formate, acetate, ...: also the names of esters and salts
std::span<const Retained> retainedEndings();  // name endings the reader takes for their systematic form ("acetic acid", "toluene")
std::span<const Retained> retainedSubstituted(); // endings kept when substituted: 2-hydroxyacetic acid, phthalic acids

// Retained parents that are a benzene ring with groups on it, numbered from
// the ring carbon that carries the first group: toluene's methyl is at 1, so
// 4-chlorotoluene is 1-chloro-4-methylbenzene. Prefixes go on the ring.
struct RingGroup {
    int locant;
    const char* smiles; // attached at the first atom
};
struct RetainedRing {
    const char* name;  // as the reader sees it: lower case, hyphens between letters dropped ("oxylene")
    Kind suffix;       // the principal group at locant 1, or None
    RingGroup groups[2];
    int groupCount;
};
std::span<const RetainedRing> retainedRings();

} // namespace naming::lexicon
