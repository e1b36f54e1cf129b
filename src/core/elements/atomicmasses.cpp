#include "core/elements/elements.h"

#include <algorithm>

namespace elements {
namespace {

// Generated from data/elements.tsv by cmake/ElementMasses.cmake.
constexpr AtomicMass kMasses[] = {
#include "elementmasses.inc"
};

void replaceAll(std::string& text, std::string_view token, std::string_view by)
{
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
}

} // namespace

std::span<const AtomicMass> atomicMasses()
{
    return kMasses;
}

const AtomicMass* atomicMassOf(int atomicNumber)
{
    // The first row of a number carries today's symbol; placeholders follow it.
    const auto it = std::find_if(std::begin(kMasses), std::end(kMasses),
                                 [&](const AtomicMass& m) { return m.atomicNumber == atomicNumber; });
    return it == std::end(kMasses) ? nullptr : &*it;
}

std::string massText(const ElementRecord& record)
{
    std::string text(record.massText);
    const AtomicMass* mass = atomicMassOf(record.atomicNumber);
    if (!mass)
        return text;
    std::string withUncertainty(mass->figure);
    if (!mass->uncertainty.empty())
        withUncertainty.append("(").append(mass->uncertainty).append(")");
    replaceAll(text, "{w}", withUncertainty);
    replaceAll(text, "{v}", mass->figure);
    return text;
}

} // namespace elements
