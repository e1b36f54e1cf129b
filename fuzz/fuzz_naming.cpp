#include "core/naming/naming.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

// Whatever a user types into Name and Draw: a condensed formula, SMILES or a
// name. Reading never crashes; a structure the rules name gets a name that
// reads back into a structure of the same molecular formula, and a reading
// that stops says where, inside the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const auto read = naming::readStructure(text);
    if (const auto* unreadable = std::get_if<naming::Unreadable>(&read)) {
        FUZZ_CHECK(unreadable->position >= 0 && unreadable->position <= text.size());
        return 0;
    }
    const auto* reading = std::get_if<naming::Reading>(&read);
    if (!reading)
        return 0;
    const naming::Molecule& molecule = reading->molecule;
    naming::toSmiles(molecule);
    naming::condensedFormula(molecule);
    const auto named = naming::nameOf(molecule);
    const auto* naming = std::get_if<naming::Naming>(&named);
    if (!naming)
        return 0;
    FUZZ_CHECK(!naming->systematic.isEmpty());
    const auto back = naming::parseName(naming->systematic);
    const auto* parsed = std::get_if<naming::ParsedName>(&back);
    if (!parsed)
        fprintf(stderr, "name not read back: %s\n", qPrintable(naming->systematic));
    FUZZ_CHECK(parsed);
    FUZZ_CHECK(naming::molecularFormula(parsed->molecule) == naming::molecularFormula(molecule));
    return 0;
}
