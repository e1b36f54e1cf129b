#pragma once

#include "core/nuclides/notation.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Nuclear equations: "U-238 -> Th-234 + α", "U-235 + n -> Ba-141 + Kr-92 + ?".
// Each side's sum of mass numbers and of charge numbers (atomic numbers, with
// e− as −1 and e+ as +1) must agree, and the lepton number (e− and νe +1, e+
// and ν̄e −1) where a neutrino is written; one particle written "?" is worked
// out. A conserved equation is answered only when it is one step of physics
// (onestep.h): a decay the nuclide table lists for its parent, or a stated
// reaction. A whole number in front of a particle counts it ("3 n", "2n").
namespace nuclear {

struct Term {
    int count = 1;
    int z = 0;
    int a = 0;
    int isomer = 0;
    nuclides::ParticleKind kind = nuclides::ParticleKind::Nucleus;
    bool unknown = false; // "?"
    QString text;         // as written for people: "U-235", "n", "α"
};

struct Answer {
    enum class Status {
        Conserved,    // as typed, mass number and charge are conserved (the "?" filled in, if any)
        NotConserved, // message says which of the two is not, with both sides' sums
        Invalid,      // a nuclear equation that cannot be read or solved (two "?", an impossible unknown, a nuclide the table lacks)
        NotOneStep,   // conserved, but no one step of physics: message says why (a decay series, a mode the parent lacks)
    };
    Status status = Status::Invalid;
    QString equation;  // for Conserved: the whole equation written out, "?" replaced
    QString filled;    // for a "?": what it stands for, "3 n"
    QString decayType; // for a one-step decay or a reaction whose type is clear: "α decay", "β− decay", "cluster decay", "nuclear fission", "nuclear fusion"
    QString message;   // for NotConserved, NotOneStep and Invalid: a whole sentence
    std::vector<Term> reactants;
    std::vector<Term> products;
    int massLeft = 0, massRight = 0, chargeLeft = 0, chargeRight = 0;
};

// Whether a text is meant as a nuclear equation: one of its species is
// written in nuclide notation with a mass number ("U-238", "uranium-238",
// "²³⁸U"), as a particle name only nuclear equations use ("α", "β-", "γ",
// "n", "p") or as "?". Plain chemical equations ("2H2 + O2 -> 2H2O",
// "Fe^3+ + e- -> Fe^2+") are not.
bool looksNuclear(QStringView text);

// The answer for a nuclear equation; none when the text is not one (then the
// chemical balancer answers it). "238U -> 234Th + 4He", which reads as a
// chemical equation too, is taken as nuclear when every species is a nuclide
// in mass-number-first notation.
std::optional<Answer> answer(QStringView text);

} // namespace nuclear
