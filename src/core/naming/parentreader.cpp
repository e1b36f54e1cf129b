#include "core/naming/namereader.h"

#include <algorithm>

// The parent of a name: the stem, its unsaturation and the suffix, built
// into a fragment numbered by its locants.
namespace naming {

int addAtom(Molecule& m, const QString& element)
{
    Atom atom;
    atom.element = element;
    m.atoms.push_back(atom);
    return int(m.atoms.size()) - 1;
}

void addBond(Molecule& m, int a, int b, int order)
{
    m.bonds.push_back({a, b, order});
}

// Copies `part` into `into`, bonding its attachment atom to `at`.
void graft(Molecule& into, int at, const Fragment& part, int order)
{
    const int offset = int(into.atoms.size());
    for (const Atom& atom : part.molecule.atoms)
        into.atoms.push_back(atom);
    for (const Bond& bond : part.molecule.bonds)
        into.bonds.push_back({bond.from + offset, bond.to + offset, bond.order});
    addBond(into, at, part.attach + offset, order);
}

// A characteristic group from its lexicon row on the parent atom `at`: on a
// chain the group's own carbon is the chain's (ethanoic acid); on a ring, or
// in a ring form of the suffix, it is a carbon of its own (benzoic acid).
void attachGroup(Molecule& m, int at, const lexicon::Group& group, bool ownCarbon, const QString& halide)
{
    const Molecule& piece = lexicon::fragment(group.fragment);
    const int order = group.fragment[0] == '=' ? 2 : 1; // "=O": the ketone's oxygen
    const bool merged = group.carbonCounted && !ownCarbon;
    std::vector<int> index(piece.atoms.size());
    for (std::size_t i = 0; i < piece.atoms.size(); ++i) {
        if (i == 0 && merged) {
            index[i] = at;
            continue;
        }
        Atom atom = piece.atoms[i];
        atom.hydrogens = 0; // counted once the whole structure is built
        if (graph::isHalogen(atom.element) && !halide.isEmpty())
            atom.element = halide; // the acyl halide's own halogen
        m.atoms.push_back(atom);
        index[i] = int(m.atoms.size()) - 1;
    }
    for (const Bond& bond : piece.bonds)
        m.bonds.push_back({index[bond.from], index[bond.to], bond.order});
    if (!merged)
        m.bonds.push_back({at, index[0], order});
}


std::optional<std::vector<int>> NameReader::locants(int& pos) const
{
    int p = pos;
    std::vector<int> list;
    while (p < t.size() && t[p].isDigit()) {
        int value = 0;
        // No chain here is longer than a few hundred atoms: a longer
        // number is kept at a ceiling that no locant can match, never overflowed.
        while (p < t.size() && t[p].isDigit())
            value = std::min(value * 10 + t[p++].digitValue(), 1'000'000);
        while (p < t.size() && t[p] == u'\'')
            ++p; // primes are not used by these names
        list.push_back(value);
        if (p < t.size() && t[p] == u',' && p + 1 < t.size() && t[p + 1].isDigit())
            ++p;
        else
            break;
    }
    if (list.empty() || p >= t.size() || t[p] != u'-')
        return std::nullopt;
    pos = p + 1;
    return list;
}


// The parent: stem, unsaturation and suffix, to `end`. Fills `form`; false when it does not fit.
bool NameReader::parent(int pos, int end, bool substituent, ParentForm& form)
{
    form = ParentForm{};
    int p = pos;
    const auto rest = [&]() { return QStringView(t).mid(p, end - p); };
    if (at(p, "benz")) {
        // Benzene and its retained derivatives.
        std::vector<std::pair<const char*, Kind>> words{{"benzene", Kind::None}};
        for (const lexicon::Group& g : lexicon::groups())
            if (g.carbonCounted && *g.benzene && g.kind != Kind::Ester)
                words.push_back({g.benzene, g.kind});
        for (const auto& [word, suffix] : words)
            if (rest().startsWith(QLatin1String(word))) {
                form.benzene = true;
                form.length = 6;
                p += int(qstrlen(word));
                if (suffix != Kind::None) {
                    form.suffix = suffix;
                    form.ringCarbon = true;
                    form.suffixLocants = {1};
                    form.suffixCount = 1;
                    return acylTail(p, end, form);
                }
                return suffixPart(p, end, substituent, form);
            }
    }
    std::vector<std::pair<const char*, Kind>> retained{{"phenylamine", Kind::Amine}};
    for (const lexicon::Group& g : lexicon::groups())
        if (!g.carbonCounted && *g.benzene)
            retained.push_back({g.benzene, g.kind}); // phenol, aniline
    if (substituent && (rest() == QLatin1String("phenyl") || rest() == QLatin1String("phenoxy"))) {
        form.benzene = true;
        form.length = 6;
        form.yl = true;
        form.suffixLocants = {1};
        form.oxy = rest() == QLatin1String("phenoxy");
        return true;
    }
    if (!substituent)
        for (const lexicon::RetainedRing& ring : lexicon::retainedRings())
            if (rest() == QLatin1String(ring.name)) {
                form.benzene = true;
                form.length = 6;
                form.retainedRing = &ring;
                if (ring.suffix != Kind::None) {
                    form.suffix = ring.suffix;
                    form.suffixLocants = {1};
                    form.suffixCount = 1;
                }
                return true;
            }
    for (const auto& [word, suffix] : retained)
        if (rest() == QLatin1String(word)) {
            form.benzene = true;
            form.length = 6;
            form.suffix = suffix;
            form.suffixLocants = {1};
            form.suffixCount = 1;
            return true;
        }
    if (at(p, "cyclo")) {
        form.cyclo = true;
        p += 5;
    }
    int carbons = 0;
    const int stemLength = lexicon::stemAt(QStringView(t).mid(p, end - p), &carbons);
    if (stemLength == 0) {
        reached(p, QT_TRANSLATE_NOOP("naming", "A parent chain (meth, eth, prop, but, ...) was expected here."));
        return false;
    }
    form.length = carbons;
    p += stemLength;
    if (p < end && t[p] == u'a' && !at(p, "an") && !at(p, "al") && !at(p, "amide") && !at(p, "amine"))
        ++p; // "buta-1,3-diene"
    // Unsaturation: an, -2-en, -1,3-dien, -4-yn, en, yn.
    bool any = false;
    while (true) {
        int q = p;
        std::vector<int> locs;
        if (q < end && t[q] == u'-') {
            int r = q + 1;
            const auto l = locants(r);
            if (l) {
                locs = *l;
                q = r;
            }
        }
        int count = 1;
        for (const lexicon::Multiplier& m : lexicon::multipliers())
            if (m.count <= 4 && at(q, m.word) && (at(q + int(qstrlen(m.word)), "en") || at(q + int(qstrlen(m.word)), "yn"))) {
                count = m.count;
                q += int(qstrlen(m.word));
                break;
            }
        if ((at(q, "en") || at(q, "yn")) && (!locs.empty() || !any)) {
            const bool ene = at(q, "en");
            q += 2;
            if (locs.empty()) {
                if (count != 1) {
                    reached(q, QT_TRANSLATE_NOOP("naming", "Locants are needed for several multiple bonds."));
                    return false;
                }
                locs = {1};
                form.multipleBondsPlaced = false;
            } else {
                form.locantsGiven = true;
            }
            if (int(locs.size()) != count) {
                reached(q, QT_TRANSLATE_NOOP("naming", "The number of locants does not match the multiplier."));
                return false;
            }
            (ene ? form.enes : form.ynes).insert((ene ? form.enes : form.ynes).end(), locs.begin(), locs.end());
            p = q;
            any = true;
            continue;
        }
        break;
    }
    if (!any && substituent && (at(p, "yl") || at(p, "oxy")))
        return suffixPart(p, end, substituent, form);
    if (!any) {
        if (!at(p, "an")) {
            reached(p, QT_TRANSLATE_NOOP("naming", "\"an\", \"en\" or \"yn\" was expected after the chain's stem."));
            return false;
        }
        p += 2;
    }
    if (p < end && t[p] == u'e' && (p + 1 == end || t[p + 1] == u'-' || !QStringLiteral("aeiouy").contains(t[p + 1]) || t[p + 1] == u'y'))
        ++p; // the "e" kept before a consonant or at the end
    return suffixPart(p, end, substituent, form);
}


bool NameReader::acylTail(int p, int end, ParentForm& form)
{
    if (form.suffix == Kind::AcylHalide) {
        for (const lexicon::Halide& h : lexicon::halides())
            if (QStringView(t).mid(p, end - p) == QString(u' ' + QLatin1String(h.word))) {
                form.halide = QLatin1String(h.element);
                return true;
            }
        reached(p, QT_TRANSLATE_NOOP("naming", "An acyl halide needs its halide: chloride, bromide, fluoride or iodide."));
        return false;
    }
    if (p != end) {
        reached(p, QT_TRANSLATE_NOOP("naming", "The name should end here."));
        return false;
    }
    return true;
}


bool NameReader::suffixPart(int p, int end, bool substituent, ParentForm& form)
{
    if (p == end && !substituent)
        return true;
    std::vector<int> locs;
    if (p < end && t[p] == u'-') {
        int r = p + 1;
        const auto l = locants(r);
        if (!l) {
            reached(p, QT_TRANSLATE_NOOP("naming", "Locants were expected after the hyphen."));
            return false;
        }
        locs = *l;
        p = r;
    }
    if (substituent) {
        if (at(p, "yl")) {
            form.yl = true;
            form.suffixLocants = locs.empty() ? std::vector<int>{1} : locs;
            p += 2;
            if (at(p, "oxy")) {
                form.oxy = true;
                p += 3;
            }
            if (p == end)
                return true;
        }
        if (at(p, "oxy") && form.length <= 4 && locs.empty() && !form.cyclo) {
            form.yl = true; // methoxy, ethoxy, propoxy, butoxy
            form.suffixLocants = {1};
            form.oxy = true;
            if (p + 3 == end)
                return true;
        }
        reached(p, QT_TRANSLATE_NOOP("naming", "A substituent name ends in \"yl\" here."));
        return false;
    }
    // The suffix words of the groups' table, on a chain and on a ring (carboxylic acid, carbaldehyde, ...).
    struct Word {
        const char* text;
        Kind kind;
        bool ringCarbon;
    };
    static const std::vector<Word> words = [] {
        std::vector<Word> list;
        for (const lexicon::Group& g : lexicon::groups()) {
            if (g.kind == Kind::Ester)
                continue; // an ester's anion reads as the carboxylate
            list.push_back({g.chainSuffix, g.kind, false});
            if (qstrcmp(g.ringSuffix, g.chainSuffix) != 0)
                list.push_back({g.ringSuffix, g.kind, true});
        }
        return list;
    }();
    const auto suffixAt = [&](int at) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) { return this->at(at, w.text); });
    };
    int count = 1;
    int q = p;
    for (const lexicon::Multiplier& m : lexicon::multipliers())
        if (at(q, m.word) && suffixAt(q + int(qstrlen(m.word)))) {
            count = m.count;
            q += int(qstrlen(m.word));
            break;
        }
    for (const auto& [word, suffix, ringCarbon] : words)
        if (at(q, word)) {
            form.suffix = suffix;
            form.ringCarbon = ringCarbon;
            form.suffixCount = count;
            form.suffixLocants = locs;
            if (!locs.empty() && int(locs.size()) != count) {
                reached(p, QT_TRANSLATE_NOOP("naming", "The number of locants does not match the multiplier."));
                return false;
            }
            if (!locs.empty())
                form.locantsGiven = true;
            return acylTail(q + int(qstrlen(word)), end, form);
        }
    reached(q, QT_TRANSLATE_NOOP("naming", "A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here."));
    return false;
}


// Builds a parent from its form; for substituents the attachment is set.
std::optional<Fragment> NameReader::build(const ParentForm& form, int position)
{
    Fragment f;
    Molecule& m = f.molecule;
    const int n = form.length;
    for (int i = 0; i < n; ++i)
        f.atoms.push_back(addAtom(m, QStringLiteral("C")));
    for (int i = 0; i + 1 < n; ++i)
        addBond(m, f.atoms[i], f.atoms[i + 1], form.benzene && i % 2 == 0 ? 2 : 1);
    if (form.cyclo || form.benzene) {
        if (n < 3)
            return fail(position, QT_TRANSLATE_NOOP("naming", "A ring needs at least three atoms."));
        addBond(m, f.atoms[n - 1], f.atoms[0], 1);
    }
    const bool ring = form.cyclo || form.benzene;
    const auto bondAt = [&](int locant, int order) -> bool {
        const int bonds = ring ? n : n - 1;
        if (locant < 1 || locant > bonds)
            return false;
        const int a = f.atoms[locant - 1];
        const int b = f.atoms[locant % n];
        for (Bond& bond : m.bonds)
            if ((bond.from == a && bond.to == b) || (bond.from == b && bond.to == a)) {
                if (bond.order != 1)
                    return false;
                bond.order = order;
                return true;
            }
        return false;
    };
    for (int l : form.enes)
        if (!bondAt(l, 2))
            return fail(position, QT_TRANSLATE_NOOP("naming", "A double bond's locant does not fit the chain."));
    for (int l : form.ynes)
        if (!bondAt(l, 3))
            return fail(position, QT_TRANSLATE_NOOP("naming", "A triple bond's locant does not fit the chain."));
    std::vector<int> locs = form.suffixLocants;
    const int count = std::max(1, form.suffixCount);
    const bool terminal = !ring && form.suffix != Kind::None && lexicon::group(form.suffix).carbonCounted;
    if (locs.empty() && form.suffix != Kind::None) {
        if (!ring && n == 1) {
            locs = std::vector<int>(std::size_t(count), 1); // methanediol: one carbon, no choice
        } else if (terminal || count == 1) {
            if (count == 1)
                locs = {form.suffix == Kind::Ketone && !ring && n >= 3 ? 2 : 1};
            else if (count == 2 && terminal)
                locs = {1, n};
            else
                return fail(position, QT_TRANSLATE_NOOP("naming", "Locants are needed for several groups."));
        } else {
            return fail(position, QT_TRANSLATE_NOOP("naming", "Locants are needed for several groups."));
        }
    }
    if (terminal && count == 1 && n > 1 && locs != std::vector<int>{1} && locs != std::vector<int>{n})
        return fail(position, QT_TRANSLATE_NOOP("naming", "This group can only sit at the end of the chain."));
    for (int l : locs) {
        if (l < 1 || l > n)
            return fail(position, QT_TRANSLATE_NOOP("naming", "A locant is larger than the chain."));
        const int c = f.atoms[l - 1];
        if (form.yl)
            f.attach = c;
        else if (form.suffix != Kind::None)
            attachGroup(m, c, lexicon::group(form.suffix), form.ringCarbon || ring, form.halide);
    }
    if (form.retainedRing)
        for (int g = 0; g < form.retainedRing->groupCount; ++g) {
            Fragment group;
            group.molecule = lexicon::fragment(form.retainedRing->groups[g].smiles);
            group.attach = 0;
            graft(m, f.atoms[form.retainedRing->groups[g].locant - 1], group);
        }
    // A chain's double or triple bond without a locant is placed only where no other place exists
    // (ethene, propene, propyne); otherwise the name leaves out what matters.
    if (!form.multipleBondsPlaced && !ring && n > 3) {
        const bool ene = !form.enes.empty();
        if (form.suffix == Kind::None && !form.yl) {
            QStringList meant;
            for (int k = 1; k <= n / 2; ++k)
                meant << QStringLiteral("%1-%2-%3").arg(lexicon::stem(n)).arg(k).arg(ene ? QStringLiteral("ene") : QStringLiteral("yne"));
            semantic(position, QT_TRANSLATE_NOOP("naming", "The locant of the multiple bond is left out, and here it matters: the name could mean %1."),
                     meant.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        semantic(position, QT_TRANSLATE_NOOP("naming", "The locant of the multiple bond is left out, and on a chain of more than three carbons it matters."));
        return std::nullopt;
    }
    if (form.yl && form.oxy) {
        const int o = addAtom(m, QStringLiteral("O"));
        addBond(m, f.attach, o, 1);
        f.attach = o;
    }
    return f;
}


std::optional<Fragment> NameReader::fail(int position, const char* message)
{
    reached(position, message);
    return std::nullopt;
}

} // namespace naming
