#include "core/naming/namerstages.h"

// Perception: the rings, and which atoms form which characteristic group.
// A group the rules know is recognised here and named from its lexicon row.
namespace naming {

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
        const int expected = graph::valence(atom);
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
        if (k != Kind::None && (best == Kind::None || lexicon::group(k).seniority < lexicon::group(best).seniority))
            best = k;
    };
    for (Kind k : p.carbonKind)
        consider(k);
    for (Kind k : p.heteroKind)
        consider(k);
    return best;
}

Perception perceived(const Molecule& molecule)
{
    Perception p;
    p.molecule = &molecule;
    p.adj = graph::adjacency(molecule);
    findRings(p);
    perceive(p);
    return p;
}

} // namespace naming
