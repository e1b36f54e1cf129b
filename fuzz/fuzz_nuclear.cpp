#include "core/nuclides/notation.h"
#include "core/nuclides/nuclides.h"
#include "core/reactions/nuclearequation.h"
#include "fuzztext.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using nuclides::ParticleKind;

long long sum(const std::vector<nuclear::Term>& terms, int nuclear::Term::*field)
{
    long long total = 0;
    for (const nuclear::Term& term : terms)
        total += static_cast<long long>(term.count) * (term.*field);
    return total;
}

long long leptons(const std::vector<nuclear::Term>& terms)
{
    long long total = 0;
    for (const nuclear::Term& term : terms) {
        if (term.kind == ParticleKind::Electron || term.kind == ParticleKind::Neutrino)
            total += term.count;
        if (term.kind == ParticleKind::Positron || term.kind == ParticleKind::Antineutrino)
            total -= term.count;
    }
    return total;
}

bool hasNeutrino(const std::vector<nuclear::Term>& terms)
{
    return std::any_of(terms.begin(), terms.end(), [](const nuclear::Term& t) {
        return t.kind == ParticleKind::Neutrino || t.kind == ParticleKind::Antineutrino;
    });
}

bool nucleon(const nuclear::Term& term)
{
    return term.kind == ParticleKind::Nucleus || term.kind == ParticleKind::Neutron || term.kind == ParticleKind::Proton
        || term.kind == ParticleKind::Alpha;
}

// "14C", "24Ne": a mass number and an element symbol.
bool isClusterCode(const std::string& code)
{
    std::size_t i = 0;
    while (i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])))
        ++i;
    if (i == 0 || i >= code.size() || !std::isupper(static_cast<unsigned char>(code[i])))
        return false;
    const std::size_t rest = code.size() - i - 1;
    return rest == 0 || (rest == 1 && std::islower(static_cast<unsigned char>(code.back())));
}

// Whether the parent's entry in the table lists a decay of the kind the answer names.
bool listed(const nuclides::Nuclide& parent, const QString& type)
{
    const auto has = [&](auto predicate) { return std::any_of(parent.decays.begin(), parent.decays.end(), predicate); };
    const auto code = [&](std::string_view wanted) { return has([&](const nuclides::Decay& d) { return d.code == wanted; }); };
    if (type == u"α decay")
        return code("A");
    if (type == u"β− decay")
        return code("B-");
    if (type == u"double β− decay")
        return code("2B-");
    if (type == u"β+ decay (positron emission)")
        return code("B+") || code("e+");
    if (type == u"double β+ decay")
        return code("2B+");
    if (type == u"electron capture")
        return code("EC") || code("B+") || code("e+");
    if (type == u"γ emission")
        return parent.isomer > 0 && code("IT");
    if (type == u"spontaneous fission")
        return code("SF");
    if (type == u"proton emission")
        return has([](const nuclides::Decay& d) { return d.code == "p" || d.code == "2p" || d.code == "3p"; });
    if (type == u"neutron emission")
        return has([](const nuclides::Decay& d) { return d.code == "n" || d.code == "2n" || d.code == "3n"; });
    if (type == u"cluster decay")
        return has([](const nuclides::Decay& d) { return isClusterCode(d.code); });
    return false;
}

} // namespace

// A typed equation that may be nuclear. Reading never crashes, and an
// equation answered as complete is physics: mass number and charge agree (and
// the lepton number where a neutrino stands), every nucleus is one the table
// holds, and it is one step — a decay the table lists for its single parent,
// or a stated reaction with a nucleus or nucleon struck by a projectile.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzzText(data, size);
    nuclides::parseParticle(text);
    nuclear::looksNuclear(text);
    const auto answer = nuclear::answer(text);
    if (!answer || answer->status != nuclear::Answer::Status::Conserved)
        return 0;
    const auto& left = answer->reactants;
    const auto& right = answer->products;
    for (const auto* terms : {&left, &right})
        for (const nuclear::Term& term : *terms) {
            FUZZ_CHECK(!term.unknown);
            FUZZ_CHECK(term.count >= 1);
            if (term.kind == ParticleKind::Nucleus)
                FUZZ_CHECK(nuclides::table().find(term.z, term.a, term.isomer));
        }
    FUZZ_CHECK(sum(left, &nuclear::Term::a) == sum(right, &nuclear::Term::a));
    FUZZ_CHECK(sum(left, &nuclear::Term::z) == sum(right, &nuclear::Term::z));
    if (hasNeutrino(left) || hasNeutrino(right))
        FUZZ_CHECK(leptons(left) == leptons(right));
    FUZZ_CHECK(!answer->equation.isEmpty() && !answer->equation.contains(u'?'));

    long long nucleons = 0;
    const nuclear::Term* parent = nullptr;
    bool projectile = false;
    for (const nuclear::Term& term : left) {
        if (nucleon(term)) {
            nucleons += term.count;
            parent = &term;
        } else if (term.kind != ParticleKind::Electron) {
            projectile = true; // γ, e+, a neutrino
        }
    }
    FUZZ_CHECK(nucleons >= 1);
    if (nucleons == 1 && !projectile) {
        // A decay: the table lists the named kind for this parent.
        const nuclides::Nuclide* nuclide = nuclides::table().find(parent->z, parent->a, parent->isomer);
        FUZZ_CHECK(nuclide);
        FUZZ_CHECK(listed(*nuclide, answer->decayType));
    } else {
        // A stated reaction changes a nucleus: the products are not the reactants again.
        FUZZ_CHECK(answer->decayType != u"α decay" && answer->decayType != u"β− decay");
    }
    return 0;
}
