#include "core/reactions/equation.h"
#include "fuzztext.h"

#include <cstdio>
#include <cstdlib>

// Any text is either refused with a place inside the text, or read into
// species; a balanced answer reads back as itself when balanced again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    const equation::Answer answer = equation::balance(text);
    if (answer.status == equation::Answer::Status::NotAnEquation) {
        FUZZ_CHECK(answer.error && !answer.error->message.isEmpty());
        FUZZ_CHECK(answer.error->position >= 0 && answer.error->length >= 0);
        FUZZ_CHECK(answer.error->position + answer.error->length <= text.size());
        return 0;
    }
    FUZZ_CHECK(!answer.error);
    // A nuclear answer names its kind in brackets after the equation; its
    // conservation is checked by fuzz_nuclear.
    if (answer.status != equation::Answer::Status::Balanced || answer.nuclear)
        return 0;
    const equation::Answer again = equation::balance(answer.balanced);
    FUZZ_CHECK(again.status == equation::Answer::Status::Balanced && again.balanced == answer.balanced);
    return 0;
}
