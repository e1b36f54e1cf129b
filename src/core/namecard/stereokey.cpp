#include "core/namecard/namecard.h"

#include "core/compounds/inchikey.h"

#include <algorithm>

// The InChIKey with the stereo the structure states: the marks "/" and "\"
// around a double bond and "@", "@@" on an atom, turned into the InChI
// library's parities, so that (E)-but-2-ene is IAQRGUVFOMOMEM-ONEGZZNKSA-N
// and not the key of but-2-ene of any geometry.
namespace namecard {
namespace {

// The side a marked single bond puts its far atom on, seen from `near`, the
// atom of the double bond: +1 or -1 (0 when unmarked). A mark written towards
// the double bond ("F/C=") and one written away from it ("=C/F") compare
// alike: F/C=C/F has both +1, and is trans.
int side(const naming::Bond& bond, int near, bool before)
{
    if (bond.mark == naming::BondMark::None)
        return 0;
    const int sign = bond.mark == naming::BondMark::Up ? 1 : -1;
    const bool writtenTowardsNear = bond.to == near;
    return before == writtenTowardsNear ? sign : -sign;
}

// A marked single bond at `atom` other than to `partner`: its far atom and side.
std::optional<std::pair<int, int>> markedNeighbour(const naming::Molecule& m, int atom, int partner, bool before)
{
    for (const naming::Bond& bond : m.bonds) {
        if (bond.order != 1 || (bond.from != atom && bond.to != atom))
            continue;
        const int other = bond.from == atom ? bond.to : bond.from;
        if (other == partner)
            continue;
        if (const int s = side(bond, atom, before))
            return std::pair{other, s};
    }
    return std::nullopt;
}

std::vector<structure::StereoParity> parities(const naming::Molecule& m)
{
    std::vector<structure::StereoParity> found;
    for (const naming::Bond& bond : m.bonds) {
        if (bond.order != 2)
            continue;
        const auto x = markedNeighbour(m, bond.from, bond.to, true);
        const auto y = markedNeighbour(m, bond.to, bond.from, false);
        if (x && y)
            found.push_back({{x->first, bond.from, bond.to, y->first}, -1, x->second == y->second});
    }
    for (int a = 0; a < int(m.atoms.size()); ++a) {
        const naming::Atom& atom = m.atoms[a];
        if (atom.chirality == naming::Chirality::None || atom.stereoOrder.size() != 4)
            continue;
        std::array<int, 4> order{};
        std::transform(atom.stereoOrder.begin(), atom.stereoOrder.end(), order.begin(), [a](int n) { return n < 0 ? a : n; });
        // "@@": seen from the first neighbour the others turn clockwise, InChI's even.
        bool even = atom.chirality == naming::Chirality::Clockwise;
        // The library wants the atom standing for its hydrogen first: one swap turns the sense.
        if (const auto own = std::find(order.begin() + 1, order.end(), a); own != order.end()) {
            std::iter_swap(order.begin(), own);
            even = !even;
        }
        found.push_back({order, a, even});
    }
    return found;
}

} // namespace

std::optional<QString> fullInchiKey(const naming::Molecule& molecule)
{
    structure::Molecule plain;
    for (const naming::Atom& atom : molecule.atoms)
        plain.atoms.push_back({atom.element, atom.hydrogens, atom.charge});
    for (const naming::Bond& bond : molecule.bonds)
        plain.bonds.push_back({bond.from, bond.to, bond.order});
    return structure::inchiKey(plain, parities(molecule));
}

} // namespace namecard
