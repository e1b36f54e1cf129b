#include "core/formula/formula.h"
#include "core/formula/structuralformula.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// The one valence each structurally read element has in a school formula.
int valenceOf(const QString& element)
{
    static const std::pair<const char*, int> valences[] = {{"C", 4}, {"N", 3}, {"O", 2}, {"S", 2}, {"F", 1},
                                                           {"Cl", 1}, {"Br", 1}, {"I", 1}, {"H", 1}};
    for (const auto& [symbol, bonds] : valences)
        if (element == QLatin1String(symbol))
            return bonds;
    return 0;
}

// Every atom is reached from the first through the bonds.
bool isConnected(const structure::Molecule& molecule)
{
    const std::size_t count = molecule.atoms.size();
    std::vector<std::vector<int>> neighbours(count);
    for (const structure::Bond& bond : molecule.bonds) {
        neighbours[std::size_t(bond.from)].push_back(bond.to);
        neighbours[std::size_t(bond.to)].push_back(bond.from);
    }
    std::vector<bool> seen(count, false);
    std::vector<int> open{0};
    seen[0] = true;
    std::size_t reached = 1;
    while (!open.empty()) {
        const int atom = open.back();
        open.pop_back();
        for (const int next : neighbours[std::size_t(atom)]) {
            if (!seen[std::size_t(next)]) {
                seen[std::size_t(next)] = true;
                ++reached;
                open.push_back(next);
            }
        }
    }
    return reached == count;
}

} // namespace

// Any text is either refused, with a reason naming a piece of the text, or
// read into one molecule: a connected graph of carbon compounds' atoms whose
// every atom has exactly its valence in bonds and hydrogens (no free bond is
// left, none is exceeded), and whose atoms add up to the text's element
// counts whenever the text also reads as a plain formula.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const auto read = structure::read(text);
    if (const auto* refusal = std::get_if<structure::Refusal>(&read)) {
        FUZZ_CHECK(!structure::describe(*refusal).isEmpty());
        FUZZ_CHECK(text.contains(refusal->piece));
        return 0;
    }
    const structure::Molecule& molecule = std::get<structure::Molecule>(read);
    FUZZ_CHECK(!molecule.atoms.empty() && molecule.atoms.size() <= 256);
    std::vector<int> used(molecule.atoms.size(), 0);
    formula::Composition counts;
    bool hasCarbon = false;
    for (std::size_t i = 0; i < molecule.atoms.size(); ++i) {
        const structure::Atom& atom = molecule.atoms[i];
        FUZZ_CHECK(valenceOf(atom.element) > 0);
        FUZZ_CHECK(atom.hydrogens >= 0);
        used[i] = atom.hydrogens;
        hasCarbon = hasCarbon || atom.element == QLatin1String("C");
        counts[atom.element] += 1;
        if (atom.hydrogens > 0)
            counts[QStringLiteral("H")] += atom.hydrogens;
    }
    FUZZ_CHECK(hasCarbon);
    std::set<std::pair<int, int>> pairs;
    for (const structure::Bond& bond : molecule.bonds) {
        const int atoms = int(molecule.atoms.size());
        FUZZ_CHECK(bond.from >= 0 && bond.from < atoms && bond.to >= 0 && bond.to < atoms && bond.from != bond.to);
        FUZZ_CHECK(bond.order >= 1 && bond.order <= 3);
        FUZZ_CHECK(pairs.insert(std::minmax(bond.from, bond.to)).second); // one bond between two atoms
        used[std::size_t(bond.from)] += bond.order;
        used[std::size_t(bond.to)] += bond.order;
    }
    for (std::size_t i = 0; i < molecule.atoms.size(); ++i)
        FUZZ_CHECK(used[i] == valenceOf(molecule.atoms[i].element));
    FUZZ_CHECK(isConnected(molecule));
    if (const std::optional<formula::Composition> plain = formula::parse(text))
        FUZZ_CHECK(*plain == counts);
    return 0;
}
