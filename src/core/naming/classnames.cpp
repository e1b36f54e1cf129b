#include "core/naming/namerstages.h"

#include <algorithm>

// Names of two words: an ester (the alkyl group on the oxygen, then the
// acid's anion) and a salt (the metal cation, then the carboxylate).
namespace naming {

namespace {

// A part of a molecule as a molecule of its own, with the map back.
Molecule extract(const Molecule& molecule, const std::vector<int>& atoms, std::vector<int>& newIndex)
{
    newIndex.assign(molecule.atoms.size(), -1);
    Molecule part;
    for (int a : atoms) {
        newIndex[a] = int(part.atoms.size());
        part.atoms.push_back(molecule.atoms[a]);
    }
    for (const Bond& b : molecule.bonds)
        if (newIndex[b.from] != -1 && newIndex[b.to] != -1)
            part.bonds.push_back({newIndex[b.from], newIndex[b.to], b.order, b.mark});
    return part;
}

} // namespace

// Turns charged nitro groups ([N+](=O)[O-]) into the neutral five-bond form the namer reads.
Molecule neutralNitro(Molecule molecule)
{
    const auto adj = graph::adjacency(molecule);
    for (int a = 0; a < int(molecule.atoms.size()); ++a) {
        Atom& atom = molecule.atoms[a];
        if (atom.element != u"N" || atom.charge != 1)
            continue;
        for (const graph::Neighbour& nb : adj[a]) {
            Atom& o = molecule.atoms[nb.atom];
            if (o.element == u"O" && o.charge == -1 && nb.order == 1 && adj[nb.atom].size() == 1) {
                o.charge = 0;
                atom.charge = 0;
                for (Bond& b : molecule.bonds)
                    if ((b.from == a && b.to == nb.atom) || (b.to == a && b.from == nb.atom))
                        b.order = 2;
                break;
            }
        }
    }
    return molecule;
}

Naming nameEster(const Molecule& molecule)
{
    // Split at the single-bonded oxygen of the ester: the acid part becomes
    // the anion (-oate), the other part the alkyl group named first.
    const auto adj = graph::adjacency(molecule);
    const Perception p = perceived(molecule);
    int acyl = -1, oxygen = -1, alkyl = -1;
    int esters = 0;
    for (int c = 0; c < int(molecule.atoms.size()); ++c)
        if (p.carbonKind[c] == Kind::Ester) {
            ++esters;
            acyl = c;
            for (const graph::Neighbour& nb : adj[c])
                if (p.element(nb.atom) == u"O" && nb.order == 1)
                    oxygen = nb.atom;
        }
    if (esters != 1)
        beyond(QT_TRANSLATE_NOOP("naming", "Only one ester group at a time is named here."));
    for (const graph::Neighbour& nb : adj[oxygen])
        if (nb.atom != acyl)
            alkyl = nb.atom;
    if (principalKind(p) != Kind::Ester)
        beyond(QT_TRANSLATE_NOOP("naming", "An ester beside a more senior group is beyond what Vorelle names."));
    Namer namer(p, Kind::None);
    const std::set<int> alkylRegion = namer.regionOf(oxygen, alkyl);
    if (alkylRegion.count(acyl))
        beyond(QT_TRANSLATE_NOOP("naming", "Cyclic esters (lactones) are beyond what Vorelle names."));
    // The alkyl part's name, as a substituent on the oxygen.
    const Prefix alkylName = namer.substituent(oxygen, alkyl);
    // The acid part: everything but the alkyl region, with the oxygen as O-.
    std::vector<int> acidAtoms;
    for (int a = 0; a < int(molecule.atoms.size()); ++a)
        if (!alkylRegion.count(a))
            acidAtoms.push_back(a);
    std::vector<int> index;
    Molecule acid = extract(molecule, acidAtoms, index);
    acid.atoms[index[oxygen]].charge = -1;
    PartName anion = namePart(acid);
    Naming naming;
    naming.systematic = alkylName.name + u' ' + anion.name;
    const QString retainedAcid = retainedAnion(anion.name);
    if (!retainedAcid.isEmpty())
        naming.retained = alkylName.name + u' ' + retainedAcid;
    naming.steps.push_back({StepKind::Class, {tr("An ester is named as two words: the alkyl group on the oxygen (%1), then the acid's anion (%2).")
                                                    .arg(alkylName.name, anion.name)}});
    for (const Step& s : anion.steps)
        naming.steps.push_back(s);
    naming.locants.assign(molecule.atoms.size(), 0);
    for (int a : acidAtoms)
        naming.locants[a] = anion.locants[index[a]];
    return naming;
}

Naming nameSalt(const Molecule& molecule, const std::vector<std::vector<int>>& parts)
{
    QString cation;
    std::vector<int> anionPart;
    int anions = 0;
    QString anionFormula;
    for (const auto& part : parts) {
        if (part.size() == 1 && graph::isMetal(molecule.atoms[part[0]].element) && molecule.atoms[part[0]].charge > 0) {
            const lexicon::Cation* known = lexicon::cationByElement(molecule.atoms[part[0]].element);
            const QString name = known ? QLatin1String(known->name) : QString();
            if (name.isEmpty() || (!cation.isEmpty() && cation != name))
                beyond(QT_TRANSLATE_NOOP("naming", "This salt is beyond what Vorelle names."));
            cation = name;
            continue;
        }
        std::vector<int> index;
        const Molecule piece = extract(molecule, part, index);
        const QString formula = molecularFormula(piece) + QString::number(std::count_if(piece.atoms.begin(), piece.atoms.end(), [](const Atom& a) { return a.charge != 0; }));
        if (!anionFormula.isEmpty() && anionFormula != formula)
            beyond(QT_TRANSLATE_NOOP("naming", "Salts of more than one acid are beyond what Vorelle names."));
        anionFormula = formula;
        if (anionPart.empty())
            anionPart = part;
        ++anions;
    }
    if (cation.isEmpty() || anionPart.empty())
        beyond(QT_TRANSLATE_NOOP("naming", "Only salts of a metal and a carboxylic acid are named here."));
    int charge = 0;
    for (const Atom& atom : molecule.atoms)
        charge += atom.charge;
    if (charge != 0)
        beyond(QT_TRANSLATE_NOOP("naming", "The charges of this salt do not add up to zero."));
    std::vector<int> index;
    const Molecule anionMolecule = extract(molecule, anionPart, index);
    PartName anion = namePart(anionMolecule);
    if (!anion.name.endsWith(QLatin1String("oate")) && !anion.name.endsWith(QLatin1String("carboxylate")))
        beyond(QT_TRANSLATE_NOOP("naming", "Only salts of carboxylic acids are named here."));
    Naming naming;
    naming.systematic = cation + u' ' + anion.name;
    const QString retainedAcid = retainedAnion(anion.name);
    if (!retainedAcid.isEmpty())
        naming.retained = cation + u' ' + retainedAcid;
    naming.steps.push_back({StepKind::Class, {tr("A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).").arg(cation, anion.name)}});
    for (const Step& s : anion.steps)
        naming.steps.push_back(s);
    naming.locants.assign(molecule.atoms.size(), 0);
    for (int a : anionPart)
        naming.locants[a] = anion.locants[index[a]];
    return naming;
}

} // namespace naming
