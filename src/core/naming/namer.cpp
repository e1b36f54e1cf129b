#include "core/naming/namerstages.h"
#include "core/naming/stereo.h"

#include <QCoreApplication>

// The namer: a molecule through perception, the choice of parent and
// numbering, and the assembly, with the steps a teacher writes; esters and
// salts in classnames.cpp.
namespace naming {

QString tr(const char* text)
{
    return QCoreApplication::translate("naming", text);
}

void beyond(const char* reason)
{
    throw Beyond{tr(reason)};
}

namespace {

// The rule that decided, as the steps say it.
QString ruleSentence(Rule rule)
{
    switch (rule) {
    case Rule::MostPrincipalGroups: return tr("it holds the most principal characteristic groups");
    case Rule::RingBeforeChain: return tr("a ring ranks before a chain");
    case Rule::LongestChain: return tr("it is the longest chain");
    case Rule::MostMultipleBonds: return tr("it has the most multiple bonds");
    case Rule::MostDoubleBonds: return tr("it has the most double bonds");
    case Rule::MostSubstituents: return tr("it carries the most substituents");
    case Rule::LowestFreeValence: return tr("the free valence gets the lowest locant");
    case Rule::LowestPrincipalLocants: return tr("the principal characteristic group gets the lowest locant");
    case Rule::LowestMultipleBondLocants: return tr("the multiple bonds get the lowest locants");
    case Rule::LowestDoubleBondLocants: return tr("the double bonds get the lowest locants");
    case Rule::LowestPrefixLocants: return tr("the prefixes together get the lowest locants");
    case Rule::FirstCitedPrefixLowest: return tr("the prefix cited first in alphabetical order gets the lowest locant");
    case Rule::None: break;
    }
    return tr("every choice gives the same name");
}

} // namespace

PartName namePart(const Molecule& molecule)
{
    const Perception p = perceived(molecule);
    const Kind principal = principalKind(p);
    int count = 0;
    for (Kind k : p.carbonKind)
        count += k == principal && k != Kind::None;
    for (Kind k : p.heteroKind)
        count += k == principal && k != Kind::None;
    if (principal == Kind::Ester)
        beyond(QT_TRANSLATE_NOOP("naming", "Only one ester group at a time is named here."));
    Namer namer(p, principal);
    std::set<int> everything;
    for (int a = 0; a < int(molecule.atoms.size()); ++a)
        everything.insert(a);
    std::vector<Candidate> all = namer.candidates(-1, everything);
    if (all.empty())
        beyond(QT_TRANSLATE_NOOP("naming", "There is no carbon chain or ring to name here."));
    Rule rule = Rule::None;
    const Candidate best = namer.choose(all, &rule);
    if (int(best.principalCarriers.size()) != count)
        beyond(QT_TRANSLATE_NOOP("naming", "Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle."));
    PartName part;
    if (principal != Kind::None) {
        Step s{StepKind::PrincipalGroup, {}};
        s.texts << tr("Principal characteristic group: %1, cited as the suffix \"-%2\".")
                       .arg(tr(lexicon::group(principal).classWord),
                            QLatin1String(best.principalOnRingCarbon ? lexicon::group(principal).ringSuffix : lexicon::group(principal).chainSuffix));
        part.steps.push_back(s);
    } else {
        part.steps.push_back({StepKind::PrincipalGroup, {tr("No characteristic group is cited as a suffix: the parent is a hydrocarbon.")}});
    }
    Built built = namer.build(best, &part.steps);
    {
        Step s{StepKind::Chain, {}};
        const QString parentKind = best.benzene ? tr("benzene ring") : best.ring ? QCoreApplication::translate("naming", "ring of %n carbon atoms", nullptr, int(best.atoms.size()))
                                                                              : QCoreApplication::translate("naming", "chain of %n carbon atoms", nullptr, int(best.atoms.size()));
        s.texts << tr("Parent: the %1 (%2).").arg(parentKind, namer.hydride(best, true));
        if (choosesParent(rule))
            s.texts << tr("It was chosen because %1.").arg(ruleSentence(rule));
        part.steps.push_back(s);
    }
    {
        Step s{StepKind::Numbering, {}};
        s.texts << tr("Numbering: %1.").arg(ruleSentence(choosesParent(rule) ? Rule::None : rule));
        part.steps.push_back(s);
    }
    if (!built.prefixSteps.isEmpty())
        part.steps.push_back({StepKind::Prefix, built.prefixSteps});
    part.name = built.name;
    part.locants.assign(molecule.atoms.size(), 0);
    for (int i = 0; i < int(best.atoms.size()); ++i)
        part.locants[best.atoms[i]] = i + 1;
    return part;
}

QString retainedFor(const QString& systematic)
{
    for (const lexicon::Retained& r : lexicon::retainedNames())
        if (systematic == QLatin1String(r.systematic))
            return QLatin1String(r.retained);
    return {};
}

QString retainedAnion(const QString& anion)
{
    for (const lexicon::Retained& r : lexicon::retainedAnions())
        if (anion == QLatin1String(r.systematic))
            return QLatin1String(r.retained);
    return {};
}

QString systematicForRetained(const QString& retained)
{
    for (const lexicon::Retained& r : lexicon::retainedNames())
        if (retained == QLatin1String(r.retained))
            return QLatin1String(r.systematic);
    for (const lexicon::Retained& r : lexicon::retainedAnions())
        if (retained == QLatin1String(r.retained))
            return QLatin1String(r.systematic);
    return {};
}

NameOutcome nameOf(const Molecule& input)
{
    try {
        if (input.atoms.empty())
            beyond(QT_TRANSLATE_NOOP("naming", "There is no structure to name."));
        if (int(input.atoms.size()) > graph::kMaxAtoms)
            beyond(QT_TRANSLATE_NOOP("naming", "The structure is too large."));
        const Molecule molecule = neutralNitro(input);
        bool carbon = false;
        for (const Atom& atom : molecule.atoms)
            carbon = carbon || atom.element == u"C";
        if (!carbon)
            beyond(QT_TRANSLATE_NOOP("naming", "Compounds without carbon are named by the rules for inorganic compounds, not here."));
        const auto parts = graph::components(molecule);
        Naming naming;
        if (parts.size() > 1) {
            naming = nameSalt(molecule, parts);
        } else {
            bool charged = false;
            for (const Atom& atom : molecule.atoms)
                charged = charged || atom.charge != 0;
            if (charged)
                beyond(QT_TRANSLATE_NOOP("naming", "Ions are beyond what Vorelle names; salts are named with their cation."));
            const bool ester = principalKind(perceived(molecule)) == Kind::Ester;
            if (ester) {
                naming = nameEster(molecule);
            } else {
                PartName part = namePart(molecule);
                naming.systematic = part.name;
                naming.steps = part.steps;
                naming.locants = part.locants;
            }
        }
        // The syllabus form of the retained parents: phenylamine for aniline.
        if (naming.systematic == u"aniline")
            naming.systematic = QStringLiteral("phenylamine");
        if (naming.retained.isEmpty())
            naming.retained = retainedFor(naming.systematic);
        // Acetic acid keeps its name when substituted: 2-hydroxyethanoic acid, 2-hydroxyacetic acid.
        if (naming.retained.isEmpty()) {
            for (const lexicon::Retained& r : lexicon::retainedSubstituted()) {
                const QLatin1String end(r.systematic);
                const char* retainedEnd = r.retained;
                if (naming.systematic.endsWith(end) && !naming.systematic.endsWith(QLatin1String("methanoic acid"))
                    && !naming.systematic.endsWith(QLatin1String("methanoate"))) {
                    naming.retained = naming.systematic.chopped(end.size()) + QLatin1String(retainedEnd);
                    break;
                }
            }
        }
        bool stated = false;
        for (const Atom& atom : input.atoms)
            stated = stated || atom.chirality != Chirality::None;
        for (const Bond& bond : input.bonds)
            stated = stated || bond.mark != BondMark::None;
        if (stated) {
            const stereo::Found found = stereo::describe(input, naming.locants);
            Step step{StepKind::Stereo, {}};
            if (!found.descriptors.empty()) {
                // Double bonds that could carry E/Z: C=C outside rings (ring bonds of a benzene ring never do).
                int doubleBonds = 0;
                {
                    Perception p;
                    p.molecule = &input;
                    p.adj = graph::adjacency(input);
                    findRings(p);
                    for (const Bond& bond : input.bonds)
                        doubleBonds += bond.order == 2 && input.atoms[bond.from].element == u"C" && input.atoms[bond.to].element == u"C"
                            && !(p.ringOf[bond.from] != -1 && p.ringOf[bond.from] == p.ringOf[bond.to]);
                }
                const QString prefix = stereo::prefixFor(found.descriptors, doubleBonds == 1);
                for (const stereo::Descriptor& d : found.descriptors)
                    step.texts << tr("At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).").arg(d.locant).arg(d.label);
                // Both names carry the descriptors; in an ester or salt they go before the anion's name.
                const qsizetype space = naming.systematic.lastIndexOf(u' ');
                const bool twoWords = space > 0 && !naming.systematic.endsWith(QLatin1String(" acid")) && !naming.systematic.endsWith(QLatin1String("ide"));
                const auto put = [&](QString& name) {
                    if (name.isEmpty())
                        return;
                    const qsizetype at = twoWords ? name.lastIndexOf(u' ') + 1 : 0;
                    name.insert(at, prefix);
                };
                put(naming.systematic);
                put(naming.retained);
            }
            if (found.unplaced > 0 || found.undetermined > 0)
                step.texts << tr("Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.");
            naming.steps.push_back(step);
        } else {
            naming.steps.push_back({StepKind::Stereo, {tr("The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.")}});
        }
        naming.steps.push_back({StepKind::Assembled, {tr("Name: %1").arg(naming.systematic)}});
        if (!naming.retained.isEmpty())
            naming.steps.push_back({StepKind::Retained, {tr("Retained or traditional name: %1").arg(naming.retained)}});
        return naming;
    } catch (const Beyond& b) {
        return BeyondScope{b.reason};
    }
}

} // namespace naming
