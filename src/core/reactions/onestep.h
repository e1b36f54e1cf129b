#pragma once

#include "core/reactions/nuclearequation.h"

#include <QString>

#include <vector>

// Whether a nuclear equation whose mass number and charge are conserved is one
// step of physics: a decay the nuclide table lists for its parent (α, β− with
// its antineutrino, β+ or electron capture with its neutrino, γ from an
// excited state the table holds, proton and neutron emission, the cluster
// decays and spontaneous fission of that parent), or a stated reaction (a
// projectile on the left: fusion, induced fission, transmutation,
// photodisintegration) that changes a nucleus.
namespace nuclear {

struct Judgement {
    bool oneStep = false;
    QString type; // for one step: "α decay", "cluster decay", "nuclear fission"; may be empty for a reaction
    QString why;  // otherwise: a whole sentence for the user
};

// `filled` is the term "?" was worked out as (nullptr when none): a γ the
// program found is the answer only where a γ is the step's own emission.
Judgement judge(const std::vector<Term>& left, const std::vector<Term>& right, const Term* filled);

// Both sides hold the same particles, counts included ("n + n -> 2 n").
bool sameParticles(const std::vector<Term>& left, const std::vector<Term>& right);

// For a decay written as one parent and one heavier product ("U-238 ->
// Pb-206", perhaps with other particles or a "?"): the decay series sentence,
// "… 8 α and 6 β− decays."; empty when no series of α and β decays leads there.
QString seriesSentence(const std::vector<Term>& left, const std::vector<Term>& right, const Term* filled);

} // namespace nuclear
