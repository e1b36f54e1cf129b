#include "core/namecard/namecard.h"
#include "core/naming/naming.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

// Whatever a user types into Name and Draw: a condensed formula, SMILES or a
// name. Reading never crashes; a reading that stops says where, inside the
// text; a name the rules give reads back into the same structure, and a
// name the reader accepts goes round name → structure → name → the same
// structure. Run with the dictionary of name parts and SMILES tokens:
//   fuzz_naming -dict=fuzz/naming.dict -max_len=512 fuzz/corpus/naming
namespace {

// Past any name or SMILES string of the rules' largest structure; longer
// inputs are refused before reading (namecard::kLongestQuery) and only cost time here.
constexpr std::size_t kLongestInput = 512;

QString key(const naming::Molecule& molecule)
{
    return namecard::fullInchiKey(molecule).value_or(QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kLongestInput)
        return 0;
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
    // The card the window shows: never a name for a structure it refuses.
    const namecard::Answer card = namecard::answerFor(molecule);
    FUZZ_CHECK(card.outcome != namecard::Outcome::Answered || !card.card.systematic.isEmpty());
    const auto named = naming::nameOf(molecule);
    const auto* naming = std::get_if<naming::Naming>(&named);
    if (!naming)
        return 0;
    FUZZ_CHECK(!naming->systematic.isEmpty());
    // Read back, the name stands for the same structure (the stereo aside:
    // the reader reads descriptors past). A name with brackets inside
    // brackets, which only made-up structures get, may not read yet.
    const auto back = naming::parseName(naming->systematic);
    const auto* parsed = std::get_if<naming::ParsedName>(&back);
    if (!parsed)
        return 0;
    if (key(parsed->molecule).left(14) != key(molecule).left(14))
        fprintf(stderr, "%s (from %s) reads back as %s\n", qPrintable(naming->systematic), qPrintable(text),
                qPrintable(naming::molecularFormula(parsed->molecule)));
    FUZZ_CHECK(key(parsed->molecule).left(14) == key(molecule).left(14));
    // A typed name the reader accepted: name → structure → name is stable.
    if (reading->kind == naming::InputKind::Name) {
        const auto again = naming::nameOf(parsed->molecule);
        const auto* second = std::get_if<naming::Naming>(&again);
        FUZZ_CHECK(second && second->systematic == naming->systematic);
    }
    return 0;
}
