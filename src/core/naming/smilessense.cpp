#include "core/naming/smilessense.h"

#include <QCoreApplication>

#include <algorithm>

namespace naming::smiles {
namespace {

// The most bonds an atom of the organic subset (written without brackets) may have.
int maximumValence(const QString& element)
{
    static const std::pair<const char*, int> table[] = {{"B", 3}, {"C", 4}, {"N", 5}, {"O", 2}, {"S", 6}, {"P", 5}, {"F", 1}, {"Cl", 1}, {"Br", 1}, {"I", 1}};
    for (const auto& [symbol, valence] : table)
        if (element == QLatin1String(symbol))
            return valence;
    return 0;
}

// The most bonds and hydrogens a bracket atom of C, N or O may have (a charge
// adds to nitrogen and oxygen: [NH4+], [OH3+]); other elements are not checked.
int bracketLimit(const Atom& atom)
{
    if (atom.element == u"C")
        return 4;
    if (atom.element == u"N")
        return atom.charge > 0 ? 4 : 3;
    if (atom.element == u"O")
        return atom.charge > 0 ? 3 : 2;
    return -1;
}

// Each atom's neighbours with the index of the bond to them.
class Graph {
public:
    Graph(int atoms, const std::vector<Bond>& bonds)
        : m_next(std::size_t(atoms))
    {
        for (int b = 0; b < int(bonds.size()); ++b) {
            m_next[std::size_t(bonds[b].from)].push_back({bonds[b].to, b});
            m_next[std::size_t(bonds[b].to)].push_back({bonds[b].from, b});
        }
    }

    // The bonds on the shortest path from a to b without the bond `skipped`
    // and the atom `avoided`; -1 when there is none. Breadth first.
    int detour(int a, int b, int skipped, int avoided) const
    {
        std::vector<int> distance(m_next.size(), -1);
        std::vector<int> queue{a};
        distance[std::size_t(a)] = 0;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int here = queue[i];
            if (here == b)
                return distance[std::size_t(b)];
            for (const auto& [next, bond] : m_next[std::size_t(here)]) {
                if (bond == skipped || next == avoided || distance[std::size_t(next)] != -1)
                    continue;
                distance[std::size_t(next)] = distance[std::size_t(here)] + 1;
                queue.push_back(next);
            }
        }
        return -1;
    }

private:
    std::vector<std::vector<std::pair<int, int>>> m_next;
};

} // namespace

std::optional<Fault> aromaticOutsideRing(const std::vector<Atom>& atoms, const std::vector<Bond>& bonds)
{
    const Graph graph(int(atoms.size()), bonds);
    std::vector<int> ringBonds(atoms.size(), 0);
    for (int b = 0; b < int(bonds.size()); ++b) {
        const Bond& bond = bonds[std::size_t(b)];
        if (!atoms[std::size_t(bond.from)].aromatic || !atoms[std::size_t(bond.to)].aromatic)
            continue;
        // In a ring when its ends stay joined without it.
        if (graph.detour(bond.from, bond.to, b, -1) != -1) {
            ++ringBonds[std::size_t(bond.from)];
            ++ringBonds[std::size_t(bond.to)];
        }
    }
    for (int a = 0; a < int(atoms.size()); ++a)
        if (atoms[std::size_t(a)].aromatic && ringBonds[std::size_t(a)] < 2)
            return Fault{a, QCoreApplication::translate("naming", "An aromatic atom (a small letter) must lie in a ring of aromatic atoms.")};
    return std::nullopt;
}

std::optional<Fault> impossibleBonding(const std::vector<Atom>& atoms, const std::vector<Bond>& bonds)
{
    // Nitrogen written without brackets may have five bonds (nitro written N(=O)=O).
    std::vector<int> used(atoms.size(), 0);
    for (const Bond& bond : bonds) {
        used[std::size_t(bond.from)] += bond.order;
        used[std::size_t(bond.to)] += bond.order;
    }
    for (int a = 0; a < int(atoms.size()); ++a) {
        const Atom& atom = atoms[std::size_t(a)];
        const int limit = atom.hydrogens < 0 ? maximumValence(atom.element) : bracketLimit(atom);
        if (limit >= 0 && used[std::size_t(a)] + std::max(0, atom.hydrogens) > limit)
            //: %1 the element symbol
            return Fault{a, QCoreApplication::translate("naming", "This %1 atom has more bonds than its valence allows.").arg(atom.element)};
    }
    // A triple bond or cumulated double bonds bend a ring of fewer than eight
    // atoms past what it can bear.
    constexpr int kSmallestRing = 8;
    const Graph graph(int(atoms.size()), bonds);
    for (int b = 0; b < int(bonds.size()); ++b) {
        const Bond& bond = bonds[std::size_t(b)];
        if (bond.order != 3)
            continue;
        const int path = graph.detour(bond.from, bond.to, b, -1);
        if (path != -1 && path + 1 < kSmallestRing)
            return Fault{bond.to, QCoreApplication::translate("naming", "A triple bond cannot lie in a ring of fewer than eight atoms.")};
    }
    std::vector<std::vector<int>> doubled(atoms.size());
    for (const Bond& bond : bonds)
        if (bond.order == 2) {
            doubled[std::size_t(bond.from)].push_back(bond.to);
            doubled[std::size_t(bond.to)].push_back(bond.from);
        }
    for (int a = 0; a < int(atoms.size()); ++a) {
        const std::vector<int>& ends = doubled[std::size_t(a)];
        for (std::size_t i = 0; i < ends.size(); ++i)
            for (std::size_t j = i + 1; j < ends.size(); ++j) {
                const int path = graph.detour(ends[i], ends[j], -1, a);
                if (path != -1 && path + 2 < kSmallestRing)
                    return Fault{a, QCoreApplication::translate("naming", "An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.")};
            }
    }
    return std::nullopt;
}

} // namespace naming::smiles
