#include "core/naming/namereader.h"

#include <algorithm>

// The prefixes of a name, read left to right with their locants and
// multipliers, and put on the parent. Each stretch of text is read once.
namespace naming {


// Simple prefixes built directly.
std::optional<Fragment> NameReader::simplePrefix(int& pos, int end)
{
    // The lexicon's simple prefixes, and the groups' own prefixes (hydroxy, amino, carboxy, ...; oxo below).
    static const std::vector<lexicon::SimplePrefix> simple = [] {
        std::vector<lexicon::SimplePrefix> list(lexicon::simplePrefixes().begin(), lexicon::simplePrefixes().end());
        for (const lexicon::Group& g : lexicon::groups())
            if (*g.prefix && g.fragment[0] != '=')
                list.push_back({g.prefix, g.fragment});
        return list;
    }();
    for (const lexicon::SimplePrefix& s : simple)
        if (at(pos, s.word) && pos + int(qstrlen(s.word)) <= end) {
            Fragment f;
            f.molecule = lexicon::fragment(s.smiles);
            // Hydrogens are recounted once the whole structure is built.
            f.attach = 0;
            pos += int(qstrlen(s.word));
            return f;
        }
    if (at(pos, "oxo") && pos + 3 <= end) {
        Fragment f;
        addAtom(f.molecule, QStringLiteral("O"));
        f.attach = -2; // marks a double bond
        f.attach = 0;
        f.atoms = {-1};
        pos += 3;
        return f;
    }
    return std::nullopt;
}


// prefixes* parent, from pos to end.
std::optional<Fragment> NameReader::substituted(int pos, int end, bool substituent, std::vector<PrefixSpec>& prefixes, ParentForm* parentOut)
{
    if (!spend())
        return std::nullopt;
    ParentForm form;
    if (parent(pos, end, substituent, form)) {
        auto built = build(form, pos);
        if (built && attachAll(*built, prefixes, form)) {
            if (parentOut)
                *parentOut = form;
            return built;
        }
        // A parent that reads but cannot take its prefixes: a prefix may be read another way.
    }
    if (pos >= end)
        return std::nullopt;
    // One prefix: locants, multiplier, name.
    int p = pos;
    std::vector<int> locs;
    if (const auto l = locants(p))
        locs = *l;
    const int afterLocants = p;
    // Multiplied or not; compound prefixes in parentheses.
    for (int pass = 0; pass < 2; ++pass) {
        p = afterLocants;
        int count = 1;
        if (pass == 0) {
            bool found = false;
            for (const lexicon::Multiplier& m : lexicon::compoundMultipliers())
                if (at(p, m.word)) {
                    count = m.count;
                    p += int(qstrlen(m.word)) - 1; // the bracket is read with the prefix
                    found = true;
                    break;
                }
            if (!found)
                for (const lexicon::Multiplier& m : lexicon::multipliers())
                    // "hexadecyl" is one C16 group, not six decyl groups: a longer stem wins.
                    if (!m.elided && at(p, m.word) && lexicon::stemAt(QStringView(t).mid(p, end - p), nullptr) <= int(qstrlen(m.word))) {
                        count = m.count;
                        p += int(qstrlen(m.word));
                        found = true;
                        break;
                    }
            if (!found)
                continue;
        }
        if (!locs.empty() && int(locs.size()) != count)
            continue;
        std::vector<std::pair<Fragment, int>> options;
        if (p < end && t[p] == u'(') {
            const int close = matching(p, end);
            if (close < 0) {
                reached(p, QT_TRANSLATE_NOOP("naming", "This bracket is never closed."));
                continue;
            }
            std::vector<PrefixSpec> inner;
            auto frag = substituted(p + 1, close, true, inner);
            int after = close + 1;
            if (frag && at(after, "oxy")) {
                const int o = addAtom(frag->molecule, QStringLiteral("O"));
                addBond(frag->molecule, frag->attach, o, 1);
                frag->attach = o;
                after += 3;
            }
            if (frag)
                options.push_back({*frag, after});
        } else {
            int q = p;
            if (auto simple = simplePrefix(q, end))
                options.push_back({*simple, q});
            const auto& bare = bareOptions(p, end);
            options.insert(options.end(), bare.begin(), bare.end());
        }
        for (auto& [frag, after] : options) {
            int next = after;
            if (next < end && t[next] == u'-')
                ++next;
            if (substituent && next == end && prefixes.empty() && count == 1 && locs.empty() && frag.attach >= 0)
                return frag; // the whole substituent: "(prop-2-en-1-yl)oxy"
            PrefixSpec pre;
            pre.locants = locs;
            pre.count = count;
            pre.fragment = frag;
            pre.position = pos;
            prefixes.push_back(pre);
            if (auto result = substituted(next, end, substituent, prefixes, parentOut))
                return result;
            prefixes.pop_back();
        }
    }
    if (afterLocants > pos)
        reached(afterLocants, QT_TRANSLATE_NOOP("naming", "A prefix name was expected here."));
    reached(pos, QT_TRANSLATE_NOOP("naming", "No prefix or parent name starts here."));
    return std::nullopt;
}


// Alkyl prefixes without brackets: methyl, propan-2-yl, prop-2-enyl, cyclohexyl, ethoxy,
// and, as PubChem writes them, substituted ones: trichloromethyl, 2-methylpropyl.
const std::vector<std::pair<Fragment, int>>& NameReader::bareOptions(int p, int end)
{
    const auto key = std::tuple{p, end, depth};
    if (const auto found = bareReadings.find(key); found != bareReadings.end())
        return found->second;
    std::vector<std::pair<Fragment, int>> options;
    for (int stop = p + 2; stop <= end && !exhausted; ++stop) {
        if (!(at(stop - 2, "yl") || at(stop - 3, "oxy")))
            continue;
        const int saved = furthest;
        const QString savedMessage = furthestMessage;
        const auto savedMisfit = misfit;
        ParentForm sp;
        if (parent(p, stop, true, sp)) {
            if (auto f = build(sp, p))
                options.push_back({*f, stop});
        } else if (depth < kBareNesting && !startsWithBareAlkyl(p, stop)) {
            ++depth;
            std::vector<PrefixSpec> inner;
            if (auto f = substituted(p, stop, true, inner); f && bareCompoundReadable(inner))
                options.push_back({*f, stop});
            --depth;
        }
        furthest = saved;
        furthestMessage = savedMessage;
        misfit = savedMisfit;
    }
    return bareReadings[key] = options;
}


// Whether an unbracketed stretch without locants starts with an alkyl group
// ("methylmethyl..."): such a compound prefix is refused by
// bareCompoundReadable below, so it is not read at all.
bool NameReader::startsWithBareAlkyl(int p, int stop) const
{
    for (int i = p; i < stop; ++i)
        if (t[i].isDigit())
            return false;
    const int stem = lexicon::stemAt(QStringView(t).mid(p, stop - p), nullptr);
    return stem > 0 && at(p + stem, "yl");
}

// A substituted prefix written without brackets is read only where its
// inner prefixes cannot belong to the parent instead: an alkyl group with
// no locant on an alkyl ("methylmethyl") would only lengthen the chain, so
// the split is no reading of the name.
bool NameReader::bareCompoundReadable(const std::vector<PrefixSpec>& inner)
{
    for (const PrefixSpec& pre : inner) {
        const auto& atoms = pre.fragment.molecule.atoms;
        const bool alkyl = std::all_of(atoms.begin(), atoms.end(), [](const Atom& a) { return a.element == u"C" && !a.aromatic; });
        if (pre.locants.empty() && alkyl)
            return false;
    }
    return true;
}


int NameReader::matching(int open, int end) const
{
    int depth = 0;
    for (int p = open; p < end; ++p) {
        if (t[p] == u'(')
            ++depth;
        else if (t[p] == u')' && --depth == 0)
            return p;
    }
    return -1;
}


// Without locants a prefix goes only where it can only go: methane; ethane and
// ethene; a ring with one group; a chain where one place keeps it the longest
// (ethylpentane is 3-ethylpentane); every hydrogen of the parent replaced
// (tetrafluoroethene). Anywhere else the name leaves out what matters, and
// is refused rather than guessed. Empty when refused.
std::vector<int> NameReader::placeWithoutLocants(const Fragment& f, const PrefixSpec& pre, const std::vector<PrefixSpec>& prefixes, const ParentForm& form)
{
    const int n = int(f.atoms.size());
    const bool ring = form.benzene || form.cyclo;
    const bool plain = form.suffix == Kind::None && !form.yl && !form.retainedRing;
    const bool single = prefixes.size() == 1 && pre.count == 1;
    const bool alone = single && plain && form.enes.empty() && form.ynes.empty();
    const bool oxo = pre.fragment.atoms == std::vector<int>{-1};
    if (n == 1)
        return std::vector<int>(std::size_t(pre.count), 1);
    // Fully substituted: as many groups as the parent has hydrogens.
    std::vector<int> used(f.molecule.atoms.size(), 0);
    for (const Bond& b : f.molecule.bonds) {
        used[b.from] += b.order;
        used[b.to] += b.order;
    }
    std::vector<int> everywhere;
    for (int i = 0; i < n; ++i)
        for (int h = used[f.atoms[i]]; h < 4; ++h)
            everywhere.push_back(i + 1);
    if (pre.count > 1 && !oxo && int(everywhere.size()) == pre.count)
        return everywhere;
    if (single && ring && alone)
        return {1}; // chlorobenzene, methylcyclohexane
    if (single && !ring && n == 2 && !form.yl)
        return {form.suffix == Kind::Ketone || plain ? 1 : 2}; // chloroethane, 2-chloroethanol, 1-cyclohexylethanone
    if (single && ring && n == 3 && !plain && !form.retainedRing)
        return {2}; // 2-methylcyclopropan-1-ol: both places are one
    if (alone && !ring) {
        // An alkyl group of k carbons keeps the chain the longest only k + 1 or more carbons from either end.
        const auto& atoms = pre.fragment.molecule.atoms;
        const bool alkyl = std::all_of(atoms.begin(), atoms.end(), [](const Atom& a) { return a.element == u"C" && !a.aromatic; });
        if (alkyl) {
            const auto adj = graph::adjacency(pre.fragment.molecule);
            std::vector<int> depth(atoms.size(), -1);
            std::vector<int> queue{std::max(0, pre.fragment.attach)};
            depth[queue[0]] = 1;
            int k = 1;
            for (std::size_t i = 0; i < queue.size(); ++i)
                for (const graph::Neighbour& nb : adj[queue[i]])
                    if (depth[nb.atom] == -1) {
                        depth[nb.atom] = depth[queue[i]] + 1;
                        k = std::max(k, depth[nb.atom]);
                        queue.push_back(nb.atom);
                    }
            std::vector<int> places;
            for (int p = k + 1; 2 * p <= n + 1; ++p)
                if (n - p >= k)
                    places.push_back(p);
            if (places.size() == 1)
                return places;
        }
    }
    if (prefixes.size() > 1)
        semantic(pre.position, QT_TRANSLATE_NOOP("naming", "This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol."));
    else
        semantic(pre.position, QT_TRANSLATE_NOOP("naming", "This prefix needs a locant: on this parent it could sit in more than one place."));
    return {};
}

bool NameReader::attachAll(Fragment& f, const std::vector<PrefixSpec>& prefixes, const ParentForm& form)
{
    const int n = int(f.atoms.size());
    for (const PrefixSpec& pre : prefixes) {
        std::vector<int> locs = pre.locants;
        const bool oxo = pre.fragment.atoms == std::vector<int>{-1};
        if (locs.empty()) {
            locs = placeWithoutLocants(f, pre, prefixes, form);
            if (locs.empty())
                return false;
        }
        for (int l : locs) {
            if (l < 1 || l > n) {
                semantic(pre.position, QT_TRANSLATE_NOOP("naming", "A locant is larger than the parent chain or ring."));
                return false;
            }
            if (oxo) {
                addBond(f.molecule, f.atoms[l - 1], addAtom(f.molecule, QStringLiteral("O")), 2);
                continue;
            }
            graft(f.molecule, f.atoms[l - 1], pre.fragment);
            if (int(f.molecule.atoms.size()) > graph::kMaxAtoms) {
                semantic(pre.position, QT_TRANSLATE_NOOP("naming", "The name describes a structure too large for Vorelle."));
                return false;
            }
        }
    }
    if (form.suffix == Kind::Ketone && !(form.benzene || form.cyclo)) {
        // A carbonyl carbon with fewer than two carbons is an aldehyde's, not a ketone's.
        const auto adj = graph::adjacency(f.molecule);
        for (int a = 0; a < int(f.molecule.atoms.size()); ++a) {
            int carbons = 0, carbonyl = 0, others = 0;
            for (const graph::Neighbour& nb : adj[a]) {
                const QString& e = f.molecule.atoms[nb.atom].element;
                carbons += e == u"C";
                carbonyl += e == u"O" && nb.order == 2;
                others += e != u"C" && !(e == u"O" && nb.order == 2);
            }
            if (f.molecule.atoms[a].element == u"C" && carbonyl == 1 && others == 0 && carbons < 2) {
                semantic(0, QT_TRANSLATE_NOOP("naming", "A ketone's carbonyl carbon needs carbon on both sides; here it would be an aldehyde's."));
                return false;
            }
        }
    }
    return true;
}

} // namespace naming
