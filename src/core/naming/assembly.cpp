#include "core/naming/namerstages.h"

#include <algorithm>

// The assembly of a name once the parent and its numbering are chosen: the
// parent hydride, the substituent prefixes (named by the same rules, one
// level down), multipliers, locants, elision and brackets.
namespace naming {

namespace {

QString multiplier(int count)
{
    if (count < 0 || count > 20)
        beyond(QT_TRANSLATE_NOOP("naming", "More than twenty identical groups are beyond what Vorelle names."));
    return lexicon::multiplier(count);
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

using lexicon::compoundMultiplier;

} // namespace


QString Namer::stemOf(int length) const
{
    if (length < 1 || length > lexicon::kLongestStem)
        beyond(QT_TRANSLATE_NOOP("naming", "Chains longer than twenty carbons are beyond what Vorelle names."));
    return lexicon::stem(length);
}


// The parent hydride's name with its unsaturation: "but-2-ene", "cyclohexa-1,3-diene", "benzene".
QString Namer::hydride(const Candidate& c, bool omitLocants) const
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
Prefix Namer::substituent(int from, int first) const
{
    if (const auto known = p.branchNames.find({from, first}); known != p.branchNames.end())
        return known->second;
    Prefix pre = nameBranch(from, first);
    p.branchNames[{from, first}] = pre;
    return pre;
}


Prefix Namer::nameBranch(int from, int first) const
{
    Prefix pre;
    pre.atom = from;
    const QString& e = p.element(first);
    const int bondOrder = p.order(from, first);
    if (graph::isHalogen(e)) {
        pre.name = lexicon::halogenPrefix(e);
    } else if (e == u"O") {
        if (bondOrder == 2) {
            pre.name = QLatin1String(lexicon::group(Kind::Ketone).prefix);
        } else if (p.adj[first].size() == 1) {
            if (p.molecule->atoms[first].charge != 0)
                beyond(QT_TRANSLATE_NOOP("naming", "This ion is beyond what Vorelle names."));
            pre.name = QLatin1String(lexicon::group(Kind::Alcohol).prefix);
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
            pre.name = QLatin1String(lexicon::group(Kind::Amine).prefix);
        else
            beyond(QT_TRANSLATE_NOOP("naming", "This nitrogen group is beyond what Vorelle names."));
    } else {
        const Kind k = p.carbonKind[first];
        // A group whose carbon is its own is cited whole: carboxy, cyano, carbamoyl, formyl.
        const bool wholeGroup = carbonGroup(k) && !(k == Kind::Aldehyde && p.adj[first].size() != 2);
        if (wholeGroup && *lexicon::group(k).prefix)
            pre.name = QLatin1String(lexicon::group(k).prefix);
        else if (wholeGroup)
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


QString Namer::sortKeyOf(const QString& name)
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
std::set<int> Namer::regionOf(int from, int first) const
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


Prefix Namer::carbonSubstituent(int from, int first) const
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


std::vector<Prefix> Namer::prefixesOf(const Candidate& c) const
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
bool Namer::omitAllLocants(const Candidate& c, const std::vector<Prefix>& prefixes) const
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
Built Namer::build(const Candidate& c, std::vector<Step>* steps) const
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
        const lexicon::Group& group = lexicon::group(principal);
        QString ending = QLatin1String(c.principalOnRingCarbon ? group.ringSuffix : group.chainSuffix);
        const bool retainedBenzene = c.benzene && count == 1 && *group.benzene;
        if (retainedBenzene) {
            parent = QLatin1String(group.benzene);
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
        if (halogen == -1)
            beyond(QT_TRANSLATE_NOOP("naming", "This acyl halide is beyond what Vorelle names."));
        for (const lexicon::Halide& h : lexicon::halides())
            if (p.element(halogen) == QLatin1String(h.element))
                built.name += u' ' + QLatin1String(h.word);
    } else if (principal == Kind::AcylHalide) {
        beyond(QT_TRANSLATE_NOOP("naming", "Several acyl halide groups are beyond what Vorelle names."));
    }
    return built;
}

} // namespace naming
