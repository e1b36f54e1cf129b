#include "core/naming/graph.h"
#include "core/naming/naming.h"
#include "core/naming/stereo.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace naming {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("naming", text);
}

// No name of a compound in reach is longer; Practice takes answers of up to 200 characters.
constexpr qsizetype kMaxNameLength = 500;
constexpr int kMaxBracketDepth = 8;

struct Stop {
    int position;
    QString message;
};

const char* const kStems[] = {"icos", "nonadec", "octadec", "heptadec", "hexadec", "pentadec", "tetradec", "tridec",
    "dodec", "undec", "meth", "eth", "prop", "but", "pent", "hex", "hept", "oct", "non", "dec"};

int stemLength(const QString& stem)
{
    static const std::map<QString, int> lengths = {{"meth", 1}, {"eth", 2}, {"prop", 3}, {"but", 4}, {"pent", 5},
        {"hex", 6}, {"hept", 7}, {"oct", 8}, {"non", 9}, {"dec", 10}, {"undec", 11}, {"dodec", 12}, {"tridec", 13},
        {"tetradec", 14}, {"pentadec", 15}, {"hexadec", 16}, {"heptadec", 17}, {"octadec", 18}, {"nonadec", 19}, {"icos", 20}};
    return lengths.at(stem);
}

const std::pair<const char*, int> kMultipliers[] = {{"icosa", 20}, {"nonadeca", 19}, {"octadeca", 18}, {"heptadeca", 17},
    {"hexadeca", 16}, {"pentadeca", 15}, {"tetradeca", 14}, {"trideca", 13}, {"dodeca", 12}, {"undeca", 11},
    {"deca", 10}, {"nona", 9}, {"octa", 8}, {"hepta", 7}, {"hexa", 6}, {"penta", 5}, {"tetra", 4}, {"tri", 3}, {"di", 2},
    // elided before "ol" and "one": hexol, tetrone
    {"dec", 10}, {"non", 9}, {"oct", 8}, {"hept", 7}, {"hex", 6}, {"pent", 5}, {"tetr", 4}};

// A piece of structure with its numbering: locant k is atoms[k - 1].
struct Fragment {
    Molecule molecule;
    std::vector<int> atoms;
    int attach = -1; // the atom with the free valence, for substituents
};

enum class Suffix { None, Acid, Carboxylate, AcylHalide, Amide, Nitrile, Aldehyde, Ketone, Alcohol, Amine, Yl };

// What the parent part of a name said.
struct ParentForm {
    int length = 0;
    bool cyclo = false;
    bool benzene = false;
    std::vector<int> enes, ynes;
    Suffix suffix = Suffix::None;
    bool ringCarbon = false;     // carboxylic acid, carbaldehyde, ...: the group's carbon is outside the ring
    std::vector<int> suffixLocants;
    int suffixCount = 0;
    QString halide;              // for acyl halides: the element
    bool oxy = false;            // substituent ending "yloxy"
    bool locantsGiven = false;
};

struct PrefixSpec {
    std::vector<int> locants;
    int count = 1;
    Fragment fragment;
    int position = 0;
};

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
void graft(Molecule& into, int at, const Fragment& part, int order = 1)
{
    const int offset = int(into.atoms.size());
    for (const Atom& atom : part.molecule.atoms)
        into.atoms.push_back(atom);
    for (const Bond& bond : part.molecule.bonds)
        into.bonds.push_back({bond.from + offset, bond.to + offset, bond.order});
    addBond(into, at, part.attach + offset, order);
}

class NameReader {
public:
    explicit NameReader(const QString& text)
        : t(text)
    {
    }

    const QString t;
    int furthest = 0;
    QString furthestMessage;

    void reached(int pos, const char* message)
    {
        if (pos >= furthest) {
            furthest = pos;
            furthestMessage = tr(message);
        }
    }

    // A name that reads but does not fit (a locant beyond the chain) says so, whatever was read further.
    std::optional<Stop> misfit;
    int depth = 0; // nesting of unbracketed substituted prefixes

    // The work a name may cost, counted in prefix readings tried. A name that
    // can be split into prefixes in very many ways ("methylmethylmethyl...")
    // is refused once this is spent instead of trying every split.
    static constexpr int kWorkLimit = 20000;
    int work = 0;
    bool exhausted = false;
    bool spend()
    {
        if (++work > kWorkLimit)
            exhausted = true;
        return !exhausted;
    }

    // The readings of an unbracketed prefix starting at p, by where it ends: the
    // same stretch of text is met again on every path that reaches p.
    std::map<std::tuple<int, int, int>, std::vector<std::pair<Fragment, int>>> bareReadings;
    void semantic(int pos, const char* message)
    {
        if (!misfit)
            misfit = Stop{pos, tr(message)};
    }

    bool at(int pos, const char* word) const { return QStringView(t).mid(pos).startsWith(QLatin1String(word)); }

    std::optional<std::vector<int>> locants(int& pos) const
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
    bool parent(int pos, int end, bool substituent, ParentForm& form)
    {
        form = ParentForm{};
        int p = pos;
        const auto rest = [&]() { return QStringView(t).mid(p, end - p); };
        if (at(p, "benz")) {
            // Benzene and its retained derivatives.
            static const std::pair<const char*, Suffix> words[] = {{"benzene", Suffix::None}, {"benzoic acid", Suffix::Acid},
                {"benzoate", Suffix::Carboxylate}, {"benzaldehyde", Suffix::Aldehyde}, {"benzonitrile", Suffix::Nitrile},
                {"benzamide", Suffix::Amide}, {"benzoyl", Suffix::AcylHalide}};
            for (const auto& [word, suffix] : words)
                if (rest().startsWith(QLatin1String(word))) {
                    form.benzene = true;
                    form.length = 6;
                    p += int(qstrlen(word));
                    if (suffix != Suffix::None) {
                        form.suffix = suffix;
                        form.ringCarbon = true;
                        form.suffixLocants = {1};
                        form.suffixCount = 1;
                        return acylTail(p, end, form);
                    }
                    return suffixPart(p, end, substituent, form);
                }
        }
        static const std::pair<const char*, Suffix> retained[] = {{"phenol", Suffix::Alcohol}, {"aniline", Suffix::Amine},
            {"phenylamine", Suffix::Amine}};
        if (substituent && (rest() == QLatin1String("phenyl") || rest() == QLatin1String("phenoxy"))) {
            form.benzene = true;
            form.length = 6;
            form.suffix = Suffix::Yl;
            form.suffixLocants = {1};
            form.oxy = rest() == QLatin1String("phenoxy");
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
        QString stem;
        for (const char* s : kStems)
            if (at(p, s)) {
                stem = QLatin1String(s);
                break;
            }
        if (stem.isEmpty()) {
            reached(p, QT_TRANSLATE_NOOP("naming", "A parent chain (meth, eth, prop, but, ...) was expected here."));
            return false;
        }
        form.length = stemLength(stem);
        p += int(stem.size());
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
            for (const auto& [word, n] : kMultipliers)
                if (n <= 4 && at(q, word) && (at(q + int(qstrlen(word)), "en") || at(q + int(qstrlen(word)), "yn"))) {
                    count = n;
                    q += int(qstrlen(word));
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

    bool acylTail(int p, int end, ParentForm& form)
    {
        if (form.suffix == Suffix::AcylHalide) {
            static const std::pair<const char*, const char*> halides[] = {{" chloride", "Cl"}, {" bromide", "Br"}, {" fluoride", "F"}, {" iodide", "I"}};
            for (const auto& [word, element] : halides)
                if (QStringView(t).mid(p, end - p) == QLatin1String(word)) {
                    form.halide = QLatin1String(element);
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

    bool suffixPart(int p, int end, bool substituent, ParentForm& form)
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
                form.suffix = Suffix::Yl;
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
                form.suffix = Suffix::Yl; // methoxy, ethoxy, propoxy, butoxy
                form.suffixLocants = {1};
                form.oxy = true;
                if (p + 3 == end)
                    return true;
            }
            reached(p, QT_TRANSLATE_NOOP("naming", "A substituent name ends in \"yl\" here."));
            return false;
        }
        int count = 1;
        int q = p;
        for (const auto& [word, n] : kMultipliers)
            if (at(q, word)) {
                const int after = q + int(qstrlen(word));
                if (at(after, "ol") || at(after, "one") || at(after, "oic") || at(after, "al") || at(after, "amine")
                    || at(after, "amide") || at(after, "nitrile") || at(after, "carb") || at(after, "oate") || at(after, "oyl")) {
                    count = n;
                    q = after;
                    break;
                }
            }
        static const std::pair<const char*, Suffix> words[] = {{"oic acid", Suffix::Acid}, {"oate", Suffix::Carboxylate},
            {"carboxylic acid", Suffix::Acid}, {"carboxylate", Suffix::Carboxylate}, {"carbaldehyde", Suffix::Aldehyde},
            {"carbonitrile", Suffix::Nitrile}, {"carboxamide", Suffix::Amide}, {"carbonyl", Suffix::AcylHalide},
            {"oyl", Suffix::AcylHalide}, {"amide", Suffix::Amide}, {"amine", Suffix::Amine}, {"nitrile", Suffix::Nitrile},
            {"al", Suffix::Aldehyde}, {"one", Suffix::Ketone}, {"ol", Suffix::Alcohol}};
        for (const auto& [word, suffix] : words)
            if (at(q, word)) {
                form.suffix = suffix;
                form.ringCarbon = QLatin1String(word).startsWith(QLatin1String("carb"));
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

    // Simple prefixes built directly.
    std::optional<Fragment> simplePrefix(int& pos, int end)
    {
        struct Simple {
            const char* word;
            const char* smiles; // attachment at the first atom
        };
        static const Simple simple[] = {{"fluoro", "F"}, {"chloro", "Cl"}, {"bromo", "Br"}, {"iodo", "I"},
            {"hydroxy", "O"}, {"amino", "N"}, {"nitro", "N(=O)=O"}, {"cyano", "C#N"}, {"formyl", "C=O"},
            {"carboxy", "C(=O)O"}, {"carbamoyl", "C(N)=O"}, {"phenoxy", "Oc1ccccc1"}, {"phenyl", "c1ccccc1"},
            {"benzyl", "Cc1ccccc1"}, {"tert-butoxy", "OC(C)(C)C"}, {"tert-butyl", "C(C)(C)C"}, {"isopropyl", "C(C)C"},
            {"acetyl", "C(C)=O"}, {"vinyl", "C=C"}, {"allyl", "CC=C"}};
        for (const Simple& s : simple)
            if (at(pos, s.word) && pos + int(qstrlen(s.word)) <= end) {
                const auto read = parseSmiles(QString::fromLatin1(s.smiles));
                Fragment f;
                f.molecule = std::get<Molecule>(read);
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

    // Builds a parent from its form; for substituents the attachment is set.
    std::optional<Fragment> build(const ParentForm& form, int position)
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
        const bool terminal = !ring && (form.suffix == Suffix::Acid || form.suffix == Suffix::Carboxylate || form.suffix == Suffix::Aldehyde
                                           || form.suffix == Suffix::Nitrile || form.suffix == Suffix::Amide || form.suffix == Suffix::AcylHalide);
        if (locs.empty() && form.suffix != Suffix::None && form.suffix != Suffix::Yl) {
            if (!ring && n == 1) {
                locs = std::vector<int>(std::size_t(count), 1); // methanediol: one carbon, no choice
            } else if (terminal || count == 1) {
                if (count == 1)
                    locs = {form.suffix == Suffix::Ketone && !ring && n >= 3 ? 2 : 1};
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
            switch (form.suffix) {
            case Suffix::Alcohol: addBond(m, c, addAtom(m, QStringLiteral("O")), 1); break;
            case Suffix::Amine: addBond(m, c, addAtom(m, QStringLiteral("N")), 1); break;
            case Suffix::Ketone: addBond(m, c, addAtom(m, QStringLiteral("O")), 2); break;
            case Suffix::Yl: f.attach = c; break;
            case Suffix::None: break;
            default: {
                int carbon = c;
                if (form.ringCarbon || ring) {
                    carbon = addAtom(m, QStringLiteral("C"));
                    addBond(m, c, carbon, 1);
                }
                switch (form.suffix) {
                case Suffix::Acid:
                    addBond(m, carbon, addAtom(m, QStringLiteral("O")), 2);
                    addBond(m, carbon, addAtom(m, QStringLiteral("O")), 1);
                    break;
                case Suffix::Carboxylate: {
                    addBond(m, carbon, addAtom(m, QStringLiteral("O")), 2);
                    const int o = addAtom(m, QStringLiteral("O"));
                    m.atoms[o].charge = -1;
                    addBond(m, carbon, o, 1);
                    break;
                }
                case Suffix::AcylHalide:
                    addBond(m, carbon, addAtom(m, QStringLiteral("O")), 2);
                    addBond(m, carbon, addAtom(m, form.halide.isEmpty() ? QStringLiteral("Cl") : form.halide), 1);
                    break;
                case Suffix::Amide:
                    addBond(m, carbon, addAtom(m, QStringLiteral("O")), 2);
                    addBond(m, carbon, addAtom(m, QStringLiteral("N")), 1);
                    break;
                case Suffix::Nitrile: addBond(m, carbon, addAtom(m, QStringLiteral("N")), 3); break;
                case Suffix::Aldehyde: addBond(m, carbon, addAtom(m, QStringLiteral("O")), 2); break;
                default: break;
                }
            }
            }
        }
        if (form.suffix == Suffix::Yl && form.oxy) {
            const int o = addAtom(m, QStringLiteral("O"));
            addBond(m, f.attach, o, 1);
            f.attach = o;
        }
        return f;
    }

    std::optional<Fragment> fail(int position, const char* message)
    {
        reached(position, message);
        return std::nullopt;
    }

    // prefixes* parent, from pos to end.
    std::optional<Fragment> substituted(int pos, int end, bool substituent, std::vector<PrefixSpec>& prefixes, ParentForm* parentOut = nullptr)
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
                static const std::pair<const char*, int> compound[] = {{"bis(", 2}, {"tris(", 3}, {"tetrakis(", 4}};
                for (const auto& [word, n] : compound)
                    if (at(p, word)) {
                        count = n;
                        p += int(qstrlen(word)) - 1;
                        found = true;
                        break;
                    }
                if (!found)
                    for (const auto& [word, n] : kMultipliers)
                        if (n <= 20 && at(p, word) && qstrlen(word) >= 2 && QByteArray(word).back() != 'c' && QByteArray(word).back() != 't'
                            && QByteArray(word).back() != 'n' && QByteArray(word).back() != 'r' && QByteArray(word).back() != 'x') {
                            count = n;
                            p += int(qstrlen(word));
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
    const std::vector<std::pair<Fragment, int>>& bareOptions(int p, int end)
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
            } else if (depth < 2) {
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

    // A substituted prefix written without brackets is read only where its
    // inner prefixes cannot belong to the parent instead: an alkyl group with
    // no locant on an alkyl ("methylmethyl") would only lengthen the chain, so
    // the split is no reading of the name.
    static bool bareCompoundReadable(const std::vector<PrefixSpec>& inner)
    {
        for (const PrefixSpec& pre : inner) {
            const auto& atoms = pre.fragment.molecule.atoms;
            const bool alkyl = std::all_of(atoms.begin(), atoms.end(), [](const Atom& a) { return a.element == u"C" && !a.aromatic; });
            if (pre.locants.empty() && alkyl)
                return false;
        }
        return true;
    }

    int matching(int open, int end) const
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

    bool attachAll(Fragment& f, const std::vector<PrefixSpec>& prefixes, const ParentForm& form)
    {
        const int n = int(f.atoms.size());
        for (const PrefixSpec& pre : prefixes) {
            std::vector<int> locs = pre.locants;
            const bool oxo = pre.fragment.atoms == std::vector<int>{-1};
            if (locs.empty()) {
                // Without locants a prefix goes where it can only go: methane, ethane, a ring with one group.
                const bool alone = prefixes.size() == 1 && pre.count == 1 && form.suffix == Suffix::None && form.enes.empty() && form.ynes.empty();
                if (n == 1 || (form.benzene && form.suffix == Suffix::None && pre.count == 1 && alone)) {
                    locs.assign(pre.count, 1);
                } else if (pre.count == 1 && (alone || (form.suffix != Suffix::None && (form.benzene || form.cyclo)) || n == 2)) {
                    // After the suffix's atom: chloroethanol is 2-chloroethanol; on rings the next atom.
                    const bool carbonChain = pre.fragment.molecule.atoms[0].element == u"C" && !pre.fragment.molecule.atoms[0].aromatic;
                    int l = 1;
                    if (form.suffix != Suffix::None && form.suffix != Suffix::Yl)
                        l = (form.benzene || form.cyclo) ? (alone ? 1 : 2) : (n == 2 ? 2 : 0);
                    else if (carbonChain && !(form.cyclo || form.benzene))
                        l = n >= 3 ? 2 : 1;
                    if (form.suffix == Suffix::Yl)
                        l = n == 1 ? 1 : 0;
                    if (l == 0) {
                        reached(pre.position, QT_TRANSLATE_NOOP("naming", "This prefix needs a locant."));
                        return false;
                    }
                    locs = {l};
                } else {
                    reached(pre.position, QT_TRANSLATE_NOOP("naming", "This prefix needs locants."));
                    return false;
                }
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
        return true;
    }
};

// Hydrogens from the valences; false when an atom has too many bonds.
bool fillHydrogens(Molecule& m, int* overfull)
{
    std::vector<int> used(m.atoms.size(), 0);
    for (const Bond& b : m.bonds) {
        used[b.from] += b.order;
        used[b.to] += b.order;
    }
    for (int i = 0; i < int(m.atoms.size()); ++i) {
        Atom& atom = m.atoms[i];
        const int valence = graph::defaultValence(atom.element) + (atom.element == u"O" ? atom.charge : 0);
        const int h = valence - used[i];
        if (h < 0 && !(atom.element == u"N" && used[i] == 5)) {
            if (overfull)
                *overfull = i;
            return false;
        }
        atom.hydrogens = std::max(0, h);
    }
    return true;
}

// The arrangement a name states: "(2R,3E)-", "(E)-", "cis-", "E-". Taken out
// of the text, which is then read as a constitution, and put back into the
// structure once it is built.
// Descriptors inside a substituent's brackets count by the substituent's own
// numbering, which the structure does not keep: they are read past and counted.
std::vector<stereo::Stated> takeDescriptors(QString& text, int* readPast = nullptr)
{
    std::vector<stereo::Stated> stated;
    static const QRegularExpression group(QStringLiteral("\\(((?:\\d*[ezrs])(?:,\\d*[ezrs])*)\\)-"));
    static const QRegularExpression one(QStringLiteral("(\\d*)([ezrs])"));
    for (QRegularExpressionMatch match; (match = group.match(text)).hasMatch();) {
        const QStringView before = QStringView(text).left(match.capturedStart());
        if (before.count(u'(') > before.count(u')')) {
            if (readPast)
                ++*readPast;
            text.remove(match.capturedStart(), match.capturedLength());
            continue;
        }
        for (auto it = one.globalMatch(match.captured(1)); it.hasNext();) {
            const auto part = it.next();
            stated.push_back({part.captured(1).toInt(), part.captured(2).at(0).toUpper()});
        }
        text.remove(match.capturedStart(), match.capturedLength());
    }
    static const QRegularExpression leading(QStringLiteral("^(cis|trans|[ez])-(?=[0-9a-z(])"));
    if (const auto match = leading.match(text); match.hasMatch()) {
        const QString word = match.captured(1);
        stated.push_back({0, word == u"cis" ? u'c' : word == u"trans" ? u't' : word.at(0).toUpper()});
        text.remove(0, match.capturedLength());
    }
    return stated;
}

QString cleaned(QStringView name, std::vector<stereo::Stated>& stated, int* readPast = nullptr)
{
    QString text = name.trimmed().toString().toLower();
    static const std::pair<const char*, const char*> words[] = {
        {"oxidanylidene", "oxo"}, {"chloranyl", "chloro"}, {"bromanyl", "bromo"}, {"fluoranyl", "fluoro"},
        {"iodanyl", "iodo"}, {"oxidanyl", "hydroxy"}, {"azanyl", "amino"}, {"[", "("}, {"]", ")"}, {"{", "("}, {"}", ")"}, {";", " "},
        {"pentoxy", "pentyloxy"}, {"hexoxy", "hexyloxy"}, {"heptoxy", "heptyloxy"}, {"octoxy", "octyloxy"},
        {"-benzene", "benzene"},
    };
    for (const auto& [from, to] : words)
        text.replace(QLatin1String(from), QLatin1String(to));
    // Multiplied simple prefixes in PubChem's form: hexakis(chloro) is hexachloro.
    // Only a single prefix: bis(methoxymethoxy) is two methoxymethoxy groups,
    // not dimethoxy and a methoxy.
    static const QRegularExpression kis(QStringLiteral(
        "\\b(bis|tris|[a-z]+kis)\\((chloro|bromo|fluoro|iodo|hydroxy|amino|oxo|nitro|cyano|methyl|ethyl|propyl|butyl"
        "|pentyl|hexyl|methoxy|ethoxy|propoxy|butoxy|phenyl|ethenyl|ethynyl)\\)"));
    for (QRegularExpressionMatch match; (match = kis.match(text)).hasMatch();) {
        QString word = match.captured(1);
        word = word == u"bis" ? QStringLiteral("di") : word == u"tris" ? QStringLiteral("tri") : word.chopped(3);
        text.replace(match.capturedStart(), match.capturedLength(), word + match.captured(2));
    }
    static const QRegularExpression longAlkoxy(QStringLiteral("(pent|hex|hept|oct|non|dec|undec|dodec|tridec|tetradec|pentadec|hexadec|heptadec|octadec|nonadec|icos)oxy"));
    text.replace(longAlkoxy, QStringLiteral("\\1yloxy"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    text.replace(spaces, QStringLiteral(" "));
    stated = takeDescriptors(text, readPast);
    // Hyphens between two letters ("2-methyl-propanal") are dropped, tert- kept.
    static const QRegularExpression letterHyphen(QStringLiteral("([a-z\\)])-(?=[a-z])"));
    text.replace(letterHyphen, QStringLiteral("\\1"));
    text.replace(QLatin1String("tertbut"), QLatin1String("tert-but"));
    return text;
}

// The parsed structure of one name with its parent's numbering (the anion's
// in an ester or salt); the Unreadable carries the furthest point read.
std::variant<Fragment, Unreadable> readName(const QString& text)
{
    const QString retained = systematicForRetained(text);
    if (!retained.isEmpty())
        return readName(retained);
    // Retained acids and their anions inside longer names.
    static const std::pair<const char*, const char*> parents[] = {{"acetic acid", "ethanoic acid"}, {"acetate", "ethanoate"},
        {"formic acid", "methanoic acid"}, {"formate", "methanoate"}, {"acetonitrile", "ethanenitrile"}, {"acetamide", "ethanamide"},
        {"propionate", "propanoate"}, {"butyrate", "butanoate"}, {"toluene", "methylbenzene"}};
    for (const auto& [from, to] : parents)
        if (text.endsWith(QLatin1String(from))) {
            QString replaced = text.chopped(qsizetype(qstrlen(from))) + QLatin1String(to);
            auto result = readName(replaced);
            if (auto* u = std::get_if<Unreadable>(&result))
                u->position = std::min(u->position, int(text.size()));
            return result;
        }
    // Two words: salt (cation anion), ester (alkyl alkanoate) or acyl halide (handled by the parent).
    const qsizetype space = text.indexOf(u' ');
    const bool acidWords = text.endsWith(QLatin1String(" acid")) && text.count(u' ') == 1;
    const bool halide = text.endsWith(QLatin1String("ide")) && text.count(u' ') == 1 && !text.endsWith(QLatin1String("amide"));
    if (space > 0 && !acidWords && !halide) {
        const QString first = text.left(space);
        const QString second = text.mid(space + 1);
        static const std::map<QString, QString> cations = {{"lithium", "Li"}, {"sodium", "Na"}, {"potassium", "K"},
            {"rubidium", "Rb"}, {"caesium", "Cs"}, {"cesium", "Cs"}, {"magnesium", "Mg"}, {"calcium", "Ca"},
            {"strontium", "Sr"}, {"barium", "Ba"}, {"zinc", "Zn"}, {"aluminium", "Al"}};
        auto anion = readName(second);
        if (auto* u = std::get_if<Unreadable>(&anion)) {
            u->position += int(space) + 1;
            return *u;
        }
        const Fragment anionPart = std::get<Fragment>(anion);
        Molecule molecule = anionPart.molecule;
        int negative = 0;
        for (const Atom& atom : molecule.atoms)
            negative += atom.charge < 0;
        if (negative == 0)
            return Unreadable{int(space) + 1, tr("The second word should name an anion (-oate).")};
        QString cationWord = first;
        for (const auto& [word, n] : kMultipliers)
            if (n <= 4 && cationWord.startsWith(QLatin1String(word)) && cations.count(cationWord.mid(qsizetype(qstrlen(word))))) {
                cationWord = cationWord.mid(qsizetype(qstrlen(word)));
                break;
            }
        const auto cation = cations.find(cationWord);
        if (cation != cations.end()) {
            static const std::map<QString, int> charges = {{"Mg", 2}, {"Ca", 2}, {"Sr", 2}, {"Ba", 2}, {"Zn", 2}, {"Al", 3}};
            const int charge = charges.count(cation->second) ? charges.at(cation->second) : 1;
            // As many anions and cations as make the salt neutral.
            Molecule salt;
            int anions = 1, cationsNeeded = negative;
            if (charge > 1) {
                anions = charge / std::gcd(charge, negative);
                cationsNeeded = anions * negative / charge;
            }
            for (int k = 0; k < anions; ++k) {
                const int offset = int(salt.atoms.size());
                for (const Atom& atom : molecule.atoms)
                    salt.atoms.push_back(atom);
                for (const Bond& bond : molecule.bonds)
                    salt.bonds.push_back({bond.from + offset, bond.to + offset, bond.order});
            }
            for (int k = 0; k < cationsNeeded; ++k) {
                Atom metal;
                metal.element = cation->second;
                metal.charge = charge;
                salt.atoms.push_back(metal);
            }
            return Fragment{salt, anionPart.atoms, -1};
        }
        // An ester: the first word is the alkyl group on the oxygen.
        if (negative != 1)
            return Unreadable{0, tr("Only esters of one acid group are read.")};
        NameReader reader(first);
        std::vector<PrefixSpec> prefixes;
        auto alkyl = reader.substituted(0, int(first.size()), true, prefixes);
        if (!alkyl) {
            std::vector<PrefixSpec> none;
            int q = 0;
            if (auto simple = reader.simplePrefix(q, int(first.size())); simple && q == int(first.size()))
                alkyl = simple;
        }
        if (!alkyl)
            return Unreadable{reader.furthest, reader.furthestMessage.isEmpty() ? tr("The alkyl group was not read.") : reader.furthestMessage};
        int oxygen = -1;
        for (int i = 0; i < int(molecule.atoms.size()); ++i)
            if (molecule.atoms[i].charge < 0)
                oxygen = i;
        molecule.atoms[oxygen].charge = 0;
        graft(molecule, oxygen, *alkyl);
        return Fragment{molecule, anionPart.atoms, -1};
    }
    NameReader reader(text);
    std::vector<PrefixSpec> prefixes;
    auto result = reader.substituted(0, int(text.size()), false, prefixes);
    if (!result && reader.exhausted)
        return Unreadable{reader.furthest, tr("This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.")};
    if (!result && reader.misfit)
        return Unreadable{reader.misfit->position, reader.misfit->message};
    if (!result)
        return Unreadable{reader.furthest, reader.furthestMessage.isEmpty() ? tr("The name was not read.") : reader.furthestMessage};
    return *result;
}

} // namespace

std::variant<ParsedName, Unreadable, BeyondScope> parseName(QStringView name)
{
    // Bounds a typed text cannot push the reader past: its length, and how
    // deep its brackets nest (each level is read by a call of its own).
    if (name.size() > kMaxNameLength)
        return Unreadable{int(kMaxNameLength), tr("This name is too long to read: no name of a compound Vorelle names is this long.")};
    int nesting = 0;
    for (int i = 0; i < int(name.size()); ++i) {
        const QChar c = name[i];
        nesting += (c == u'(' || c == u'[' || c == u'{') ? 1 : (c == u')' || c == u']' || c == u'}') ? -1 : 0;
        if (nesting > kMaxBracketDepth)
            return Unreadable{i, tr("Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.")};
    }
    std::vector<stereo::Stated> stated;
    int readPast = 0;
    const QString text = cleaned(name, stated, &readPast);
    if (text.isEmpty())
        return Unreadable{0, tr("Nothing to read.")};
    for (QChar c : text)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u',' || c == u'(' || c == u')' || c == u' ' || c == u'\''))
            return Unreadable{int(text.indexOf(c)), tr("A name has no \"%1\".").arg(c)};
    auto read = readName(text);
    if (auto* u = std::get_if<Unreadable>(&read))
        return *u;
    const Fragment& fragment = std::get<Fragment>(read);
    Molecule molecule = fragment.molecule;
    int overfull = -1;
    if (!fillHydrogens(molecule, &overfull))
        return Unreadable{int(text.size()), tr("The name gives a carbon atom more than four bonds.")};
    if (const auto strained = graph::impossibleRingBond(molecule))
        return Unreadable{int(text.size()), tr("A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.")};
    if (!stated.empty()) {
        // The descriptors refer to the name's own numbering.
        std::vector<int> locants(molecule.atoms.size(), 0);
        for (int k = 0; k < int(fragment.atoms.size()); ++k)
            if (fragment.atoms[k] >= 0)
                locants[fragment.atoms[k]] = k + 1;
        if (const auto misplaced = stereo::impose(molecule, locants, stated)) {
            const QString descriptor = (misplaced->locant ? QString::number(misplaced->locant) : QString())
                + (misplaced->label == u'c' ? QStringLiteral("cis") : misplaced->label == u't' ? QStringLiteral("trans") : QString(misplaced->label));
            return Unreadable{0, tr("The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.").arg(descriptor)};
        }
    }
    ParsedName parsed;
    parsed.molecule = molecule;
    parsed.descriptorsReadPast = readPast;
    const NameOutcome outcome = nameOf(molecule);
    if (const auto* beyond = std::get_if<BeyondScope>(&outcome))
        return *beyond;
    const Naming& naming = std::get<Naming>(outcome);
    parsed.correctName = naming.systematic;
    const auto same = [](const QString& a, const QString& b) {
        // The rules' name cleaned as the typed one was: descriptors out, hyphens between letters dropped.
        std::vector<stereo::Stated> ignored;
        QString x = cleaned(a, ignored), y = cleaned(b, ignored);
        for (QChar bracket : {u'(', u')', u'[', u']', u'{', u'}'}) {
            x.remove(bracket);
            y.remove(bracket);
        }
        return x == y;
    };
    parsed.preferred = same(text, naming.systematic.toLower()) || (!naming.retained.isEmpty() && same(text, naming.retained.toLower()));
    if (!parsed.preferred) {
        // Which rule the typed name broke, judged from the two structures' readings.
        int longest = 0;
        for (int l : naming.locants)
            longest = std::max(longest, l);
        static const QRegularExpression stem(QStringLiteral("(meth|eth|prop|but|pent|hex|hept|oct|non|dec)(an|en|yn|a-)"));
        const auto typedStem = stem.match(text);
        const auto rightStem = stem.match(naming.systematic);
        const bool wrongParent = typedStem.hasMatch() && rightStem.hasMatch() && typedStem.captured(1) != rightStem.captured(1)
            && text.lastIndexOf(typedStem.captured(0)) == typedStem.capturedStart();
        if (wrongParent)
            parsed.brokenRule = tr("The parent chain is not the longest chain: the longest chain has %1 carbon atoms.").arg(longest);
        else
            parsed.brokenRule = tr("The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).");
        // Judged on the rule, not on its sentence: the sentence is in the user's language.
        static const QRegularExpression locantsOnly(QStringLiteral("[0-9,]+-"));
        if (!wrongParent && same(QString(text).remove(locantsOnly), QString(naming.systematic).remove(locantsOnly)))
            parsed.brokenRule = tr("The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).");
    }
    return parsed;
}

} // namespace naming
