#pragma once

#include "core/naming/graph.h"
#include "core/naming/lexicon.h"
#include "core/naming/naming.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

// The namer's stages, each in a file of its own: perception (which atoms form
// which characteristic groups, perception.cpp), the choice of parent and
// numbering by the rules in order (parentchoice.cpp), the assembly of the name
// (assembly.cpp), the teaching steps (namer.cpp) and the two-word class names
// of esters and salts (classnames.cpp). The words come from the lexicon.
namespace naming {

using lexicon::Kind;

QString tr(const char* text);

// A structure the rules do not cover: thrown by any stage, answered as BeyondScope.
struct Beyond {
    QString reason;
};
[[noreturn]] void beyond(const char* reason);

// Groups whose carbon is counted in the chain when they are the suffix (-oic acid, -al, ...).
inline bool carbonGroup(Kind kind)
{
    return kind != Kind::None && lexicon::group(kind).carbonCounted;
}

// One prefix on a parent: its name and the locant it sits at.
struct Prefix {
    QString name;     // "methyl", "(2-methylpropyl)", "chloro"
    QString sortKey;  // the name as it is alphabetised
    bool compound = false;    // written in brackets
    bool substituted = false; // has prefixes of its own: multiplied with bis, tris, ...
    int locant = 0;
    int atom = -1;    // the parent atom it hangs on
};

// How the molecule's atoms take part in characteristic groups.
struct Perception {
    const Molecule* molecule = nullptr;
    std::vector<std::vector<graph::Neighbour>> adj;
    std::vector<Kind> carbonKind;   // per carbon: the group its carbon carries (acid, aldehyde, ketone, ...)
    std::vector<Kind> heteroKind;   // per O or N: Alcohol or Amine for OH and NH2 on a plain carbon
    std::vector<int> ringOf;        // per atom: the ring it lies in, -1 for none
    std::vector<std::vector<int>> rings; // each ring's atoms in cycle order
    std::vector<bool> aromaticRing;
    // The name of each branch, by (parent atom, first branch atom): the
    // numberings compared for one parent ask for the same branches again, and
    // in a branched chain every level would repeat the levels below.
    mutable std::map<std::pair<int, int>, Prefix> branchNames;

    const QString& element(int a) const { return molecule->atoms[a].element; }
    bool carbon(int a) const { return element(a) == u"C"; }
    int hydrogens(int a) const { return molecule->atoms[a].hydrogens; }
    int order(int a, int b) const
    {
        for (const graph::Neighbour& n : adj[a])
            if (n.atom == b)
                return n.order;
        return 0;
    }
};

// Perception: rings, then every heteroatom sorted into a group (or the structure refused).
Perception perceived(const Molecule& molecule);
void findRings(Perception& p);
void perceive(Perception& p);
// The most senior group present, by the lexicon's seniority.
Kind principalKind(const Perception& p);

// The rules that choose the parent and its numbering, in the order they decide.
enum class Rule {
    None,                     // every choice gives the same name
    MostPrincipalGroups,      // parent: the most principal characteristic groups
    RingBeforeChain,          // parent: a ring ranks before a chain
    LongestChain,             // parent: the longest chain
    MostMultipleBonds,        // parent: the most multiple bonds
    MostDoubleBonds,          // parent: the most double bonds
    MostSubstituents,         // parent: the most substituents
    LowestFreeValence,        // numbering: a substituent's free valence
    LowestPrincipalLocants,   // numbering: the principal groups
    LowestMultipleBondLocants,// numbering: the multiple bonds together
    LowestDoubleBondLocants,  // numbering: the double bonds
    LowestPrefixLocants,      // numbering: the prefixes together
    FirstCitedPrefixLowest,   // numbering: the prefix cited first in alphabetical order
};
inline bool choosesParent(Rule rule)
{
    return rule >= Rule::MostPrincipalGroups && rule <= Rule::MostSubstituents;
}

// A parent (chain or ring) with one numbering: atoms in locant order.
struct Candidate {
    std::vector<int> atoms;
    bool ring = false;
    bool benzene = false;
    int attachment = -1; // for substituent parents: the atom with the free valence
    std::vector<int> principalLocants;
    std::vector<int> principalCarriers; // per principal group: the parent atom it sits on
    bool principalOnRingCarbon = false;  // carboxylic acid, carbaldehyde ... style suffixes
    std::vector<int> multipleLocants, doubleLocants, tripleLocants;
    std::vector<std::pair<int, int>> branches; // (parent atom, first branch atom)
    std::vector<int> branchLocants;
};

// The name of a parent with its prefixes, built once the numbering is chosen.
struct Built {
    QString name;
    QStringList prefixSteps;
    std::vector<Prefix> prefixes;
};

// Names one parent with its prefixes: the choice of parent and numbering
// (parentchoice.cpp) and the assembly of the name (assembly.cpp).
class Namer {
public:
    Namer(const Perception& p, Kind principal)
        : p(p)
        , principal(principal)
    {
    }

    const Perception& p;
    Kind principal;
    int excluded = -1; // for substituents: the atom the branch hangs from

    bool isPrincipalHetero(int atom) const { return principal != Kind::None && p.heteroKind[atom] == principal; }

    // Choice of parent and numbering.
    // The principal groups a parent expresses, as the parent atoms they sit on.
    std::vector<int> carriers(const std::vector<int>& atoms, bool ring, bool& onRingCarbon) const;
    // The atoms bonded to the parent that form prefixes (not part of an expressed suffix).
    std::vector<std::pair<int, int>> branchesOf(const Candidate& c) const;
    void fillLocants(Candidate& c) const;
    // The carbons a chain may run through: no ring atoms, no carbons of groups
    // that are cited as whole prefixes (carboxy, cyano, ...) unless they are the suffix.
    bool chainCarbon(int a) const;
    // Every simple path through chain carbons, starting at `start`.
    void paths(int start, const std::set<int>& allowed, std::vector<std::vector<int>>& out) const;
    // Whether `a` is chosen before `b`, and the rule that decided.
    static bool better(const Candidate& a, const Candidate& b, Rule& decidedBy);
    // All parents with all numberings.
    std::vector<Candidate> candidates(int attachment, const std::set<int>& region) const;
    // Picks the best candidate; `rule` receives the rule that decided between the two best.
    Candidate choose(std::vector<Candidate>& all, Rule* rule) const;

    // Assembly.
    QString stemOf(int length) const;
    // The parent hydride's name with its unsaturation: "but-2-ene", "cyclohexa-1,3-diene", "benzene".
    QString hydride(const Candidate& c, bool omitLocants) const;
    // The name of the branch that starts at `first`, bonded to `from` (remembered per branch).
    Prefix substituent(int from, int first) const;
    Prefix nameBranch(int from, int first) const;
    static QString sortKeyOf(const QString& name);
    // The atoms of the branch from `first` away from `from`.
    std::set<int> regionOf(int from, int first) const;
    Prefix carbonSubstituent(int from, int first) const;
    std::vector<Prefix> prefixesOf(const Candidate& c) const;
    // Whether locants may be left out: the position is the only one possible.
    bool omitAllLocants(const Candidate& c, const std::vector<Prefix>& prefixes) const;
    // Puts the name together: prefixes in alphabetical order, parent, suffix.
    Built build(const Candidate& c, std::vector<Step>* steps) const;
};

// Names one neutral molecule part, or its anion, and the steps.
struct PartName {
    QString name;
    std::vector<Step> steps;
    std::vector<int> locants; // per atom of the part
};
PartName namePart(const Molecule& molecule);

// Esters and salts: two words (classnames.cpp).
Naming nameEster(const Molecule& molecule);
Naming nameSalt(const Molecule& molecule, const std::vector<std::vector<int>>& parts);
// Turns charged nitro groups ([N+](=O)[O-]) into the neutral five-bond form the namer reads.
Molecule neutralNitro(Molecule molecule);

QString retainedFor(const QString& systematic);
QString retainedAnion(const QString& anion);

} // namespace naming
