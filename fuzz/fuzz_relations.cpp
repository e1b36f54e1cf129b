#include "core/measures/relations.h"
#include "fuzztext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Any entries for any relation: a failure with a sentence, or a finite answer
// for the one empty box, in its unit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto relation = relations::Relation(data[0] % 3);
    const std::vector<relations::Quantity>& quantities = relations::quantities(relation);
    // Each quantity takes 1 byte (empty? unit) and 8 bytes of value; then 8 of molar mass.
    std::vector<relations::Entry> entries;
    std::size_t at = 1;
    for (const relations::Quantity& quantity : quantities) {
        relations::Entry entry;
        if (at + 9 <= size) {
            entry.unit = int(data[at] & 0x7F) % int(quantity.units.size());
            double value = 0;
            std::memcpy(&value, data + at + 1, sizeof value);
            if (data[at] & 0x80)
                entry.value = value;
        }
        at += 9;
        entries.push_back(entry);
    }
    double molarMass = 0;
    if (at + 8 <= size)
        std::memcpy(&molarMass, data + at, sizeof molarMass);
    const relations::Outcome outcome = relations::solve(relation, entries, molarMass);
    if (const auto* failure = std::get_if<relations::Failure>(&outcome)) {
        FUZZ_CHECK(!relations::describe(relation, *failure).isEmpty());
        return 0;
    }
    const auto& solved = std::get<relations::Solved>(outcome);
    FUZZ_CHECK(solved.quantity >= 0 && solved.quantity < int(quantities.size()));
    FUZZ_CHECK(!entries[std::size_t(solved.quantity)].value);
    FUZZ_CHECK(std::isfinite(solved.value));
    return 0;
}
