#include "core/naming/graph.h"
#include "core/naming/naming.h"

#include "core/formula/structuralformula.h"

#include <QCoreApplication>

#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace naming {

std::variant<Molecule, Unreadable> parseCondensed(QStringView formula)
{
    // Salts of carboxylic acids as books write them: CH3COONa, (CH3COO)2Ca is not read.
    static const char* const metals[] = {"Na", "Li", "K"};
    for (const char* metal : metals) {
        const QLatin1String symbol(metal);
        if (formula.endsWith(symbol) && formula.chopped(symbol.size()).endsWith(QLatin1String("COO"))) {
            auto acid = parseCondensed(formula.chopped(symbol.size()).toString() + u'H');
            if (auto* molecule = std::get_if<Molecule>(&acid)) {
                const auto adj = graph::adjacency(*molecule);
                for (int o = int(molecule->atoms.size()) - 1; o >= 0; --o)
                    if (molecule->atoms[o].element == u"O" && molecule->atoms[o].hydrogens == 1 && adj[o].size() == 1) {
                        molecule->atoms[o].hydrogens = 0;
                        molecule->atoms[o].charge = -1;
                        break;
                    }
                Atom cation;
                cation.element = symbol;
                cation.charge = 1;
                molecule->atoms.push_back(cation);
            }
            return acid;
        }
    }
    const std::variant<structure::Molecule, structure::Refusal> read = structure::read(formula);
    if (const auto* refusal = std::get_if<structure::Refusal>(&read)) {
        const qsizetype at = refusal->piece.isEmpty() ? 0 : formula.indexOf(refusal->piece);
        return Unreadable{int(std::max<qsizetype>(at, 0)), structure::describe(*refusal)};
    }
    const auto& plain = std::get<structure::Molecule>(read);
    Molecule molecule;
    for (const structure::Atom& atom : plain.atoms)
        {
        Atom converted;
        converted.element = atom.element;
        converted.charge = atom.charge;
        converted.hydrogens = atom.hydrogens;
        molecule.atoms.push_back(converted);
    }
    for (const structure::Bond& bond : plain.bonds)
        molecule.bonds.push_back({bond.from, bond.to, bond.order});
    // Hydrogens written as atoms (the H of HCHO, HCOOH) become counts on their neighbours.
    std::vector<int> keep;
    for (int a = 0; a < int(molecule.atoms.size()); ++a)
        if (molecule.atoms[a].element != u"H" || molecule.atoms.size() == 1)
            keep.push_back(a);
    if (keep.size() == molecule.atoms.size())
        return molecule;
    std::vector<int> index(molecule.atoms.size(), -1);
    Molecule folded;
    for (int a : keep) {
        index[a] = int(folded.atoms.size());
        folded.atoms.push_back(molecule.atoms[a]);
    }
    for (const Bond& bond : molecule.bonds) {
        if (index[bond.from] != -1 && index[bond.to] != -1)
            folded.bonds.push_back({index[bond.from], index[bond.to], bond.order});
        else if (index[bond.from] != -1)
            ++folded.atoms[index[bond.from]].hydrogens;
        else if (index[bond.to] != -1)
            ++folded.atoms[index[bond.to]].hydrogens;
    }
    return folded;
}

} // namespace naming

namespace naming {
namespace {

// The molecule with each ring drawn together into one node (C6H5, C6H4, C6H11)
// and the oxygens of C=O and NO2 folded into their atom, as a book writes them.
struct Contracted {
    std::vector<QString> label;             // "CH3", "CO", "C6H5", "OH", "NO2", "Na"
    std::vector<std::vector<std::pair<int, int>>> adj; // node, bond order
    std::vector<bool> plainCarbon;          // a carbon without C=O: a good place to start
    std::vector<bool> metal;
};

QString hydrogens(int count)
{
    return count == 0 ? QString() : count == 1 ? QStringLiteral("H") : QStringLiteral("H%1").arg(count);
}

// Symbols with their counts in alphabetical order: "Cl3", "BrCl".
QString counted(const std::map<QString, int>& counts)
{
    QString text;
    for (const auto& [symbol, count] : counts)
        if (count > 0)
            text += symbol + (count > 1 ? QString::number(count) : QString());
    return text;
}

std::optional<Contracted> contract(const Molecule& m)
{
    const auto adj = graph::adjacency(m);
    const int n = int(m.atoms.size());
    // Ring atoms: those left after pruning leaves.
    std::vector<int> degree(n);
    std::vector<bool> pruned(n, false);
    for (int a = 0; a < n; ++a)
        degree[a] = int(adj[a].size());
    for (bool again = true; again;) {
        again = false;
        for (int a = 0; a < n; ++a)
            if (!pruned[a] && degree[a] <= 1) {
                pruned[a] = true;
                for (const auto& nb : adj[a])
                    if (!pruned[nb.atom])
                        --degree[nb.atom];
                again = true;
            }
    }
    std::vector<int> node(n, -1);
    std::vector<bool> folded(n, false);
    Contracted c;
    // Each ring (a cycle of carbons) becomes one node.
    for (int a = 0; a < n; ++a) {
        if (pruned[a] || node[a] != -1)
            continue;
        std::vector<int> ring{a};
        node[a] = int(c.label.size());
        for (std::size_t i = 0; i < ring.size(); ++i)
            for (const auto& nb : adj[ring[i]])
                if (!pruned[nb.atom] && node[nb.atom] == -1) {
                    node[nb.atom] = node[a];
                    ring.push_back(nb.atom);
                }
        int h = 0;
        int oxo = 0;
        std::map<QString, int> halogens;
        for (int r : ring) {
            if (m.atoms[r].element != u"C" || degree[r] != 2)
                return std::nullopt; // fused rings or rings with other atoms have no book form here
            h += m.atoms[r].hydrogens;
            // A ring ketone is C6H10O, not C6H10=O; ring halogens are written with the ring: C6H5Cl, C6H4Cl2.
            for (const auto& nb : adj[r]) {
                if (adj[nb.atom].size() != 1)
                    continue;
                if (m.atoms[nb.atom].element == u"O" && nb.order == 2) {
                    folded[nb.atom] = true;
                    ++oxo;
                } else if (graph::isHalogen(m.atoms[nb.atom].element) && m.atoms[nb.atom].hydrogens == 0) {
                    folded[nb.atom] = true;
                    ++halogens[m.atoms[nb.atom].element];
                }
            }
        }
        c.label.push_back(QStringLiteral("C%1").arg(ring.size()) + hydrogens(h) + counted(halogens) + counted({{QStringLiteral("O"), oxo}}));
        // A plain ring leads (C6H5CH3); one that carries its own groups follows a carbon chain (CH3C6H4Cl).
        c.plainCarbon.push_back(halogens.empty() && oxo == 0);
        c.metal.push_back(false);
    }
    // Labels first, so that an atom folded into a group written after it
    // ("[O-][N+](=O)...", "ClCCCl") never becomes a node of its own.
    std::vector<QString> labels(static_cast<std::size_t>(n));
    std::vector<bool> carbonyls(std::size_t(n), false);
    for (int a = 0; a < n; ++a) {
        if (node[a] != -1 || folded[a])
            continue;
        const Atom& atom = m.atoms[a];
        QString label = atom.element + hydrogens(atom.hydrogens);
        bool carbonyl = false;
        if (atom.element == u"C") {
            for (const auto& nb : adj[a])
                if (m.atoms[nb.atom].element == u"O" && nb.order == 2 && adj[nb.atom].size() == 1) {
                    folded[nb.atom] = true;
                    carbonyl = true;
                    label += u'O';
                }
            // Halogens stand in their carbon's group, as books write CCl4, CH3CCl3, CH3CHClCH3, CH3COCl.
            std::map<QString, int> halogens;
            for (const auto& nb : adj[a])
                if (graph::isHalogen(m.atoms[nb.atom].element) && adj[nb.atom].size() == 1 && m.atoms[nb.atom].hydrogens == 0
                    && m.atoms[nb.atom].charge == 0) {
                    folded[nb.atom] = true;
                    ++halogens[m.atoms[nb.atom].element];
                }
            label += counted(halogens);
        } else if (atom.element == u"N") {
            int oxygens = 0;
            for (const auto& nb : adj[a])
                if (m.atoms[nb.atom].element == u"O" && adj[nb.atom].size() == 1)
                    ++oxygens;
            if (oxygens == 2) {
                for (const auto& nb : adj[a])
                    if (m.atoms[nb.atom].element == u"O")
                        folded[nb.atom] = true;
                label = QStringLiteral("NO2");
            }
        }
        labels[std::size_t(a)] = label;
        carbonyls[std::size_t(a)] = carbonyl;
    }
    for (int a = 0; a < n; ++a) {
        if (node[a] != -1 || folded[a])
            continue;
        node[a] = int(c.label.size());
        c.label.push_back(labels[std::size_t(a)]);
        c.plainCarbon.push_back(m.atoms[a].element == u"C" && !carbonyls[std::size_t(a)]);
        c.metal.push_back(graph::isMetal(m.atoms[a].element));
    }
    c.adj.resize(c.label.size());
    for (const Bond& b : m.bonds) {
        if (folded[b.from] || folded[b.to] || node[b.from] == node[b.to])
            continue;
        c.adj[node[b.from]].push_back({node[b.to], b.order});
        c.adj[node[b.to]].push_back({node[b.from], b.order});
    }
    // What is left must be a tree (per part).
    int edges = 0;
    for (const auto& list : c.adj)
        edges += int(list.size());
    edges /= 2;
    Molecule shape;
    shape.atoms.resize(c.label.size());
    for (int a = 0; a < int(c.adj.size()); ++a)
        for (const auto& [b, order] : c.adj[a])
            if (a < b)
                shape.bonds.push_back({a, b, order});
    if (edges != int(c.label.size()) - int(graph::components(shape).size()))
        return std::nullopt;
    return c;
}

class Writer {
public:
    explicit Writer(const Contracted& c)
        : c(c)
    {
    }

    // The longest path from `start`, not through `from`.
    std::vector<int> longestFrom(int start, int from) const
    {
        std::vector<int> best{start};
        for (const auto& [next, order] : c.adj[start]) {
            if (next == from)
                continue;
            std::vector<int> tail = longestFrom(next, start);
            if (tail.size() + 1 > best.size()) {
                best = {start};
                best.insert(best.end(), tail.begin(), tail.end());
            }
        }
        return best;
    }

    int order(int a, int b) const
    {
        for (const auto& [next, o] : c.adj[a])
            if (next == b)
                return o;
        return 0;
    }

    QString bondSign(int a, int b) const
    {
        const int o = order(a, b);
        if (o == 3 && c.label[b] == u"N")
            return {}; // CH3CN
        return o == 2 ? QStringLiteral("=") : o == 3 ? QStringLiteral("\u2261") : QString();
    }

    bool methyl(int a) const { return c.adj[a].size() == 1 && c.label[a] == u"CH3"; }

    // `skipped`: neighbours already written (the methyls of a leading (CH3)3C).
    QString chain(const std::vector<int>& path, int from, const std::set<int>& skipped = {}) const
    {
        QString text;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const int a = path[i];
            if (i > 0)
                text += bondSign(path[i - 1], a);
            text += c.label[a];
            const int previous = i > 0 ? path[i - 1] : from;
            int next = i + 1 < path.size() ? path[i + 1] : -1;
            // Branches, identical ones counted: C(CH3)2.
            QStringList branches;
            for (const auto& [b, o] : c.adj[a])
                if (b != previous && b != next && !skipped.count(b))
                    branches << bondSign(a, b) + chain(longestFrom(b, a), a);
            // A chain that ends in a group its last carbon also carries as a
            // branch collects them: C6H2(NO2)3, not C6H2(NO2)2NO2.
            bool last = next == -1;
            if (!last && i + 2 == path.size() && c.adj[next].size() == 1) {
                const QString end = bondSign(a, next) + c.label[next];
                if (branches.contains(end)) {
                    branches << end;
                    last = true;
                }
            }
            branches.sort();
            for (qsizetype k = 0; k < branches.size();) {
                qsizetype same = k;
                while (same < branches.size() && branches[same] == branches[k])
                    ++same;
                const qsizetype count = same - k;
                const bool simple = branches[k].size() <= 2 && !branches[k].front().isDigit() && count == 1 && last;
                text += simple ? branches[k] : u'(' + branches[k] + u')' + (count > 1 ? QString::number(count) : QString());
                k = same;
            }
            if (last)
                break;
        }
        return text;
    }

    // A carbon with three or four methyls is written as books do: (CH3)3COH,
    // (CH3)3CCH2CH3, C(CH3)4. Empty when the path does not start so.
    QString tertiary(const std::vector<int>& path) const
    {
        if (path.size() < 2 || !methyl(path[0]) || !c.label[path[1]].startsWith(u'C') || c.label[path[1]].startsWith(QLatin1String("Cl")))
            return {};
        const int centre = path[1];
        std::set<int> methyls;
        for (const auto& [b, o] : c.adj[centre])
            if (o == 1 && methyl(b))
                methyls.insert(b);
        if (methyls.size() < 3)
            return {};
        if (methyls.size() == c.adj[centre].size()) // C(CH3)4, but (CH3)3CH
            return c.label[centre] == u"C" ? QStringLiteral("C(CH3)%1").arg(methyls.size())
                                           : QStringLiteral("(CH3)%1").arg(methyls.size()) + c.label[centre];
        std::vector<int> longest{centre};
        for (const auto& [b, o] : c.adj[centre]) {
            if (methyls.count(b))
                continue;
            std::vector<int> tail = longestFrom(b, centre);
            if (tail.size() + 1 > longest.size()) {
                longest = {centre};
                longest.insert(longest.end(), tail.begin(), tail.end());
            }
        }
        QString rest = chain(longest, -1, methyls);
        return QStringLiteral("(CH3)%1").arg(methyls.size()) + rest;
    }

    // The book's form of one part: the longest chain, started at a plain
    // carbon, with its first multiple bond or C=O as early as possible.
    QString part(const std::vector<int>& members) const
    {
        std::vector<int> best;
        std::tuple<int, int, int> bestKey{-1, 0, 0};
        for (int start : members) {
            if (c.adj[start].size() > 1)
                continue;
            const std::vector<int> path = longestFrom(start, -1);
            int feature = int(path.size());
            for (std::size_t i = 0; i < path.size(); ++i) {
                const bool multiple = i + 1 < path.size() && order(path[i], path[i + 1]) > 1;
                if (multiple || (c.label[path[i]].contains(u'O') && c.label[path[i]].startsWith(u'C'))) {
                    feature = int(i);
                    break;
                }
            }
            int carbons = 0;
            for (int a : path)
                carbons += c.label[a].startsWith(u'C') && !c.label[a].startsWith(QLatin1String("Cl"));
            const std::tuple<int, int, int> key{carbons * 1000 + int(path.size()) * 2 + (c.plainCarbon[start] ? 1 : 0), -feature, -start};
            if (key > bestKey) {
                bestKey = key;
                best = path;
            }
        }
        if (best.empty())
            best = {members.front()};
        QString text = tertiary(best);
        if (text.isEmpty())
            text = chain(best, -1);
        // A chain that starts at a hydroxyl or amino group is written HO-, H2N-.
        if (text.startsWith(QLatin1String("OH")))
            text.replace(0, 2, QStringLiteral("HO"));
        else if (text.startsWith(QLatin1String("NH2")))
            text.replace(0, 3, QStringLiteral("H2N"));
        return text;
    }

    const Contracted& c;
};

} // namespace

QString condensedFormula(const Molecule& molecule)
{
    if (molecule.atoms.empty())
        return {};
    const auto contracted = contract(molecule);
    if (!contracted)
        return {};
    Molecule shape;
    shape.atoms.resize(contracted->label.size());
    for (int a = 0; a < int(contracted->adj.size()); ++a)
        for (const auto& [b, order] : contracted->adj[a])
            if (a < b)
                shape.bonds.push_back({a, b, order});
    const Writer writer(*contracted);
    QString organic, metals;
    for (const auto& members : graph::components(shape)) {
        if (members.size() == 1 && contracted->metal[members[0]])
            metals += contracted->label[members[0]];
        else
            organic += (organic.isEmpty() ? QString() : QStringLiteral(".")) + writer.part(members);
    }
    return organic + metals;
}

} // namespace naming
