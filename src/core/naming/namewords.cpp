#include "core/naming/namereader.h"

#include <numeric>

// Whole names: retained names, the retained acids inside longer names, and
// names of two words (a salt's cation and anion, an ester's alkyl and anion).
namespace naming {

// The parsed structure of one name with its parent's numbering (the anion's
// in an ester or salt); the Unreadable carries the furthest point read.
std::variant<Fragment, Unreadable> readName(const QString& text)
{
    const QString retained = systematicForRetained(text);
    if (!retained.isEmpty())
        return readName(retained);
    // Retained acids and their anions inside longer names.
    for (const lexicon::Retained& r : lexicon::retainedEndings())
        if (text.endsWith(QLatin1String(r.retained))) {
            QString replaced = text.chopped(qsizetype(qstrlen(r.retained))) + QLatin1String(r.systematic);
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
        for (const lexicon::Multiplier& m : lexicon::multipliers())
            if (m.count <= 4 && cationWord.startsWith(QLatin1String(m.word)) && lexicon::cationByName(cationWord.mid(qsizetype(qstrlen(m.word))))) {
                cationWord = cationWord.mid(qsizetype(qstrlen(m.word)));
                break;
            }
        if (const lexicon::Cation* cation = lexicon::cationByName(cationWord)) {
            const int charge = cation->charge;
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
                metal.element = QLatin1String(cation->element);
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

} // namespace naming
