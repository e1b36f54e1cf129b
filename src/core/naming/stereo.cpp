#include "core/naming/stereo.h"

#include "core/naming/graph.h"

#include <algorithm>
#include <map>

namespace naming::stereo {
namespace {

int atomicNumber(const QString& element)
{
    static const std::map<QString, int> numbers = {{"H", 1}, {"B", 5}, {"C", 6}, {"N", 7}, {"O", 8}, {"F", 9},
        {"Na", 11}, {"Cl", 17}, {"K", 19}, {"Br", 35}, {"I", 53}};
    const auto found = numbers.find(element);
    return found == numbers.end() ? 0 : found->second;
}

// A node of the hierarchical digraph: an atom reached from a parent, or a
// duplicate (for multiple bonds) with no branches of its own.
struct Node {
    int atom;   // -1 for hydrogen or a phantom
    int parent;
    int number;
    bool duplicate;
};

class Cip {
public:
    explicit Cip(const Molecule& m)
        : m(m)
        , adj(graph::adjacency(m))
    {
    }

    // The branches of a node, as nodes, best first by atomic number.
    std::vector<Node> branches(const Node& node) const { return branchesAt(node, 0); }

    std::vector<Node> branchesAt(const Node& node, int depth) const
    {
        std::vector<Node> out;
        if (node.atom < 0 || node.duplicate)
            return out;
        for (const graph::Neighbour& nb : adj[node.atom]) {
            if (nb.atom == node.parent)
                continue;
            const int z = atomicNumber(m.atoms[nb.atom].element);
            out.push_back({nb.atom, node.atom, z, false});
            for (int k = 1; k < nb.order; ++k)
                out.push_back({nb.atom, node.atom, z, true});
        }
        // The bond back to the parent counts its multiplicity as duplicates too.
        if (node.parent >= 0)
            for (const graph::Neighbour& nb : adj[node.atom])
                if (nb.atom == node.parent)
                    for (int k = 1; k < nb.order; ++k)
                        out.push_back({nb.atom, node.atom, atomicNumber(m.atoms[nb.atom].element), true});
        for (int h = 0; h < m.atoms[node.atom].hydrogens; ++h)
            out.push_back({-1, node.atom, 1, false});
        // Equal atoms are ordered by what they carry, so that equal branches line up.
        std::vector<std::pair<std::vector<int>, Node>> keyed;
        for (const Node& n : out) {
            std::vector<int> key{n.number};
            if (depth < 2) {
                for (const Node& sub : branchesAt(n, depth + 1))
                    key.push_back(sub.number);
            }
            keyed.push_back({key, n});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        out.clear();
        for (const auto& [key, n] : keyed)
            out.push_back(n);
        return out;
    }

    // >0 when the branch through `a` ranks above the one through `b`, both from `centre`.
    int compare(int centre, int a, int b) const
    {
        const auto node = [&](int atom) {
            return atom < 0 ? Node{-1, centre, 1, false} : Node{atom, centre, atomicNumber(m.atoms[atom].element), false};
        };
        std::vector<Node> left{node(a)}, right{node(b)};
        for (int sphere = 0; sphere < 12; ++sphere) {
            if (left.empty() && right.empty())
                return 0;
            // Compare this sphere's atomic numbers, in order.
            std::vector<int> l, r;
            for (const Node& n : left)
                l.push_back(n.number);
            for (const Node& n : right)
                r.push_back(n.number);
            if (l != r)
                return l > r ? 1 : -1;
            // Then the sets of the next sphere, node by node.
            std::vector<Node> nextLeft, nextRight;
            for (std::size_t i = 0; i < left.size(); ++i) {
                const auto bl = branches(left[i]);
                const auto br = branches(right[i]);
                std::vector<int> sl, sr;
                for (const Node& n : bl)
                    sl.push_back(n.number);
                for (const Node& n : br)
                    sr.push_back(n.number);
                while (sl.size() < 3)
                    sl.push_back(0);
                while (sr.size() < 3)
                    sr.push_back(0);
                if (sl != sr)
                    return sl > sr ? 1 : -1;
                nextLeft.insert(nextLeft.end(), bl.begin(), bl.end());
                nextRight.insert(nextRight.end(), br.begin(), br.end());
            }
            left = nextLeft;
            right = nextRight;
        }
        return 0;
    }

    const Molecule& m;
    std::vector<std::vector<graph::Neighbour>> adj;
};

// The side of `neighbour` across the double bond at `atom`, +1 or -1, 0 when unmarked.
int side(const Molecule& m, int atom, int neighbour, bool first)
{
    for (const Bond& b : m.bonds) {
        if (b.mark == BondMark::None)
            continue;
        if (!((b.from == atom && b.to == neighbour) || (b.to == atom && b.from == neighbour)))
            continue;
        int value = b.mark == BondMark::Up ? 1 : -1;
        // Written toward the double-bond atom on the first side, away from it on the second.
        const bool towards = b.to == atom;
        if (first != towards)
            value = -value;
        return value;
    }
    return 0;
}

// Whether the bond a-b lies in a ring of fewer than eight atoms.
bool inSmallRing(const Molecule& m, const std::vector<std::vector<graph::Neighbour>>& adj, int a, int b)
{
    // Shortest path from a to b without the bond itself.
    std::vector<int> distance(m.atoms.size(), -1);
    std::vector<int> queue{a};
    distance[a] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const graph::Neighbour& nb : adj[queue[i]]) {
            if ((queue[i] == a && nb.atom == b) || distance[nb.atom] != -1)
                continue;
            distance[nb.atom] = distance[queue[i]] + 1;
            queue.push_back(nb.atom);
        }
    return distance[b] != -1 && distance[b] + 1 < 8;
}

// Whether a ring atom sees the same ring both ways round (1,4-dimethylcyclohexane):
// then it is no stereocentre, whatever the sphere-by-sphere comparison finds. The
// check is coarse on purpose: a ring it thinks symmetric only loses a descriptor.
bool symmetricRing(const Molecule& m, const std::vector<std::vector<graph::Neighbour>>& adj, int centre)
{
    std::vector<int> ringNeighbours;
    for (const graph::Neighbour& nb : adj[centre]) {
        // A neighbour is on a ring through the centre when a path leads back without the bond.
        std::vector<bool> seen(m.atoms.size(), false);
        std::vector<int> queue{nb.atom};
        seen[nb.atom] = true;
        seen[centre] = true;
        bool back = false;
        for (std::size_t i = 0; i < queue.size() && !back; ++i)
            for (const graph::Neighbour& next : adj[queue[i]]) {
                if (next.atom == centre && queue[i] != nb.atom)
                    back = true;
                if (!seen[next.atom]) {
                    seen[next.atom] = true;
                    queue.push_back(next.atom);
                }
            }
        if (back)
            ringNeighbours.push_back(nb.atom);
    }
    if (ringNeighbours.size() != 2)
        return false;
    const auto walk = [&](int first) {
        std::vector<QString> signature;
        int previous = centre, current = first;
        for (int step = 0; step < int(m.atoms.size()) && current != centre; ++step) {
            QStringList outside;
            int next = -1;
            for (const graph::Neighbour& nb : adj[current]) {
                if (nb.atom == previous)
                    continue;
                bool onRing = false;
                for (const graph::Neighbour& further : adj[nb.atom])
                    onRing = onRing || (further.atom != current && (further.atom == centre || adj[further.atom].size() > 1));
                if (next == -1 && onRing && adj[nb.atom].size() >= 2)
                    next = nb.atom;
                else
                    outside << m.atoms[nb.atom].element + QString::number(m.atoms[nb.atom].hydrogens) + QString::number(adj[nb.atom].size());
            }
            outside.sort();
            signature.push_back(m.atoms[current].element + QString::number(m.atoms[current].hydrogens) + u'|' + outside.join(u','));
            if (next == -1)
                break;
            previous = current;
            current = next;
        }
        return signature;
    };
    return walk(ringNeighbours[0]) == walk(ringNeighbours[1]);
}

} // namespace

Found describe(const Molecule& m, const std::vector<int>& locants)
{
    Found found;
    const Cip cip(m);
    const auto locantOf = [&](int atom) { return atom < int(locants.size()) ? locants[atom] : 0; };
    // Double bonds with marks on both sides.
    for (const Bond& db : m.bonds) {
        if (db.order != 2)
            continue;
        const int a = db.from, b = db.to;
        int x = -1, y = -1, sx = 0, sy = 0;
        for (const graph::Neighbour& nb : cip.adj[a])
            if (nb.atom != b && (sx = side(m, a, nb.atom, true)) != 0) {
                x = nb.atom;
                break;
            }
        for (const graph::Neighbour& nb : cip.adj[b])
            if (nb.atom != a && (sy = side(m, b, nb.atom, false)) != 0) {
                y = nb.atom;
                break;
            }
        if (x < 0 || y < 0)
            continue;
        // In rings of fewer than eight atoms a double bond can only be cis: no descriptor is cited.
        if (inSmallRing(m, cip.adj, a, b))
            continue;
        bool trans = sx == sy;
        // Compare each marked neighbour with the other substituent on its atom.
        const auto higher = [&](int centre, int across, int marked) -> int {
            int other = -1;
            bool hasOther = false;
            for (const graph::Neighbour& nb : cip.adj[centre])
                if (nb.atom != across && nb.atom != marked) {
                    other = nb.atom;
                    hasOther = true;
                }
            if (!hasOther && m.atoms[centre].hydrogens == 0)
                return 0;
            const int c = cip.compare(centre, marked, hasOther ? other : -1);
            return c;
        };
        const int ha = higher(a, b, x);
        const int hb = higher(b, a, y);
        if (ha == 0 || hb == 0) {
            ++found.undetermined;
            continue;
        }
        if ((ha < 0) != (hb < 0))
            trans = !trans;
        const int l = std::min(locantOf(a), locantOf(b));
        if (locantOf(a) == 0 || locantOf(b) == 0) {
            ++found.unplaced;
            continue;
        }
        found.descriptors.push_back({l, trans ? QStringLiteral("E") : QStringLiteral("Z")});
    }
    // Stereocentres.
    for (int c = 0; c < int(m.atoms.size()); ++c) {
        const Atom& atom = m.atoms[c];
        if (atom.chirality == Chirality::None)
            continue;
        std::vector<int> order = atom.stereoOrder;
        if (order.size() != 4 || symmetricRing(m, cip.adj, c)) {
            ++found.undetermined;
            continue;
        }
        // Rank the four: count how many each beats; ties leave the centre undetermined.
        std::vector<int> rank(4, 0);
        bool tie = false;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                if (i == j)
                    continue;
                const int r = cip.compare(c, order[i], order[j]);
                if (r == 0)
                    tie = true;
                if (r > 0)
                    ++rank[i];
            }
        if (tie) {
            ++found.undetermined;
            continue;
        }
        // Sorting the written order into priority order: an odd number of swaps reverses the sense.
        std::vector<int> priority(4);
        for (int i = 0; i < 4; ++i)
            priority[i] = 3 - rank[i]; // 0 is the highest
        int swaps = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (priority[i] > priority[j])
                    ++swaps;
        bool anticlockwise = atom.chirality == Chirality::Anticlockwise;
        if (swaps % 2 == 1)
            anticlockwise = !anticlockwise;
        if (locantOf(c) == 0) {
            ++found.unplaced;
            continue;
        }
        found.descriptors.push_back({locantOf(c), anticlockwise ? QStringLiteral("S") : QStringLiteral("R")});
    }
    std::sort(found.descriptors.begin(), found.descriptors.end(), [](const Descriptor& a, const Descriptor& b) { return a.locant < b.locant; });
    return found;
}

QString prefixFor(const std::vector<Descriptor>& descriptors, bool onlyDoubleBond)
{
    if (descriptors.empty())
        return {};
    QStringList parts;
    const bool single = onlyDoubleBond && descriptors.size() == 1 && (descriptors[0].label == u"E" || descriptors[0].label == u"Z");
    for (const Descriptor& d : descriptors)
        parts << (single ? d.label : QString::number(d.locant) + d.label);
    return u'(' + parts.join(u',') + QStringLiteral(")-");
}

} // namespace naming::stereo

namespace naming::stereo {
namespace {

void markBond(Molecule& m, int from, int to, bool up)
{
    // The mark as written from `from` to `to`; a bond stored the other way round carries the opposite mark.
    for (Bond& b : m.bonds)
        if ((b.from == from && b.to == to) || (b.from == to && b.to == from)) {
            const bool forward = b.from == from;
            b.mark = (up == forward) ? BondMark::Up : BondMark::Down;
            return;
        }
}

bool satisfied(const Molecule& m, const std::vector<int>& locants, const Stated& s, int locant)
{
    for (const Descriptor& d : describe(m, locants).descriptors)
        if (d.locant == locant && d.label == QString(s.label))
            return true;
    return false;
}

} // namespace

std::optional<Stated> impose(Molecule& m, const std::vector<int>& locants, const std::vector<Stated>& stated)
{
    const auto adj = graph::adjacency(m);
    const auto locantOf = [&](int atom) { return atom < int(locants.size()) ? locants[atom] : 0; };
    for (const Stated& s : stated) {
        const bool centre = s.label == u'R' || s.label == u'S';
        if (centre) {
            // The carbon at the locant; without a locant, the only carbon with four different neighbours' places.
            std::vector<int> found;
            for (int a = 0; a < int(m.atoms.size()); ++a)
                if (m.atoms[a].element == u"C" && adj[a].size() + std::size_t(m.atoms[a].hydrogens) == 4 && m.atoms[a].hydrogens <= 1
                    && locantOf(a) != 0 && (s.locant == 0 || locantOf(a) == s.locant))
                    found.push_back(a);
            if (found.size() != 1)
                return s;
            Atom& atom = m.atoms[found[0]];
            atom.stereoOrder.clear();
            for (const graph::Neighbour& nb : adj[found[0]])
                atom.stereoOrder.push_back(nb.atom);
            if (atom.hydrogens == 1)
                atom.stereoOrder.push_back(-1);
            atom.chirality = Chirality::Anticlockwise;
            if (!satisfied(m, locants, s, locantOf(found[0]))) {
                atom.chirality = Chirality::Clockwise;
                if (!satisfied(m, locants, s, locantOf(found[0])))
                    return s;
            }
            continue;
        }
        // A C=C of the parent at the locant (its lower end), or the only one.
        std::vector<std::pair<int, int>> bonds;
        for (const Bond& b : m.bonds)
            if (b.order == 2 && m.atoms[b.from].element == u"C" && m.atoms[b.to].element == u"C" && locantOf(b.from) && locantOf(b.to)
                && (s.locant == 0 || std::min(locantOf(b.from), locantOf(b.to)) == s.locant))
                bonds.push_back(locantOf(b.from) < locantOf(b.to) ? std::pair{b.from, b.to} : std::pair{b.to, b.from});
        if (bonds.size() != 1)
            return s;
        const auto [a, b] = bonds[0];
        // cis/trans speak of the parent chain on both sides; E/Z of any neighbour, settled by the priorities.
        const auto neighbour = [&](int atom, int across) {
            int chosen = -1;
            for (const graph::Neighbour& nb : adj[atom])
                if (nb.atom != across && (chosen == -1 || (locantOf(nb.atom) != 0 && locantOf(chosen) == 0)))
                    chosen = nb.atom;
            return chosen;
        };
        const int x = neighbour(a, b), y = neighbour(b, a);
        if (x < 0 || y < 0)
            return s;
        const bool chain = s.label == u'c' || s.label == u't';
        if (chain && (locantOf(x) == 0 || locantOf(y) == 0))
            return s;
        markBond(m, x, a, true);
        markBond(m, b, y, s.label != u'c'); // the same mark on both sides: trans
        if (!chain) {
            const int locant = std::min(locantOf(a), locantOf(b));
            if (!satisfied(m, locants, s, locant)) {
                markBond(m, b, y, false);
                if (!satisfied(m, locants, s, locant))
                    return s;
            }
        }
    }
    return std::nullopt;
}

} // namespace naming::stereo
