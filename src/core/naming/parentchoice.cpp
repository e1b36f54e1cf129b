#include "core/naming/namerstages.h"

#include <algorithm>

// The choice of the parent chain or ring and of its numbering: every chain
// and ring with every numbering is a candidate, compared by the rules in the
// order they decide (Rule, namerstages.h).
namespace naming {


// The principal groups a parent expresses, as the parent atoms they sit on.
std::vector<int> Namer::carriers(const std::vector<int>& atoms, bool ring, bool& onRingCarbon) const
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
std::vector<std::pair<int, int>> Namer::branchesOf(const Candidate& c) const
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


void Namer::fillLocants(Candidate& c) const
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


// The carbons a chain may run through: no ring atoms, no carbons of groups
// that are cited as whole prefixes (carboxy, cyano, ...) unless they are the suffix.
bool Namer::chainCarbon(int a) const
{
    if (!p.carbon(a) || p.ringOf[a] != -1)
        return false;
    const Kind k = p.carbonKind[a];
    if (k == Kind::None || k == Kind::Ketone || k == Kind::Aldehyde)
        return true;
    return k == principal && excluded == -1;
}


// Every simple path through chain carbons, starting at `from` (both ends are tried by the callers).
void Namer::paths(int start, const std::set<int>& allowed, std::vector<std::vector<int>>& out) const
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


// The criteria that choose a parent and its numbering, in order.
bool Namer::better(const Candidate& a, const Candidate& b, Rule& decidedBy)
{
    const auto cmpVec = [](const std::vector<int>& x, const std::vector<int>& y) {
        // Lowest locants: the first point of difference decides.
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
            if (x[i] != y[i])
                return x[i] < y[i] ? 1 : -1;
        return 0;
    };
    struct Verdict {
        Rule rule;
        int result;
    };
    const auto count = [](std::size_t x, std::size_t y) { return x == y ? 0 : (x > y ? 1 : -1); };
    const Verdict verdicts[] = {
        {Rule::MostPrincipalGroups, count(a.principalCarriers.size(), b.principalCarriers.size())},
        {Rule::RingBeforeChain, count(a.ring, b.ring)},
        {Rule::LongestChain, count(a.atoms.size(), b.atoms.size())},
        {Rule::MostMultipleBonds, count(a.multipleLocants.size() + (a.benzene ? 3 : 0), b.multipleLocants.size() + (b.benzene ? 3 : 0))},
        {Rule::MostDoubleBonds, count(a.doubleLocants.size(), b.doubleLocants.size())},
        {Rule::MostSubstituents, count(a.branches.size(), b.branches.size())},
        {Rule::LowestFreeValence, a.attachment != -1 && b.attachment != -1 ? cmpVec({a.attachment}, {b.attachment}) : 0},
        {Rule::LowestPrincipalLocants, cmpVec(a.principalLocants, b.principalLocants)},
        {Rule::LowestMultipleBondLocants, cmpVec(a.multipleLocants, b.multipleLocants)},
        {Rule::LowestDoubleBondLocants, cmpVec(a.doubleLocants, b.doubleLocants)},
        {Rule::LowestPrefixLocants, cmpVec(a.branchLocants, b.branchLocants)},
    };
    for (const Verdict& r : verdicts)
        if (r.result != 0) {
            decidedBy = r.rule;
            return r.result > 0;
        }
    decidedBy = Rule::None;
    return false;
}


// All parents with all numberings, best first (ties kept together).
std::vector<Candidate> Namer::candidates(int attachment, const std::set<int>& region) const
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


// Picks the best candidate; `rule` receives the criterion that decided between the two best numberings.
Candidate Namer::choose(std::vector<Candidate>& all, Rule* rule) const
{
    // The alphabetical criterion needs the prefixes' names: computed for the tied best only.
    std::size_t best = 0;
    Rule decided = Rule::None;
    for (std::size_t i = 1; i < all.size(); ++i) {
        Rule by = Rule::None;
        if (better(all[i], all[best], by))
            best = i;
    }
    std::vector<std::size_t> tied;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Rule by = Rule::None;
        if (!better(all[best], all[i], by))
            tied.push_back(i);
    }
    // Among the candidates that lost, the best runner-up says which rule decided.
    std::size_t runnerUp = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (std::find(tied.begin(), tied.end(), i) != tied.end())
            continue;
        Rule by = Rule::None;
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
                    decided = Rule::FirstCitedPrefixLowest;
                bestOrder = order;
                chosen = t;
            } else if (order != bestOrder && decided == Rule::None) {
                decided = Rule::FirstCitedPrefixLowest;
            }
        }
        best = chosen;
    }
    if (rule)
        *rule = decided;
    return all[best];
}

} // namespace naming
