#include "core/naming/graph.h"
#include "core/naming/naming.h"
#include "core/naming/stereo.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <set>

namespace naming {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("naming", text);
}

struct Beyond {
    QString reason;
};

[[noreturn]] void beyond(const char* reason)
{
    throw Beyond{tr(reason)};
}

const char* const kStems[] = {"", "meth", "eth", "prop", "but", "pent", "hex", "hept", "oct", "non", "dec",
    "undec", "dodec", "tridec", "tetradec", "pentadec", "hexadec", "heptadec", "octadec", "nonadec", "icos"};
constexpr int kLongestStem = 20;

QString multiplier(int count)
{
    static const char* const simple[] = {"", "", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca",
        "undeca", "dodeca", "trideca", "tetradeca", "pentadeca", "hexadeca", "heptadeca", "octadeca", "nonadeca", "icosa"};
    if (count < 0 || count > 20)
        beyond(QT_TRANSLATE_NOOP("naming", "More than twenty identical groups are beyond what Vorelle names."));
    return QLatin1String(simple[count]);
}

QString compoundMultiplier(int count)
{
    static const char* const words[] = {"", "", "bis", "tris", "tetrakis", "pentakis", "hexakis"};
    return count >= 0 && count <= 6 ? QLatin1String(words[count]) : QString();
}

QString locantList(std::vector<int> locants)
{
    std::sort(locants.begin(), locants.end());
    QStringList parts;
    for (int l : locants)
        parts << QString::number(l);
    return parts.join(u',');
}

// Brackets nest as ( ), [ ( ) ], { [ ( ) ] }.
QString enclosed(const QString& name)
{
    if (name.contains(u'['))
        return u'{' + name + u'}';
    if (name.contains(u'('))
        return u'[' + name + u']';
    return u'(' + name + u')';
}

bool startsWithVowel(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("aeiouy").contains(text.front());
}

// The class of a characteristic group, in order of seniority for the suffix.
enum class Kind { None = 0, Acid, Carboxylate, Ester, AcylHalide, Amide, Nitrile, Aldehyde, Ketone, Alcohol, Amine };

// Groups whose carbon is counted in the chain when they are the suffix (-oic acid, -al, ...).
bool carbonGroup(Kind kind)
{
    return kind == Kind::Acid || kind == Kind::Carboxylate || kind == Kind::Ester || kind == Kind::AcylHalide
        || kind == Kind::Amide || kind == Kind::Nitrile || kind == Kind::Aldehyde;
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

// Finds the rings: atoms left after leaves are pruned away must form
// separate simple cycles, or the structure is beyond the scope.
void findRings(Perception& p)
{
    const int n = int(p.molecule->atoms.size());
    std::vector<int> degree(n);
    std::vector<bool> removed(n, false);
    for (int a = 0; a < n; ++a)
        degree[a] = int(p.adj[a].size());
    bool again = true;
    while (again) {
        again = false;
        for (int a = 0; a < n; ++a)
            if (!removed[a] && degree[a] <= 1) {
                removed[a] = true;
                for (const graph::Neighbour& nb : p.adj[a])
                    if (!removed[nb.atom])
                        --degree[nb.atom];
                again = true;
            }
    }
    if (graph::impossibleRingBond(*p.molecule))
        beyond(QT_TRANSLATE_NOOP("naming", "A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists."));
    p.ringOf.assign(n, -1);
    for (int a = 0; a < n; ++a) {
        if (removed[a] || p.ringOf[a] != -1)
            continue;
        std::vector<int> cycle{a};
        p.ringOf[a] = int(p.rings.size());
        int previous = -1;
        int current = a;
        while (true) {
            if (degree[current] != 2)
                beyond(QT_TRANSLATE_NOOP("naming", "Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it."));
            int next = -1;
            for (const graph::Neighbour& nb : p.adj[current])
                if (!removed[nb.atom] && nb.atom != previous) {
                    next = nb.atom;
                    break;
                }
            if (next == a)
                break;
            if (p.ringOf[next] != -1)
                beyond(QT_TRANSLATE_NOOP("naming", "Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it."));
            p.ringOf[next] = p.ringOf[a];
            cycle.push_back(next);
            previous = current;
            current = next;
        }
        for (int atom : cycle)
            if (!p.carbon(atom))
                beyond(QT_TRANSLATE_NOOP("naming", "Rings with atoms other than carbon are beyond what Vorelle names."));
        if (cycle.size() < 3 || cycle.size() > 12)
            beyond(QT_TRANSLATE_NOOP("naming", "Rings of this size are beyond what Vorelle names."));
        int doubles = 0;
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const int o = p.order(cycle[i], cycle[(i + 1) % cycle.size()]);
            if (o == 3)
                beyond(QT_TRANSLATE_NOOP("naming", "Rings with a triple bond are beyond what Vorelle names."));
            doubles += o == 2;
        }
        const bool benzene = cycle.size() == 6 && doubles == 3;
        p.aromaticRing.push_back(benzene);
        p.rings.push_back(cycle);
    }
}

// Sorts every heteroatom into a group, or refuses the structure.
void perceive(Perception& p)
{
    const Molecule& m = *p.molecule;
    const int n = int(m.atoms.size());
    p.carbonKind.assign(n, Kind::None);
    p.heteroKind.assign(n, Kind::None);
    for (int a = 0; a < n; ++a) {
        const Atom& atom = m.atoms[a];
        const QString& e = atom.element;
        if (e != u"C" && e != u"O" && e != u"N" && !graph::isHalogen(e))
            beyond(QT_TRANSLATE_NOOP("naming", "Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens."));
        int bonds = atom.hydrogens;
        for (const graph::Neighbour& nb : p.adj[a])
            bonds += nb.order;
        if (atom.charge != 0 && !(e == u"O" && atom.charge == -1) && !(e == u"N" && atom.charge == 1))
            beyond(QT_TRANSLATE_NOOP("naming", "Ions other than carboxylates are beyond what Vorelle names."));
        const int expected = e == u"N" && atom.charge == 1 ? 4 : graph::defaultValence(e) + (e == u"O" ? atom.charge : 0);
        if (bonds != expected && !(e == u"N" && bonds == 5 && atom.charge == 0))
            beyond(QT_TRANSLATE_NOOP("naming", "An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name."));
    }
    for (int a = 0; a < n; ++a) {
        if (p.carbon(a))
            continue;
        const QString& e = p.element(a);
        const auto& nbs = p.adj[a];
        if (graph::isHalogen(e)) {
            if (nbs.size() != 1 || !p.carbon(nbs[0].atom))
                beyond(QT_TRANSLATE_NOOP("naming", "A halogen here is not bonded to carbon."));
        } else if (e == u"O") {
            for (const graph::Neighbour& nb : nbs)
                if (!p.carbon(nb.atom) && p.element(nb.atom) != u"N")
                    beyond(QT_TRANSLATE_NOOP("naming", "Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names."));
            if (nbs.empty())
                beyond(QT_TRANSLATE_NOOP("naming", "Water and lone oxygen atoms are not organic compounds."));
        } else if (e == u"N") {
            int oxygens = 0;
            int carbons = 0;
            for (const graph::Neighbour& nb : nbs) {
                oxygens += p.element(nb.atom) == u"O";
                carbons += p.carbon(nb.atom);
            }
            const bool nitro = oxygens == 2 && carbons == 1 && nbs.size() == 3;
            const bool amino = carbons == 1 && nbs.size() == 1 && (p.hydrogens(a) == 2 || nbs[0].order == 3);
            if (!nitro && !amino)
                beyond(QT_TRANSLATE_NOOP("naming", "Substituted amines, amides and other nitrogen groups are beyond what Vorelle names."));
            if (nitro)
                for (const graph::Neighbour& nb : nbs)
                    if (p.element(nb.atom) == u"O" && p.adj[nb.atom].size() != 1)
                        beyond(QT_TRANSLATE_NOOP("naming", "This nitrogen group is beyond what Vorelle names."));
        }
    }
    for (int c = 0; c < n; ++c) {
        if (!p.carbon(c))
            continue;
        int carbonyl = 0, hydroxy = 0, oxide = 0, ether = 0, halogen = 0, amino = 0, nitrile = 0, carbons = 0;
        for (const graph::Neighbour& nb : p.adj[c]) {
            const int o = nb.atom;
            const QString& e = p.element(o);
            if (e == u"C") {
                ++carbons;
            } else if (e == u"O") {
                if (nb.order == 2)
                    ++carbonyl;
                else if (p.molecule->atoms[o].charge == -1)
                    ++oxide;
                else if (p.adj[o].size() == 1)
                    ++hydroxy;
                else
                    ++ether;
            } else if (e == u"N") {
                if (nb.order == 3)
                    ++nitrile;
                else if (nb.order == 1 && p.element(o) == u"N" && p.hydrogens(o) == 2)
                    ++amino;
                else if (nb.order == 2)
                    beyond(QT_TRANSLATE_NOOP("naming", "Imines are beyond what Vorelle names."));
            } else if (graph::isHalogen(e)) {
                ++halogen;
            }
        }
        if (carbonyl > 1)
            beyond(QT_TRANSLATE_NOOP("naming", "A carbon with two double-bonded oxygens (carbon dioxide) is not named here."));
        Kind kind = Kind::None;
        if (nitrile == 1) {
            if (carbonyl || hydroxy || oxide || ether || halogen || amino || carbons != 1)
                beyond(QT_TRANSLATE_NOOP("naming", "This nitrile is beyond what Vorelle names."));
            kind = Kind::Nitrile;
        } else if (carbonyl == 1) {
            const int others = hydroxy + oxide + ether + halogen + amino;
            if (others > 1)
                beyond(QT_TRANSLATE_NOOP("naming", "Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names."));
            if (hydroxy)
                kind = Kind::Acid;
            else if (oxide)
                kind = Kind::Carboxylate;
            else if (ether)
                kind = Kind::Ester;
            else if (halogen)
                kind = Kind::AcylHalide;
            else if (amino)
                kind = Kind::Amide;
            else if (carbons == 2 && p.molecule->atoms[c].hydrogens == 0 && p.adj[c].size() == 3)
                kind = Kind::Ketone;
            else if (p.molecule->atoms[c].hydrogens >= 1)
                kind = Kind::Aldehyde; // H-C=O, methanal included
            else
                beyond(QT_TRANSLATE_NOOP("naming", "Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names."));
            if (kind != Kind::Ketone && p.ringOf[c] != -1)
                beyond(QT_TRANSLATE_NOOP("naming", "This group on a ring carbon is beyond what Vorelle names."));
            if (kind == Kind::Ester)
                for (const graph::Neighbour& nb : p.adj[c])
                    if (p.element(nb.atom) == u"O" && nb.order == 1)
                        for (const graph::Neighbour& far : p.adj[nb.atom])
                            if (far.atom != c && p.carbonKind.size() && p.element(far.atom) != u"C")
                                beyond(QT_TRANSLATE_NOOP("naming", "This ester is beyond what Vorelle names."));
        } else {
            if (oxide)
                beyond(QT_TRANSLATE_NOOP("naming", "Alkoxides are beyond what Vorelle names."));
            for (const graph::Neighbour& nb : p.adj[c]) {
                if (p.element(nb.atom) == u"O" && p.adj[nb.atom].size() == 1 && nb.order == 1)
                    p.heteroKind[nb.atom] = Kind::Alcohol;
                if (p.element(nb.atom) == u"N" && nb.order == 1 && p.hydrogens(nb.atom) == 2)
                    p.heteroKind[nb.atom] = Kind::Amine;
            }
        }
        p.carbonKind[c] = kind;
    }
    // An ether oxygen between two carbons may not also be bonded to a carbonyl carbon
    // on both sides (an anhydride) or sit between a carbonyl and nothing.
    for (int o = 0; o < n; ++o) {
        if (p.element(o) != u"O" || p.adj[o].size() != 2)
            continue;
        int acyl = 0;
        for (const graph::Neighbour& nb : p.adj[o]) {
            if (!p.carbon(nb.atom))
                beyond(QT_TRANSLATE_NOOP("naming", "This oxygen is beyond what Vorelle names."));
            acyl += p.carbonKind[nb.atom] == Kind::Ester;
        }
        if (acyl == 2)
            beyond(QT_TRANSLATE_NOOP("naming", "Anhydrides are beyond what Vorelle names."));
    }
}

Kind principalKind(const Perception& p)
{
    Kind best = Kind::None;
    const auto consider = [&](Kind k) {
        if (k != Kind::None && (best == Kind::None || int(k) < int(best)))
            best = k;
    };
    for (Kind k : p.carbonKind)
        consider(k);
    for (Kind k : p.heteroKind)
        consider(k);
    return best;
}

QString suffixOf(Kind kind, bool ringCarbon)
{
    switch (kind) {
    case Kind::Acid: return ringCarbon ? QStringLiteral("carboxylic acid") : QStringLiteral("oic acid");
    case Kind::Carboxylate:
    case Kind::Ester: return ringCarbon ? QStringLiteral("carboxylate") : QStringLiteral("oate");
    case Kind::AcylHalide: return ringCarbon ? QStringLiteral("carbonyl") : QStringLiteral("oyl");
    case Kind::Amide: return ringCarbon ? QStringLiteral("carboxamide") : QStringLiteral("amide");
    case Kind::Nitrile: return ringCarbon ? QStringLiteral("carbonitrile") : QStringLiteral("nitrile");
    case Kind::Aldehyde: return ringCarbon ? QStringLiteral("carbaldehyde") : QStringLiteral("al");
    case Kind::Ketone: return QStringLiteral("one");
    case Kind::Alcohol: return QStringLiteral("ol");
    case Kind::Amine: return QStringLiteral("amine");
    case Kind::None: break;
    }
    return {};
}

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::Acid: return tr("carboxylic acid");
    case Kind::Carboxylate: return tr("carboxylate");
    case Kind::Ester: return tr("ester");
    case Kind::AcylHalide: return tr("acyl halide");
    case Kind::Amide: return tr("amide");
    case Kind::Nitrile: return tr("nitrile");
    case Kind::Aldehyde: return tr("aldehyde");
    case Kind::Ketone: return tr("ketone");
    case Kind::Alcohol: return tr("alcohol");
    case Kind::Amine: return tr("amine");
    case Kind::None: break;
    }
    return {};
}


class Namer;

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

class Namer {
public:
    explicit Namer(const Perception& p, Kind principal)
        : p(p)
        , principal(principal)
    {
    }

    const Perception& p;
    Kind principal;

    bool isPrincipalHetero(int atom) const { return principal != Kind::None && p.heteroKind[atom] == principal; }

    // The principal groups a parent expresses, as the parent atoms they sit on.
    std::vector<int> carriers(const std::vector<int>& atoms, bool ring, bool& onRingCarbon) const
    {
        std::vector<int> result;
        onRingCarbon = false;
        if (principal == Kind::None)
            return result;
        std::set<int> inParent(atoms.begin(), atoms.end());
        for (int a : atoms) {
            if (p.carbonKind[a] == principal && !(ring && carbonGroup(principal)))
                result.push_back(a);
            for (const graph::Neighbour& nb : p.adj[a]) {
                if (inParent.count(nb.atom))
                    continue;
                if (isPrincipalHetero(nb.atom))
                    result.push_back(a);
                if (ring && carbonGroup(principal) && p.carbonKind[nb.atom] == principal) {
                    result.push_back(a);
                    onRingCarbon = true;
                }
            }
        }
        return result;
    }

    // The atoms bonded to the parent that form prefixes (not part of an expressed suffix).
    std::vector<std::pair<int, int>> branchesOf(const Candidate& c) const
    {
        std::set<int> inParent(c.atoms.begin(), c.atoms.end());
        std::vector<std::pair<int, int>> result;
        for (int a : c.atoms) {
            for (const graph::Neighbour& nb : p.adj[a]) {
                const int b = nb.atom;
                if (inParent.count(b) || b == excluded)
                    continue;
                if (isPrincipalHetero(b))
                    continue;
                if (c.ring && carbonGroup(principal) && p.carbonKind[b] == principal && c.attachment == -1)
                    continue;
                if (p.carbonKind[a] != Kind::None && carbonGroup(p.carbonKind[a]) && p.carbonKind[a] == principal && !p.carbon(b))
                    continue; // the =O, OH, N, halogen of a suffix group
                if (p.carbonKind[a] == Kind::Ketone && principal == Kind::Ketone && !p.carbon(b) && nb.order == 2)
                    continue;
                result.push_back({a, b});
            }
        }
        return result;
    }

    void fillLocants(Candidate& c) const
    {
        const int n = int(c.atoms.size());
        std::map<int, int> locantOf;
        for (int i = 0; i < n; ++i)
            locantOf[c.atoms[i]] = i + 1;
        bool onRing = false;
        c.principalCarriers = c.attachment == -1 ? carriers(c.atoms, c.ring, onRing) : std::vector<int>{};
        c.principalOnRingCarbon = onRing;
        c.principalLocants.clear();
        for (int a : c.principalCarriers)
            c.principalLocants.push_back(locantOf[a]);
        std::sort(c.principalLocants.begin(), c.principalLocants.end());
        c.multipleLocants.clear();
        c.doubleLocants.clear();
        c.tripleLocants.clear();
        const int bonds = c.ring ? n : n - 1;
        if (!c.benzene)
            for (int i = 0; i < bonds; ++i) {
                const int o = p.order(c.atoms[i], c.atoms[(i + 1) % n]);
                if (o > 1) {
                    // A ring bond from the last atom back to the first takes the last locant.
                    const int locant = i + 1;
                    c.multipleLocants.push_back(locant);
                    (o == 2 ? c.doubleLocants : c.tripleLocants).push_back(locant);
                }
            }
        std::sort(c.multipleLocants.begin(), c.multipleLocants.end());
        c.branches = branchesOf(c);
        c.branchLocants.clear();
        for (const auto& [a, b] : c.branches)
            c.branchLocants.push_back(locantOf[a]);
        std::sort(c.branchLocants.begin(), c.branchLocants.end());
    }

    int excluded = -1; // for substituents: the atom the branch hangs from

    // The carbons a chain may run through: no ring atoms, no carbons of groups
    // that are cited as whole prefixes (carboxy, cyano, ...) unless they are the suffix.
    bool chainCarbon(int a) const
    {
        if (!p.carbon(a) || p.ringOf[a] != -1)
            return false;
        const Kind k = p.carbonKind[a];
        if (k == Kind::None || k == Kind::Ketone || k == Kind::Aldehyde)
            return true;
        return k == principal && excluded == -1;
    }

    // Every simple path through chain carbons, starting at `from` (both ends are tried by the callers).
    void paths(int start, const std::set<int>& allowed, std::vector<std::vector<int>>& out) const
    {
        std::vector<int> parent(p.adj.size(), -2);
        std::vector<int> queue{start};
        parent[start] = -1;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (const graph::Neighbour& nb : p.adj[queue[i]])
                if (allowed.count(nb.atom) && parent[nb.atom] == -2) {
                    parent[nb.atom] = queue[i];
                    queue.push_back(nb.atom);
                }
        for (int end : queue) {
            std::vector<int> path;
            for (int a = end; a != -1; a = parent[a])
                path.push_back(a);
            std::reverse(path.begin(), path.end());
            out.push_back(path);
        }
    }

    struct Score {
        std::vector<int> key; // larger first: negated where lower wins
    };

    // The criteria that choose a parent and its numbering, in order.
    static bool better(const Candidate& a, const Candidate& b, int& decidedBy)
    {
        const auto cmpVec = [](const std::vector<int>& x, const std::vector<int>& y) {
            // Lowest locants: the first point of difference decides.
            for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
                if (x[i] != y[i])
                    return x[i] < y[i] ? 1 : -1;
            return 0;
        };
        struct Rule {
            int rule;
            int result;
        };
        const auto count = [](std::size_t x, std::size_t y) { return x == y ? 0 : (x > y ? 1 : -1); };
        const Rule rules[] = {
            {1, count(a.principalCarriers.size(), b.principalCarriers.size())},
            {2, count(a.ring, b.ring)},
            {3, count(a.atoms.size(), b.atoms.size())},
            {4, count(a.multipleLocants.size() + (a.benzene ? 3 : 0), b.multipleLocants.size() + (b.benzene ? 3 : 0))},
            {5, count(a.doubleLocants.size(), b.doubleLocants.size())},
            {6, count(a.branches.size(), b.branches.size())},
            {7, a.attachment != -1 && b.attachment != -1 ? cmpVec({a.attachment}, {b.attachment}) : 0},
            {8, cmpVec(a.principalLocants, b.principalLocants)},
            {9, cmpVec(a.multipleLocants, b.multipleLocants)},
            {10, cmpVec(a.doubleLocants, b.doubleLocants)},
            {11, cmpVec(a.branchLocants, b.branchLocants)},
        };
        for (const Rule& r : rules)
            if (r.result != 0) {
                decidedBy = r.rule;
                return r.result > 0;
            }
        decidedBy = 0;
        return false;
    }

    // All parents with all numberings, best first (ties kept together).
    std::vector<Candidate> candidates(int attachment, const std::set<int>& region) const
    {
        std::vector<Candidate> all;
        std::set<int> chainAtoms;
        for (int a : region)
            if (chainCarbon(a))
                chainAtoms.insert(a);
        const bool attachOnChain = attachment == -1 || chainAtoms.count(attachment);
        if (attachment == -1 || attachOnChain) {
            // Only paths from an end of the chains to an end: a path that stops where
            // the chain goes on loses to the longer path through it, which holds the
            // same groups and more (this keeps a branched chain's candidates few).
            const auto end = [&](int a) {
                int inside = 0;
                for (const graph::Neighbour& nb : p.adj[a])
                    inside += chainAtoms.count(nb.atom) ? 1 : 0;
                return inside <= 1;
            };
            std::vector<std::vector<int>> found;
            for (int start : chainAtoms)
                if (end(start))
                    paths(start, chainAtoms, found);
            std::erase_if(found, [&](const std::vector<int>& path) { return !end(path.back()); });
            for (auto& path : found) {
                if (attachment != -1 && std::find(path.begin(), path.end(), attachment) == path.end())
                    continue;
                Candidate c;
                c.atoms = path;
                all.push_back(c);
            }
        }
        for (std::size_t r = 0; r < p.rings.size(); ++r) {
            const auto& cycle = p.rings[r];
            if (!region.count(cycle[0]))
                continue;
            if (attachment != -1 && p.ringOf[attachment] != int(r))
                continue;
            const int n = int(cycle.size());
            for (int start = 0; start < n; ++start)
                for (int dir : {1, -1}) {
                    Candidate c;
                    c.ring = true;
                    c.benzene = p.aromaticRing[r];
                    for (int k = 0; k < n; ++k)
                        c.atoms.push_back(cycle[((start + dir * k) % n + n) % n]);
                    if (attachment != -1 && c.atoms[0] != attachment)
                        continue;
                    all.push_back(c);
                }
        }
        for (Candidate& c : all) {
            fillLocants(c);
            if (attachment != -1) {
                const auto at = std::find(c.atoms.begin(), c.atoms.end(), attachment);
                c.attachment = int(at - c.atoms.begin()) + 1;
            }
        }
        return all;
    }

    QString stemOf(int length) const
    {
        if (length < 1 || length > kLongestStem)
            beyond(QT_TRANSLATE_NOOP("naming", "Chains longer than twenty carbons are beyond what Vorelle names."));
        return QLatin1String(kStems[length]);
    }

    // The parent hydride's name with its unsaturation: "but-2-ene", "cyclohexa-1,3-diene", "benzene".
    QString hydride(const Candidate& c, bool omitLocants) const
    {
        if (c.benzene)
            return QStringLiteral("benzene");
        QString stem = (c.ring ? QStringLiteral("cyclo") : QString()) + stemOf(int(c.atoms.size()));
        std::vector<int> enes = c.doubleLocants;
        std::vector<int> ynes = c.tripleLocants;
        if (enes.empty() && ynes.empty())
            return stem + QStringLiteral("ane");
        // Ethene and a ring with one double bond need no locant for it: its place is 1.
        if ((!c.ring && c.atoms.size() == 2) || (c.ring && enes.size() == 1 && ynes.empty() && c.attachment == -1 && c.principalCarriers.empty()))
            omitLocants = true;
        const bool doubled = enes.size() > 1 || (enes.empty() && ynes.size() > 1);
        QString text = stem + (doubled ? QStringLiteral("a") : QString());
        const auto part = [&](const std::vector<int>& locants, const QString& ending) {
            QString piece;
            if (!omitLocants)
                piece += u'-' + locantList(locants) + u'-';
            piece += multiplier(int(locants.size())) + ending;
            return piece;
        };
        if (!enes.empty())
            text += part(enes, ynes.empty() ? QStringLiteral("ene") : QStringLiteral("en"));
        if (!ynes.empty()) {
            QString y = part(ynes, QStringLiteral("yne"));
            if (!enes.empty() && ynes.size() > 1 && !omitLocants)
                y = y; // "hexa-1,3-dien-5-yne" keeps the forms as they are
            text += y;
        }
        return text;
    }

    // The name of the branch that starts at `first`, bonded to `from`.
    Prefix substituent(int from, int first) const
    {
        if (const auto known = p.branchNames.find({from, first}); known != p.branchNames.end())
            return known->second;
        Prefix pre = nameBranch(from, first);
        p.branchNames[{from, first}] = pre;
        return pre;
    }

    Prefix nameBranch(int from, int first) const
    {
        Prefix pre;
        pre.atom = from;
        const QString& e = p.element(first);
        const int bondOrder = p.order(from, first);
        if (graph::isHalogen(e)) {
            static const std::map<QString, QString> halo = {{"F", "fluoro"}, {"Cl", "chloro"}, {"Br", "bromo"}, {"I", "iodo"}};
            pre.name = halo.at(e);
        } else if (e == u"O") {
            if (bondOrder == 2) {
                pre.name = QStringLiteral("oxo");
            } else if (p.adj[first].size() == 1) {
                if (p.molecule->atoms[first].charge != 0)
                    beyond(QT_TRANSLATE_NOOP("naming", "This ion is beyond what Vorelle names."));
                pre.name = QStringLiteral("hydroxy");
            } else {
                int other = -1;
                for (const graph::Neighbour& nb : p.adj[first])
                    if (nb.atom != from)
                        other = nb.atom;
                if (p.carbonKind[other] == Kind::Ester)
                    beyond(QT_TRANSLATE_NOOP("naming", "An ester written as a prefix (acyloxy) is beyond what Vorelle names."));
                const Prefix inner = substituent(first, other);
                // Methoxy, ethoxy, propoxy, butoxy and phenoxy are contracted, substituted or not.
                bool contracted = false;
                for (const char* alkyl : {"methyl", "ethyl", "propyl", "butyl", "phenyl"})
                    if (inner.name.endsWith(QLatin1String(alkyl))) {
                        pre.name = inner.name.chopped(2) + QStringLiteral("oxy");
                        pre.compound = inner.compound;
                        pre.substituted = inner.substituted;
                        contracted = true;
                        break;
                    }
                if (!contracted) {
                    QString innerName = inner.name;
                    if (inner.compound)
                        innerName = enclosed(innerName);
                    pre.name = innerName + QStringLiteral("oxy");
                    pre.compound = true;
                    pre.substituted = true;
                }
            }
        } else if (e == u"N") {
            if (p.adj[first].size() == 3)
                pre.name = QStringLiteral("nitro");
            else if (p.hydrogens(first) == 2)
                pre.name = QStringLiteral("amino");
            else
                beyond(QT_TRANSLATE_NOOP("naming", "This nitrogen group is beyond what Vorelle names."));
        } else {
            const Kind k = p.carbonKind[first];
            if (k == Kind::Acid)
                pre.name = QStringLiteral("carboxy");
            else if (k == Kind::Nitrile)
                pre.name = QStringLiteral("cyano");
            else if (k == Kind::Amide)
                pre.name = QStringLiteral("carbamoyl");
            else if (k == Kind::Aldehyde && (p.adj[first].size() == 2))
                pre.name = QStringLiteral("formyl");
            else if (k == Kind::Ester || k == Kind::AcylHalide || k == Kind::Carboxylate)
                beyond(QT_TRANSLATE_NOOP("naming", "This group as a prefix is beyond what Vorelle names."));
            else if (bondOrder != 1)
                beyond(QT_TRANSLATE_NOOP("naming", "Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names."));
            else
                pre = carbonSubstituent(from, first);
            pre.atom = from;
        }
        pre.sortKey = sortKeyOf(pre.name);
        return pre;
    }

    static QString sortKeyOf(const QString& name)
    {
        QString key = name;
        if (key.startsWith(QLatin1String("tert-")))
            key = key.mid(5);
        QString letters;
        for (QChar ch : key)
            if (ch.isLetter())
                letters += ch;
        return letters;
    }

    // The atoms of the branch from `first` away from `from`.
    std::set<int> regionOf(int from, int first) const
    {
        std::set<int> region{first};
        std::vector<int> queue{first};
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (const graph::Neighbour& nb : p.adj[queue[i]])
                if (nb.atom != from && !region.count(nb.atom)) {
                    region.insert(nb.atom);
                    queue.push_back(nb.atom);
                }
        return region;
    }

    Prefix carbonSubstituent(int from, int first) const
    {
        Namer inner(p, Kind::None);
        inner.excluded = from;
        const std::set<int> region = regionOf(from, first);
        std::vector<Candidate> all = inner.candidates(first, region);
        if (all.empty())
            beyond(QT_TRANSLATE_NOOP("naming", "This substituent is beyond what Vorelle names."));
        const Candidate best = inner.choose(all, nullptr);
        Built built = inner.build(best, nullptr);
        Prefix pre;
        const QString prefixes = built.name;
        QString body;
        if (best.benzene) {
            body = QStringLiteral("phenyl");
        } else {
            const bool terminal = best.attachment == 1;
            const bool plain = best.multipleLocants.empty();
            const int n = int(best.atoms.size());
            if (best.ring) {
                if (!plain)
                    beyond(QT_TRANSLATE_NOOP("naming", "Unsaturated ring substituents are beyond what Vorelle names."));
                body = QStringLiteral("cyclo") + stemOf(n) + QStringLiteral("yl");
            } else if (terminal && plain) {
                body = stemOf(n) + QStringLiteral("yl");
            } else {
                const bool omit = n <= 2;
                QString h = hydride(best, omit);
                if (h.endsWith(u'e'))
                    h.chop(1);
                body = omit ? h + QStringLiteral("yl") : h + u'-' + QString::number(best.attachment) + QStringLiteral("-yl");
                pre.compound = !omit;
            }
        }
        pre.name = prefixes + body;
        if (!prefixes.isEmpty()) {
            pre.compound = true;
            pre.substituted = true;
        }
        // Retained prefix names kept by the 2013 recommendations.
        if (pre.name == u"2-methylpropan-2-yl") {
            pre.name = QStringLiteral("tert-butyl");
            pre.compound = false;
        } else if (pre.name == u"phenylmethyl") {
            pre.name = QStringLiteral("benzyl");
            pre.compound = false;
        } else if (pre.name == u"1-oxoethyl") {
            pre.name = QStringLiteral("acetyl");
            pre.compound = false;
        }
        return pre;
    }

    // Picks the best candidate; `rule` receives the criterion that decided between the two best numberings.
    Candidate choose(std::vector<Candidate>& all, int* rule) const
    {
        // The alphabetical criterion needs the prefixes' names: computed for the tied best only.
        std::size_t best = 0;
        int decided = 0;
        for (std::size_t i = 1; i < all.size(); ++i) {
            int by = 0;
            if (better(all[i], all[best], by))
                best = i;
        }
        std::vector<std::size_t> tied;
        for (std::size_t i = 0; i < all.size(); ++i) {
            int by = 0;
            if (!better(all[best], all[i], by))
                tied.push_back(i);
        }
        // Among the candidates that lost, the best runner-up says which rule decided.
        std::size_t runnerUp = all.size();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (std::find(tied.begin(), tied.end(), i) != tied.end())
                continue;
            int by = 0;
            if (runnerUp == all.size() || better(all[i], all[runnerUp], by))
                runnerUp = i;
        }
        if (runnerUp < all.size())
            better(all[best], all[runnerUp], decided);
        if (tied.size() > 1) {
            // Lowest locants to the prefix cited first in alphabetical order.
            std::vector<int> bestOrder;
            std::size_t chosen = tied[0];
            for (std::size_t t : tied) {
                std::vector<Prefix> prefixes = prefixesOf(all[t]);
                std::stable_sort(prefixes.begin(), prefixes.end(), [](const Prefix& x, const Prefix& y) {
                    return x.sortKey < y.sortKey || (x.sortKey == y.sortKey && x.locant < y.locant);
                });
                std::vector<int> order;
                for (const Prefix& pr : prefixes)
                    order.push_back(pr.locant);
                if (bestOrder.empty() || order < bestOrder) {
                    if (!bestOrder.empty())
                        decided = 12;
                    bestOrder = order;
                    chosen = t;
                } else if (order != bestOrder && decided == 0) {
                    decided = 12;
                }
            }
            best = chosen;
        }
        if (rule)
            *rule = decided;
        return all[best];
    }

    std::vector<Prefix> prefixesOf(const Candidate& c) const
    {
        std::vector<Prefix> result;
        std::map<int, int> locantOf;
        for (int i = 0; i < int(c.atoms.size()); ++i)
            locantOf[c.atoms[i]] = i + 1;
        for (const auto& [a, b] : c.branches) {
            Prefix pre = substituent(a, b);
            pre.locant = locantOf[a];
            result.push_back(pre);
        }
        return result;
    }

    // Whether locants may be left out: the position is the only one possible.
    bool omitAllLocants(const Candidate& c, const std::vector<Prefix>& prefixes) const
    {
        const int n = int(c.atoms.size());
        const int suffixes = int(c.principalCarriers.size());
        const int multiples = int(c.multipleLocants.size());
        const bool terminalSuffix = carbonGroup(principal) && !c.ring;
        if (n == 1)
            return true;
        if (c.attachment != -1)
            return false;
        if (c.ring) {
            // A ring with one feature: its position is 1.
            const int features = suffixes + int(prefixes.size()) + multiples;
            return features <= 1 || (c.benzene && features - 0 <= 1);
        }
        if (n == 2) // ethane: one prefix or one suffix alone; a double bond is always at 1
            return suffixes + int(prefixes.size()) <= 1;
        // One feature whose every possible position is the same: propanone, butanone, propene.
        if (!prefixes.empty())
            return false;
        if (terminalSuffix)
            return multiples == 0;
        if (suffixes + multiples != 1)
            return false;
        if (suffixes == 1 && principal == Kind::Ketone)
            return n <= 4;
        if (multiples == 1)
            return n <= 3;
        return false;
    }

    // Puts the name together: prefixes in alphabetical order, parent, suffix.
    Built build(const Candidate& c, std::vector<Step>* steps) const
    {
        Built built;
        std::vector<Prefix> prefixes = prefixesOf(c);
        const bool omit = omitAllLocants(c, prefixes);
        std::map<QString, std::vector<Prefix>> byName;
        for (const Prefix& pre : prefixes)
            byName[pre.name].push_back(pre);
        std::vector<std::pair<QString, std::vector<Prefix>>> groups(byName.begin(), byName.end());
        const auto keyOf = [](const std::pair<QString, std::vector<Prefix>>& g) {
            const Prefix& first = g.second.front();
            if (first.compound && g.second.size() > 1)
                return first.sortKey; // multiplied compound prefix: bis(...) sorts by its own name
            return first.sortKey;
        };
        std::sort(groups.begin(), groups.end(), [&](const auto& x, const auto& y) { return keyOf(x) < keyOf(y); });
        QString prefixText;
        for (const auto& [name, list] : groups) {
            std::vector<int> locants;
            for (const Prefix& pre : list)
                locants.push_back(pre.locant);
            const int count = int(list.size());
            QString piece;
            const bool compound = list.front().compound;
            if (compound)
                piece = (count > 1 ? (list.front().substituted ? compoundMultiplier(count) : multiplier(count)) : QString()) + enclosed(name);
            else
                piece = multiplier(count) + (count > 1 && name.startsWith(QLatin1String("tert-")) ? u'-' + name : name); // di-tert-butyl
            if (!omit) {
                if (!prefixText.isEmpty())
                    prefixText += u'-';
                prefixText += locantList(locants) + u'-' + piece;
            } else {
                prefixText += piece;
            }
            if (steps)
                built.prefixSteps << tr("Prefix %1 at %2: %3").arg(name, locantList(locants), piece);
        }
        built.prefixes = prefixes;
        if (c.attachment != -1) {
            built.name = prefixText;
            return built;
        }
        // A prefix that ends in a letter before a parent starting with a locant is not possible here:
        // the parent begins with a letter.
        QString parent = hydride(c, omit);
        QString suffix;
        const int count = int(c.principalCarriers.size());
        if (count > 0) {
            QString ending = suffixOf(principal, c.principalOnRingCarbon);
            const bool retainedBenzene = c.benzene && count == 1;
            if (retainedBenzene) {
                static const std::map<Kind, QString> retained = {{Kind::Alcohol, "phenol"}, {Kind::Amine, "aniline"},
                    {Kind::Acid, "benzoic acid"}, {Kind::Carboxylate, "benzoate"}, {Kind::Ester, "benzoate"},
                    {Kind::Aldehyde, "benzaldehyde"}, {Kind::Nitrile, "benzonitrile"}, {Kind::Amide, "benzamide"},
                    {Kind::AcylHalide, "benzoyl"}};
                parent = retained.at(principal);
            } else {
                const bool terminal = carbonGroup(principal) && !c.ring;
                const QString mult = multiplier(count);
                QString head = mult + ending;
                const bool implied = !c.ring && c.atoms.size() == 2 && count == 1; // ethanol, 2-chloroethanol
                if (!terminal && !omit && !implied)
                    suffix = u'-' + locantList(c.principalLocants) + u'-' + head;
                else
                    suffix = head;
                if (startsWithVowel(head) && parent.endsWith(u'e'))
                    parent.chop(1);
                // The "a" of tetra, penta, ... is elided before "ol" and "one": hexane-1,2,3,4,5,6-hexol.
                if (mult.endsWith(u'a') && ending.startsWith(u'o') && principal != Kind::Acid && principal != Kind::Ester && principal != Kind::Carboxylate)
                    suffix.replace(mult + ending, mult.chopped(1) + ending);
            }
        }
        // Prefixes and the parent: "2-methylbutane", "chloroethane"; a hyphen
        // never stands between a prefix and the parent.
        built.name = prefixText + parent + suffix;
        if (principal == Kind::AcylHalide && count == 1) {
            // The halide is a word of its own: ethanoyl chloride.
            int halogen = -1;
            for (int a = 0; a < int(p.adj.size()); ++a)
                if (p.carbonKind[a] == Kind::AcylHalide)
                    for (const graph::Neighbour& h : p.adj[a])
                        if (graph::isHalogen(p.element(h.atom)))
                            halogen = h.atom;
            static const std::map<QString, QString> halide = {{"F", "fluoride"}, {"Cl", "chloride"}, {"Br", "bromide"}, {"I", "iodide"}};
            if (halogen == -1)
                beyond(QT_TRANSLATE_NOOP("naming", "This acyl halide is beyond what Vorelle names."));
            built.name += u' ' + halide.at(p.element(halogen));
        } else if (principal == Kind::AcylHalide) {
            beyond(QT_TRANSLATE_NOOP("naming", "Several acyl halide groups are beyond what Vorelle names."));
        }
        return built;
    }
};

// Names one neutral molecule part, or its anion, and the steps.
struct PartName {
    QString name;
    std::vector<Step> steps;
    std::vector<int> locants; // per atom of the part
};

QString ruleSentence(int rule)
{
    switch (rule) {
    case 1: return tr("it holds the most principal characteristic groups");
    case 2: return tr("a ring ranks before a chain");
    case 3: return tr("it is the longest chain");
    case 4: return tr("it has the most multiple bonds");
    case 5: return tr("it has the most double bonds");
    case 6: return tr("it carries the most substituents");
    case 7: return tr("the free valence gets the lowest locant");
    case 8: return tr("the principal characteristic group gets the lowest locant");
    case 9: return tr("the multiple bonds get the lowest locants");
    case 10: return tr("the double bonds get the lowest locants");
    case 11: return tr("the prefixes together get the lowest locants");
    case 12: return tr("the prefix cited first in alphabetical order gets the lowest locant");
    default: return tr("every choice gives the same name");
    }
}

PartName namePart(const Molecule& molecule, const std::vector<int>* onlyAtoms)
{
    (void)onlyAtoms;
    Perception p;
    p.molecule = &molecule;
    p.adj = graph::adjacency(molecule);
    findRings(p);
    perceive(p);
    const Kind principal = principalKind(p);
    int count = 0;
    for (Kind k : p.carbonKind)
        count += k == principal && k != Kind::None;
    for (Kind k : p.heteroKind)
        count += k == principal && k != Kind::None;
    if (principal == Kind::Ester)
        beyond(QT_TRANSLATE_NOOP("naming", "Only one ester group at a time is named here."));
    Namer namer(p, principal);
    std::set<int> everything;
    for (int a = 0; a < int(molecule.atoms.size()); ++a)
        everything.insert(a);
    std::vector<Candidate> all = namer.candidates(-1, everything);
    if (all.empty())
        beyond(QT_TRANSLATE_NOOP("naming", "There is no carbon chain or ring to name here."));
    int rule = 0;
    const Candidate best = namer.choose(all, &rule);
    if (int(best.principalCarriers.size()) != count)
        beyond(QT_TRANSLATE_NOOP("naming", "Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle."));
    PartName part;
    if (principal != Kind::None) {
        Step s{StepKind::PrincipalGroup, {}};
        s.texts << tr("Principal characteristic group: %1, cited as the suffix \"-%2\".")
                       .arg(kindWord(principal), suffixOf(principal, best.principalOnRingCarbon));
        part.steps.push_back(s);
    } else {
        part.steps.push_back({StepKind::PrincipalGroup, {tr("No characteristic group is cited as a suffix: the parent is a hydrocarbon.")}});
    }
    Built built = namer.build(best, &part.steps);
    {
        Step s{StepKind::Chain, {}};
        const QString parentKind = best.benzene ? tr("benzene ring") : best.ring ? QCoreApplication::translate("naming", "ring of %n carbon atoms", nullptr, int(best.atoms.size()))
                                                                              : QCoreApplication::translate("naming", "chain of %n carbon atoms", nullptr, int(best.atoms.size()));
        s.texts << tr("Parent: the %1 (%2).").arg(parentKind, namer.hydride(best, true));
        if (rule >= 1 && rule <= 6)
            s.texts << tr("It was chosen because %1.").arg(ruleSentence(rule));
        part.steps.push_back(s);
    }
    {
        Step s{StepKind::Numbering, {}};
        s.texts << tr("Numbering: %1.").arg(rule >= 7 ? ruleSentence(rule) : ruleSentence(0));
        part.steps.push_back(s);
    }
    if (!built.prefixSteps.isEmpty())
        part.steps.push_back({StepKind::Prefix, built.prefixSteps});
    part.name = built.name;
    part.locants.assign(molecule.atoms.size(), 0);
    for (int i = 0; i < int(best.atoms.size()); ++i)
        part.locants[best.atoms[i]] = i + 1;
    return part;
}

struct Retained {
    const char* systematic;
    const char* retained;
};

// Retained and traditional names kept beside the systematic ones (docs/naming.md lists them).
constexpr Retained kRetained[] = {
    {"methanoic acid", "formic acid"}, {"ethanoic acid", "acetic acid"}, {"propanoic acid", "propionic acid"},
    {"butanoic acid", "butyric acid"}, {"ethanedioic acid", "oxalic acid"}, {"prop-2-enoic acid", "acrylic acid"},
    {"methanal", "formaldehyde"}, {"ethanal", "acetaldehyde"}, {"propanal", "propionaldehyde"}, {"butanal", "butyraldehyde"},
    {"propanone", "acetone"}, {"butanone", "methyl ethyl ketone"},
    {"methanol", "methyl alcohol"}, {"ethanol", "ethyl alcohol"}, {"propan-2-ol", "isopropyl alcohol"},
    {"propan-1-ol", "propyl alcohol"}, {"ethane-1,2-diol", "ethylene glycol"}, {"propane-1,2,3-triol", "glycerol"},
    {"2-methylpropan-2-ol", "tert-butyl alcohol"},
    {"methylbenzene", "toluene"}, {"ethenylbenzene", "styrene"}, {"phenylamine", "aniline"},
    {"1,2-dimethylbenzene", "o-xylene"}, {"1,3-dimethylbenzene", "m-xylene"}, {"1,4-dimethylbenzene", "p-xylene"},
    {"(propan-2-yl)benzene", "cumene"}, {"phenylmethanol", "benzyl alcohol"},
    {"ethene", "ethylene"}, {"prop-1-ene", "propylene"}, {"ethyne", "acetylene"}, {"propene", "propylene"},
    {"2-methylpropane", "isobutane"}, {"2-methylbutane", "isopentane"}, {"2,2-dimethylpropane", "neopentane"},
    {"trichloromethane", "chloroform"}, {"tetrachloromethane", "carbon tetrachloride"}, {"dichloromethane", "methylene chloride"},
    {"ethanenitrile", "acetonitrile"}, {"ethanamide", "acetamide"}, {"ethanoyl chloride", "acetyl chloride"},
    {"ethoxyethane", "diethyl ether"}, {"methoxymethane", "dimethyl ether"}, {"methoxybenzene", "anisole"},
    {"chloroethene", "vinyl chloride"}, {"2-hydroxypropanoic acid", "lactic acid"}, {"methanamine", "methylamine"},
    {"ethanamine", "ethylamine"},
};

// Acid stems whose retained forms also name their esters and salts.
constexpr Retained kRetainedAnions[] = {
    {"methanoate", "formate"}, {"ethanoate", "acetate"}, {"propanoate", "propionate"}, {"butanoate", "butyrate"},
    {"ethanedioate", "oxalate"},
};

} // namespace

QString systematicForRetained(const QString& retained)
{
    for (const Retained& r : kRetained)
        if (retained == QLatin1String(r.retained))
            return QLatin1String(r.systematic);
    for (const Retained& r : kRetainedAnions)
        if (retained == QLatin1String(r.retained))
            return QLatin1String(r.systematic);
    return {};
}

namespace {

QString retainedFor(const QString& systematic)
{
    for (const Retained& r : kRetained)
        if (systematic == QLatin1String(r.systematic))
            return QLatin1String(r.retained);
    return {};
}

QString retainedAnion(const QString& anion)
{
    for (const Retained& r : kRetainedAnions)
        if (anion == QLatin1String(r.systematic))
            return QLatin1String(r.retained);
    return {};
}

QString cationName(const QString& element)
{
    static const std::map<QString, QString> names = {{"Li", "lithium"}, {"Na", "sodium"}, {"K", "potassium"},
        {"Rb", "rubidium"}, {"Cs", "caesium"}, {"Be", "beryllium"}, {"Mg", "magnesium"}, {"Ca", "calcium"},
        {"Sr", "strontium"}, {"Ba", "barium"}, {"Al", "aluminium"}, {"Zn", "zinc"}};
    const auto found = names.find(element);
    return found == names.end() ? QString() : found->second;
}

// A part of a molecule as a molecule of its own, with the map back.
Molecule extract(const Molecule& molecule, const std::vector<int>& atoms, std::vector<int>& newIndex)
{
    newIndex.assign(molecule.atoms.size(), -1);
    Molecule part;
    for (int a : atoms) {
        newIndex[a] = int(part.atoms.size());
        part.atoms.push_back(molecule.atoms[a]);
    }
    for (const Bond& b : molecule.bonds)
        if (newIndex[b.from] != -1 && newIndex[b.to] != -1)
            part.bonds.push_back({newIndex[b.from], newIndex[b.to], b.order, b.mark});
    return part;
}

// Turns charged nitro groups ([N+](=O)[O-]) into the neutral five-bond form the namer reads.
Molecule neutralNitro(Molecule molecule)
{
    const auto adj = graph::adjacency(molecule);
    for (int a = 0; a < int(molecule.atoms.size()); ++a) {
        Atom& atom = molecule.atoms[a];
        if (atom.element != u"N" || atom.charge != 1)
            continue;
        for (const graph::Neighbour& nb : adj[a]) {
            Atom& o = molecule.atoms[nb.atom];
            if (o.element == u"O" && o.charge == -1 && nb.order == 1 && adj[nb.atom].size() == 1) {
                o.charge = 0;
                atom.charge = 0;
                for (Bond& b : molecule.bonds)
                    if ((b.from == a && b.to == nb.atom) || (b.to == a && b.from == nb.atom))
                        b.order = 2;
                break;
            }
        }
    }
    return molecule;
}

Naming nameEster(const Molecule& molecule)
{
    // Split at the single-bonded oxygen of the ester: the acid part becomes
    // the anion (-oate), the other part the alkyl group named first.
    const auto adj = graph::adjacency(molecule);
    Perception p;
    p.molecule = &molecule;
    p.adj = adj;
    findRings(p);
    perceive(p);
    int acyl = -1, oxygen = -1, alkyl = -1;
    int esters = 0;
    for (int c = 0; c < int(molecule.atoms.size()); ++c)
        if (p.carbonKind[c] == Kind::Ester) {
            ++esters;
            acyl = c;
            for (const graph::Neighbour& nb : adj[c])
                if (p.element(nb.atom) == u"O" && nb.order == 1)
                    oxygen = nb.atom;
        }
    if (esters != 1)
        beyond(QT_TRANSLATE_NOOP("naming", "Only one ester group at a time is named here."));
    for (const graph::Neighbour& nb : adj[oxygen])
        if (nb.atom != acyl)
            alkyl = nb.atom;
    if (principalKind(p) != Kind::Ester)
        beyond(QT_TRANSLATE_NOOP("naming", "An ester beside a more senior group is beyond what Vorelle names."));
    Namer namer(p, Kind::None);
    const std::set<int> alkylRegion = namer.regionOf(oxygen, alkyl);
    if (alkylRegion.count(acyl))
        beyond(QT_TRANSLATE_NOOP("naming", "Cyclic esters (lactones) are beyond what Vorelle names."));
    // The alkyl part's name, as a substituent on the oxygen.
    const Prefix alkylName = namer.substituent(oxygen, alkyl);
    // The acid part: everything but the alkyl region, with the oxygen as O-.
    std::vector<int> acidAtoms;
    for (int a = 0; a < int(molecule.atoms.size()); ++a)
        if (!alkylRegion.count(a))
            acidAtoms.push_back(a);
    std::vector<int> index;
    Molecule acid = extract(molecule, acidAtoms, index);
    acid.atoms[index[oxygen]].charge = -1;
    PartName anion = namePart(acid, nullptr);
    Naming naming;
    naming.systematic = alkylName.name + u' ' + anion.name;
    const QString retainedAcid = retainedAnion(anion.name);
    if (!retainedAcid.isEmpty())
        naming.retained = alkylName.name + u' ' + retainedAcid;
    naming.steps.push_back({StepKind::Class, {tr("An ester is named as two words: the alkyl group on the oxygen (%1), then the acid's anion (%2).")
                                                    .arg(alkylName.name, anion.name)}});
    for (const Step& s : anion.steps)
        naming.steps.push_back(s);
    naming.locants.assign(molecule.atoms.size(), 0);
    for (int a : acidAtoms)
        naming.locants[a] = anion.locants[index[a]];
    return naming;
}

Naming nameSalt(const Molecule& molecule, const std::vector<std::vector<int>>& parts)
{
    QString cation;
    std::vector<int> anionPart;
    int anions = 0;
    QString anionFormula;
    for (const auto& part : parts) {
        if (part.size() == 1 && graph::isMetal(molecule.atoms[part[0]].element) && molecule.atoms[part[0]].charge > 0) {
            const QString name = cationName(molecule.atoms[part[0]].element);
            if (name.isEmpty() || (!cation.isEmpty() && cation != name))
                beyond(QT_TRANSLATE_NOOP("naming", "This salt is beyond what Vorelle names."));
            cation = name;
            continue;
        }
        std::vector<int> index;
        const Molecule piece = extract(molecule, part, index);
        const QString formula = molecularFormula(piece) + QString::number(std::count_if(piece.atoms.begin(), piece.atoms.end(), [](const Atom& a) { return a.charge != 0; }));
        if (!anionFormula.isEmpty() && anionFormula != formula)
            beyond(QT_TRANSLATE_NOOP("naming", "Salts of more than one acid are beyond what Vorelle names."));
        anionFormula = formula;
        if (anionPart.empty())
            anionPart = part;
        ++anions;
    }
    if (cation.isEmpty() || anionPart.empty())
        beyond(QT_TRANSLATE_NOOP("naming", "Only salts of a metal and a carboxylic acid are named here."));
    int charge = 0;
    for (const Atom& atom : molecule.atoms)
        charge += atom.charge;
    if (charge != 0)
        beyond(QT_TRANSLATE_NOOP("naming", "The charges of this salt do not add up to zero."));
    std::vector<int> index;
    const Molecule anionMolecule = extract(molecule, anionPart, index);
    PartName anion = namePart(anionMolecule, nullptr);
    if (!anion.name.endsWith(QLatin1String("oate")) && !anion.name.endsWith(QLatin1String("carboxylate")))
        beyond(QT_TRANSLATE_NOOP("naming", "Only salts of carboxylic acids are named here."));
    Naming naming;
    naming.systematic = cation + u' ' + anion.name;
    const QString retainedAcid = retainedAnion(anion.name);
    if (!retainedAcid.isEmpty())
        naming.retained = cation + u' ' + retainedAcid;
    naming.steps.push_back({StepKind::Class, {tr("A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).").arg(cation, anion.name)}});
    for (const Step& s : anion.steps)
        naming.steps.push_back(s);
    naming.locants.assign(molecule.atoms.size(), 0);
    for (int a : anionPart)
        naming.locants[a] = anion.locants[index[a]];
    return naming;
}

} // namespace

NameOutcome nameOf(const Molecule& input)
{
    try {
        if (input.atoms.empty())
            beyond(QT_TRANSLATE_NOOP("naming", "There is no structure to name."));
        if (int(input.atoms.size()) > graph::kMaxAtoms)
            beyond(QT_TRANSLATE_NOOP("naming", "The structure is too large."));
        const Molecule molecule = neutralNitro(input);
        bool carbon = false;
        for (const Atom& atom : molecule.atoms)
            carbon = carbon || atom.element == u"C";
        if (!carbon)
            beyond(QT_TRANSLATE_NOOP("naming", "Compounds without carbon are named by the rules for inorganic compounds, not here."));
        const auto parts = graph::components(molecule);
        Naming naming;
        if (parts.size() > 1) {
            naming = nameSalt(molecule, parts);
        } else {
            bool charged = false;
            for (const Atom& atom : molecule.atoms)
                charged = charged || atom.charge != 0;
            if (charged)
                beyond(QT_TRANSLATE_NOOP("naming", "Ions are beyond what Vorelle names; salts are named with their cation."));
            bool ester = false;
            {
                Perception p;
                p.molecule = &molecule;
                p.adj = graph::adjacency(molecule);
                findRings(p);
                perceive(p);
                ester = principalKind(p) == Kind::Ester;
            }
            if (ester) {
                naming = nameEster(molecule);
            } else {
                PartName part = namePart(molecule, nullptr);
                naming.systematic = part.name;
                naming.steps = part.steps;
                naming.locants = part.locants;
            }
        }
        // The syllabus form of the retained parents: phenylamine for aniline.
        if (naming.systematic == u"aniline")
            naming.systematic = QStringLiteral("phenylamine");
        if (naming.retained.isEmpty())
            naming.retained = retainedFor(naming.systematic);
        // Acetic acid keeps its name when substituted: 2-hydroxyethanoic acid, 2-hydroxyacetic acid.
        if (naming.retained.isEmpty()) {
            static const std::pair<const char*, const char*> parents[] = {{"ethanoic acid", "acetic acid"}, {"ethanoate", "acetate"},
                {"ethanenitrile", "acetonitrile"}, {"ethanamide", "acetamide"},
                {"benzene-1,2-dicarboxylic acid", "phthalic acid"}, {"benzene-1,3-dicarboxylic acid", "isophthalic acid"},
                {"benzene-1,4-dicarboxylic acid", "terephthalic acid"}};
            for (const auto& [systematicEnd, retainedEnd] : parents) {
                const QLatin1String end(systematicEnd);
                if (naming.systematic.endsWith(end) && !naming.systematic.endsWith(QLatin1String("methanoic acid"))
                    && !naming.systematic.endsWith(QLatin1String("methanoate"))) {
                    naming.retained = naming.systematic.chopped(end.size()) + QLatin1String(retainedEnd);
                    break;
                }
            }
        }
        bool stated = false;
        for (const Atom& atom : input.atoms)
            stated = stated || atom.chirality != Chirality::None;
        for (const Bond& bond : input.bonds)
            stated = stated || bond.mark != BondMark::None;
        if (stated) {
            const stereo::Found found = stereo::describe(input, naming.locants);
            Step step{StepKind::Stereo, {}};
            if (!found.descriptors.empty()) {
                // Double bonds that could carry E/Z: C=C outside rings (ring bonds of a benzene ring never do).
                int doubleBonds = 0;
                {
                    Perception p;
                    p.molecule = &input;
                    p.adj = graph::adjacency(input);
                    findRings(p);
                    for (const Bond& bond : input.bonds)
                        doubleBonds += bond.order == 2 && input.atoms[bond.from].element == u"C" && input.atoms[bond.to].element == u"C"
                            && !(p.ringOf[bond.from] != -1 && p.ringOf[bond.from] == p.ringOf[bond.to]);
                }
                const QString prefix = stereo::prefixFor(found.descriptors, doubleBonds == 1);
                for (const stereo::Descriptor& d : found.descriptors)
                    step.texts << tr("At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).").arg(d.locant).arg(d.label);
                // Both names carry the descriptors; in an ester or salt they go before the anion's name.
                const qsizetype space = naming.systematic.lastIndexOf(u' ');
                const bool twoWords = space > 0 && !naming.systematic.endsWith(QLatin1String(" acid")) && !naming.systematic.endsWith(QLatin1String("ide"));
                const auto put = [&](QString& name) {
                    if (name.isEmpty())
                        return;
                    const qsizetype at = twoWords ? name.lastIndexOf(u' ') + 1 : 0;
                    name.insert(at, prefix);
                };
                put(naming.systematic);
                put(naming.retained);
            }
            if (found.unplaced > 0 || found.undetermined > 0)
                step.texts << tr("Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.");
            naming.steps.push_back(step);
        } else {
            naming.steps.push_back({StepKind::Stereo, {tr("The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.")}});
        }
        naming.steps.push_back({StepKind::Assembled, {tr("Name: %1").arg(naming.systematic)}});
        if (!naming.retained.isEmpty())
            naming.steps.push_back({StepKind::Retained, {tr("Retained or traditional name: %1").arg(naming.retained)}});
        return naming;
    } catch (const Beyond& b) {
        return BeyondScope{b.reason};
    }
}

} // namespace naming
