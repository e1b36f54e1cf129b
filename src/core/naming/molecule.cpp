#include "core/naming/graph.h"
#include "core/naming/naming.h"

#include "core/compounds/inchikey.h"
#include "core/elements/elements.h"

#include <algorithm>
#include <functional>
#include <map>

namespace naming {

QString molecularFormula(const Molecule& molecule)
{
    std::map<QString, int> counts;
    for (const Atom& atom : molecule.atoms) {
        ++counts[atom.element];
        if (atom.hydrogens > 0)
            counts[QStringLiteral("H")] += atom.hydrogens;
    }
    QString text;
    const auto put = [&](const QString& symbol) {
        const int count = counts[symbol];
        if (count > 0)
            text += symbol + (count > 1 ? QString::number(count) : QString());
        counts.erase(symbol);
    };
    // Hill order: carbon, then hydrogen, then the others alphabetically;
    // without carbon all alphabetically.
    if (counts.count(QStringLiteral("C"))) {
        put(QStringLiteral("C"));
        put(QStringLiteral("H"));
    }
    while (!counts.empty())
        put(counts.begin()->first);
    return text;
}

double molarMass(const Molecule& molecule)
{
    const auto massOf = [](const QString& symbol) {
        const QByteArray latin = symbol.toLatin1();
        const std::string_view wanted(latin.constData(), std::size_t(latin.size()));
        for (const elements::AtomicMass& mass : elements::atomicMasses())
            if (mass.symbol == wanted) {
                QString figure = QString::fromUtf8(mass.figure.data(), qsizetype(mass.figure.size()));
                figure.remove(u'[').remove(u']');
                return figure.toDouble();
            }
        return 0.0;
    };
    std::map<QString, int> counts;
    for (const Atom& atom : molecule.atoms) {
        ++counts[atom.element];
        counts[QStringLiteral("H")] += atom.hydrogens;
    }
    double total = 0;
    for (const auto& [symbol, count] : counts)
        total += count * massOf(symbol);
    return total;
}

std::optional<QString> inchiKey(const Molecule& molecule)
{
    structure::Molecule plain;
    for (const Atom& atom : molecule.atoms)
        plain.atoms.push_back({atom.element, atom.hydrogens, atom.charge});
    for (const Bond& bond : molecule.bonds)
        plain.bonds.push_back({bond.from, bond.to, bond.order});
    return structure::inchiKey(plain);
}

QString toSmiles(const Molecule& molecule)
{
    const int n = int(molecule.atoms.size());
    const auto list = graph::adjacency(molecule);
    std::vector<int> visited(n, -1); // order of visit
    // Ring bonds: found by a first walk, written as digits at both ends.
    std::vector<std::pair<int, int>> ringBonds;
    {
        std::vector<int> parent(n, -1);
        std::vector<bool> seen(n, false);
        std::function<void(int)> walk = [&](int a) {
            seen[a] = true;
            for (const graph::Neighbour& nb : list[a]) {
                if (nb.atom == parent[a])
                    continue;
                if (seen[nb.atom]) {
                    if (std::find(ringBonds.begin(), ringBonds.end(), std::pair{nb.atom, a}) == ringBonds.end())
                        ringBonds.push_back({a, nb.atom});
                    continue;
                }
                parent[nb.atom] = a;
                walk(nb.atom);
            }
        };
        for (int a = 0; a < n; ++a)
            if (!seen[a])
                walk(a);
    }
    const auto isRingBond = [&](int a, int b) {
        return std::find(ringBonds.begin(), ringBonds.end(), std::pair{a, b}) != ringBonds.end()
            || std::find(ringBonds.begin(), ringBonds.end(), std::pair{b, a}) != ringBonds.end();
    };
    const auto bondSign = [](int order) {
        return order == 2 ? QStringLiteral("=") : order == 3 ? QStringLiteral("#") : QString();
    };
    const auto atomText = [&](int a) {
        const Atom& atom = molecule.atoms[a];
        int used = 0;
        for (const graph::Neighbour& nb : list[a])
            used += nb.order;
        const int valence = graph::defaultValence(atom.element);
        const bool plain = atom.charge == 0 && valence > 0 && atom.hydrogens == std::max(0, valence - used)
            && (atom.element != u"N" || used <= 3);
        if (plain)
            return atom.element;
        QString text = u'[' + atom.element;
        if (atom.hydrogens > 0)
            text += u'H' + (atom.hydrogens > 1 ? QString::number(atom.hydrogens) : QString());
        if (atom.charge != 0)
            text += (atom.charge > 0 ? u'+' : u'-') + (std::abs(atom.charge) > 1 ? QString::number(std::abs(atom.charge)) : QString());
        return text + u']';
    };
    std::map<std::pair<int, int>, int> ringNumbers;
    const auto ringLabel = [](int number) {
        return number < 10 ? QString::number(number) : QStringLiteral("%%1").arg(number);
    };
    int nextNumber = 1;
    QString out;
    std::vector<bool> done(n, false);
    std::function<void(int, int)> write = [&](int a, int from) {
        done[a] = true;
        out += atomText(a);
        for (const graph::Neighbour& nb : list[a]) {
            if (nb.atom == from || !isRingBond(a, nb.atom))
                continue;
            const auto key = std::minmax(a, nb.atom);
            auto found = ringNumbers.find(key);
            if (found == ringNumbers.end()) {
                ringNumbers[key] = nextNumber;
                out += bondSign(nb.order) + ringLabel(nextNumber++);
            } else {
                out += ringLabel(found->second);
            }
        }
        std::vector<graph::Neighbour> children;
        for (const graph::Neighbour& nb : list[a])
            if (nb.atom != from && !done[nb.atom] && !isRingBond(a, nb.atom))
                children.push_back(nb);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool last = i + 1 == children.size();
            if (!last)
                out += u'(';
            out += bondSign(children[i].order);
            write(children[i].atom, a);
            if (!last)
                out += u')';
        }
    };
    for (int a = 0; a < n; ++a)
        if (!done[a]) {
            if (!out.isEmpty())
                out += u'.';
            write(a, -1);
        }
    return out;
}

} // namespace naming
