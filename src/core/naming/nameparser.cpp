#include "core/naming/namereader.h"
#include "core/naming/stereo.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

// A typed name: bounded, cleaned of PubChem's machine forms, its stated
// arrangement taken out, read, the arrangement put back, and compared with
// the name the rules give.
namespace naming {
namespace {

// No name of a compound in reach is longer; Practice takes answers of up to 200 characters.
constexpr qsizetype kMaxNameLength = 500;
constexpr int kMaxBracketDepth = 8;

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
        const int valence = graph::valence(atom);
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
    // "dioxidanyl" is HOO- (hydroperoxy), which is not read; only with two locants is it two oxidanyl groups.
    static const QRegularExpression dioxidanyl(QStringLiteral("(\\d+,\\d+-)?dioxidanyl"));
    for (qsizetype from = 0;;) {
        const auto match = dioxidanyl.match(text, from);
        if (!match.hasMatch())
            break;
        if (match.capturedLength(1) == 0)
            text.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("hydroperoxy"));
        from = match.capturedStart() + 1;
    }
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
    // o-, m-, p- on a benzene parent as chemists mean them: beside, one apart, opposite the
    // parent's carbon 1 (m-ethylphenol is 3-ethylphenol; p-dichlorobenzene 1,4-dichlorobenzene).
    // Before xylene and cresol they name the retained parent itself (o-xylene).
    static const QRegularExpression benzeneParent(QStringLiteral("benz|phen|anilin|toluen|styren|xylen|cresol|anisol"));
    static const QRegularExpression position(QStringLiteral("(^|[\\s(])([omp])-(di)?(?=[a-z])"));
    if (text.contains(benzeneParent))
        for (qsizetype from = 0;;) {
            const auto match = position.match(text, from);
            if (!match.hasMatch())
                break;
            const qsizetype after = match.capturedEnd();
            from = after;
            if (QStringView(text).mid(after).startsWith(u"xylene") || QStringView(text).mid(after).startsWith(u"cresol"))
                continue;
            const int apart = match.captured(2) == u"o" ? 2 : match.captured(2) == u"m" ? 3 : 4;
            const QString locants = match.capturedLength(3) ? QStringLiteral("1,%1-di").arg(apart) : QStringLiteral("%1-").arg(apart);
            text.replace(match.capturedStart(2), after - match.capturedStart(2), locants);
            from = match.capturedStart(2) + locants.size();
        }
    // Hyphens between two letters ("2-methyl-propanal") are dropped, tert- kept.
    static const QRegularExpression letterHyphen(QStringLiteral("([a-z\\)])-(?=[a-z])"));
    text.replace(letterHyphen, QStringLiteral("\\1"));
    text.replace(QLatin1String("tertbut"), QLatin1String("tert-but"));
    return text;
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
        for (const lexicon::RetainedRing& ring : lexicon::retainedRings())
            if (text.endsWith(QLatin1String(ring.name)))
                parsed.brokenRule = tr("The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.");
    }
    return parsed;
}

} // namespace naming
