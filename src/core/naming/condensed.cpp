#include "core/naming/graph.h"
#include "core/naming/naming.h"

#include "core/formula/structuralformula.h"

#include <QCoreApplication>

namespace naming {

std::variant<Molecule, Unreadable> parseCondensed(QStringView formula)
{
    const std::variant<structure::Molecule, structure::Refusal> read = structure::read(formula);
    if (const auto* refusal = std::get_if<structure::Refusal>(&read)) {
        const qsizetype at = refusal->piece.isEmpty() ? 0 : formula.indexOf(refusal->piece);
        return Unreadable{int(std::max<qsizetype>(at, 0)), structure::describe(*refusal)};
    }
    const auto& plain = std::get<structure::Molecule>(read);
    Molecule molecule;
    for (const structure::Atom& atom : plain.atoms)
        {
        Atom converted;
        converted.element = atom.element;
        converted.charge = atom.charge;
        converted.hydrogens = atom.hydrogens;
        molecule.atoms.push_back(converted);
    }
    for (const structure::Bond& bond : plain.bonds)
        molecule.bonds.push_back({bond.from, bond.to, bond.order});
    return molecule;
}

} // namespace naming

namespace naming {

QString condensedFormula(const Molecule&)
{
    return {};
}

} // namespace naming
