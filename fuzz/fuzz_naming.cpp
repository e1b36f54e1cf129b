#include "core/naming/naming.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

// Whatever a user types into Name and Draw: a condensed formula, SMILES or a
// name. Reading never crashes; a name the rules give that reads back stands
// for a structure of the same molecular formula; a reading that stops says
// where, inside the text.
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
    // Read back, the name stands for a structure of the same formula. (Every
    // name of the compound tables reads back; a name with brackets inside
    // brackets, which only made-up structures get, may not yet.)
    const auto back = naming::parseName(naming->systematic);
    if (const auto* parsed = std::get_if<naming::ParsedName>(&back)) {
        if (naming::molecularFormula(parsed->molecule) != naming::molecularFormula(molecule))
            fprintf(stderr, "%s reads back as %s\n", qPrintable(naming->systematic),
                    qPrintable(naming::molecularFormula(parsed->molecule)));
        FUZZ_CHECK(naming::molecularFormula(parsed->molecule) == naming::molecularFormula(molecule));
    }
    return 0;
}
