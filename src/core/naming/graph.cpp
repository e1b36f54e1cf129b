#include "core/naming/graph.h"

#include "core/elements/elements.h"

#include <algorithm>

namespace naming::graph {

bool isElement(const QString& symbol)
{
    const QByteArray latin = symbol.toLatin1();
    const std::string_view wanted(latin.constData(), std::size_t(latin.size()));
    for (const elements::AtomicMass& mass : elements::atomicMasses())
        if (mass.symbol == wanted && mass.atomicNumber >= 1 && mass.atomicNumber <= 118)
            return true;
    return false;
}

int defaultValence(const QString& element)
{
    if (element == u"C")
        return 4;
    if (element == u"N" || element == u"B")
        return 3;
    if (element == u"O" || element == u"S")
        return 2;
    if (element == u"P")
        return 3;
    if (isHalogen(element))
        return 1;
    return 0;
}

int valence(const Atom& atom)
{
    if (atom.element == u"N" && atom.charge == 1)
        return 4;
    return defaultValence(atom.element) + (atom.element == u"O" ? atom.charge : 0);
}

bool isHalogen(const QString& element)
{
    return element == u"F" || element == u"Cl" || element == u"Br" || element == u"I";
}

bool isMetal(const QString& element)
{
    static const char* const metals[] = {"Li", "Na", "K", "Rb", "Cs", "Be", "Mg", "Ca", "Sr", "Ba", "Al", "Zn", "Cu", "Fe", "Ag", "Pb"};
    for (const char* metal : metals)
        if (element == QLatin1String(metal))
            return true;
    return false;
}

std::vector<std::vector<Neighbour>> adjacency(const Molecule& molecule)
{
    std::vector<std::vector<Neighbour>> list(molecule.atoms.size());
    for (const Bond& bond : molecule.bonds) {
        list[bond.from].push_back({bond.to, bond.order});
        list[bond.to].push_back({bond.from, bond.order});
    }
    return list;
}

std::vector<std::vector<int>> components(const Molecule& molecule)
{
    const auto list = adjacency(molecule);
    std::vector<int> part(molecule.atoms.size(), -1);
    std::vector<std::vector<int>> parts;
    for (int start = 0; start < int(part.size()); ++start) {
        if (part[start] != -1)
            continue;
        std::vector<int> members{start};
        part[start] = int(parts.size());
        for (std::size_t i = 0; i < members.size(); ++i)
            for (const Neighbour& n : list[members[i]])
                if (part[n.atom] == -1) {
                    part[n.atom] = part[start];
                    members.push_back(n.atom);
                }
        std::sort(members.begin(), members.end());
        parts.push_back(members);
    }
    return parts;
}

int smallestRingThrough(const std::vector<std::vector<Neighbour>>& adjacency, int a, int b)
{
    // Breadth first from a to b without the bond itself: the path found first is the shortest.
    std::vector<int> distance(adjacency.size(), -1);
    std::vector<int> queue{a};
    distance[a] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int at = queue[i];
        for (const Neighbour& n : adjacency[at]) {
            if ((at == a && n.atom == b) || distance[n.atom] != -1)
                continue;
            distance[n.atom] = distance[at] + 1;
            if (n.atom == b)
                return distance[b] + 1;
            queue.push_back(n.atom);
        }
    }
    return 0;
}

std::optional<int> impossibleRingBond(const Molecule& molecule)
{
    constexpr int kSmallestStrainFreeRing = 8;
    const auto list = adjacency(molecule);
    const auto multipleBonds = [&](int atom) {
        int count = 0;
        for (const Neighbour& n : list[atom])
            count += n.order > 1;
        return count;
    };
    for (int i = 0; i < int(molecule.bonds.size()); ++i) {
        const Bond& bond = molecule.bonds[i];
        if (bond.order < 2 || (bond.order == 2 && multipleBonds(bond.from) < 2 && multipleBonds(bond.to) < 2))
            continue;
        const int ring = smallestRingThrough(list, bond.from, bond.to);
        if (ring > 0 && ring < kSmallestStrainFreeRing)
            return i;
    }
    return std::nullopt;
}

} // namespace naming::graph
