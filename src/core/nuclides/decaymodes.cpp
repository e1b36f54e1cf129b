#include "core/nuclides/nuclides.h"

#include "core/elements/elements.h"

#include <charconv>
#include <cctype>

// The decay physics of the table's codes: one table of the emissions a code
// is made of gives both the kind of a decay (the chart's colour, the chain's
// step) and the nucleus it leaves.
namespace nuclides {
namespace {

struct CodeRow {
    std::string_view token; // as the evaluation writes it
    Emission emission;
    DecayKind kind;         // of a code that is this emission alone
    int dz;                 // change of the nucleus per emission
    int da;
};

// Longer tokens first where one begins another; a counted capital letter
// that is no token starts a cluster ("14C", "24Ne").
constexpr CodeRow kCodes[] = {
    {"B-", Emission::BetaMinus, DecayKind::BetaMinus, +1, 0},
    {"B+", Emission::BetaPlus, DecayKind::BetaPlus, -1, 0},
    {"EC", Emission::ElectronCapture, DecayKind::ElectronCapture, -1, 0},
    // The positron share of a β+ figure, given beside it.
    {"e+", Emission::Positron, DecayKind::Other, -1, 0},
    {"IT", Emission::IsomericTransition, DecayKind::IsomericTransition, 0, 0},
    {"SF", Emission::Fission, DecayKind::SpontaneousFission, 0, 0},
    {"A", Emission::Alpha, DecayKind::Alpha, -2, -4},
    {"p", Emission::Proton, DecayKind::Proton, -1, -1},
    {"n", Emission::Neutron, DecayKind::Neutron, 0, -1},
    {"d", Emission::Deuteron, DecayKind::Other, -1, -2},
    {"t", Emission::Triton, DecayKind::Other, -1, -3},
};

const CodeRow& rowOf(Emission emission)
{
    for (const CodeRow& row : kCodes)
        if (row.emission == emission)
            return row;
    return kCodes[0]; // a cluster: its change is its own nucleus
}

} // namespace

std::optional<std::vector<CodePart>> codeParts(std::string_view code)
{
    std::vector<CodePart> parts;
    std::size_t i = 0;
    while (i < code.size()) {
        CodePart part;
        bool counted = false;
        std::size_t digits = i;
        while (digits < code.size() && std::isdigit(static_cast<unsigned char>(code[digits])))
            ++digits;
        if (digits > i) {
            const auto [end, error] = std::from_chars(code.data() + i, code.data() + digits, part.count);
            if (error != std::errc() || part.count < 1)
                return std::nullopt;
            counted = true;
            i = digits;
        }
        const std::string_view rest = code.substr(i);
        const CodeRow* row = nullptr;
        for (const CodeRow& candidate : kCodes)
            if (rest.substr(0, candidate.token.size()) == candidate.token) {
                row = &candidate;
                break;
            }
        if (row) {
            part.emission = row->emission;
            i += row->token.size();
        } else if (counted && !rest.empty() && std::isupper(static_cast<unsigned char>(rest[0]))) {
            // A cluster: the count was its mass number.
            std::size_t end = 1;
            while (end < rest.size() && std::islower(static_cast<unsigned char>(rest[end])))
                ++end;
            const elements::ElementRecord* element = elements::findBySymbol(rest.substr(0, end));
            if (!element)
                return std::nullopt;
            part.emission = Emission::Cluster;
            part.z = element->atomicNumber;
            part.a = part.count;
            part.count = 1;
            i += end;
        } else {
            // "24Ne+26Ne" (one of several clusters), "B" (a β of either sign): no one outcome.
            return std::nullopt;
        }
        parts.push_back(part);
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

DecayKind decayKindOf(std::string_view code)
{
    const auto parts = codeParts(code);
    if (!parts || parts->size() != 1 || parts->front().emission == Emission::Cluster)
        return DecayKind::Other;
    const CodePart& part = parts->front();
    const CodeRow& row = rowOf(part.emission);
    // "2p", "3n" are one step that frees several nucleons; "2B-" is double β decay.
    if (part.count == 1 || part.emission == Emission::Proton || part.emission == Emission::Neutron)
        return row.kind;
    return DecayKind::Other;
}

const Decay* mainDecay(const Nuclide& nuclide)
{
    if (nuclide.isStable() || nuclide.decays.empty())
        return nullptr;
    const Decay* main = nullptr;
    for (const Decay& decay : nuclide.decays) {
        // The positron share and the capture share of a β+ figure are parts of it.
        if (decay.code == "e+")
            continue;
        if (decay.percent && (!main || !main->percent || *decay.percent > *main->percent))
            main = &decay;
    }
    return main ? main : &nuclide.decays.front();
}

ChartClass chartClass(const Nuclide& nuclide)
{
    if (nuclide.isStable())
        return ChartClass::Stable;
    const Decay* decay = mainDecay(nuclide);
    if (!decay)
        return ChartClass::Unknown;
    switch (decay->kind) {
    case DecayKind::BetaMinus: return ChartClass::BetaMinus;
    case DecayKind::BetaPlus:
    case DecayKind::ElectronCapture: return ChartClass::BetaPlus;
    case DecayKind::Alpha: return ChartClass::Alpha;
    case DecayKind::SpontaneousFission: return ChartClass::SpontaneousFission;
    case DecayKind::Proton: return ChartClass::Proton;
    case DecayKind::Neutron: return ChartClass::Neutron;
    case DecayKind::IsomericTransition:
    case DecayKind::Other: break;
    }
    return ChartClass::Other;
}

std::optional<ZA> daughter(const Nuclide& parent, const Decay& decay)
{
    // A code is a run of emissions, each perhaps counted: "2B-", "B-2n", "B+pA".
    const auto parts = codeParts(decay.code);
    if (!parts)
        return std::nullopt;
    ZA za{parent.z, parent.a};
    for (const CodePart& part : *parts) {
        if (part.emission == Emission::Fission)
            return std::nullopt; // no single nucleus is left
        if (part.emission == Emission::Cluster) {
            za.z -= part.z;
            za.a -= part.a;
            continue;
        }
        const CodeRow& row = rowOf(part.emission);
        za.z += part.count * row.dz;
        za.a += part.count * row.da;
    }
    if (za.z < 0 || za.a < 1 || za.a < za.z)
        return std::nullopt;
    return za;
}

} // namespace nuclides
