#pragma once

#include "core/formula/formula.h"
#include "core/formula/massanswer.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <variant>

// The molar mass of a whole formula and how it divides among its elements:
// the counts come from the formula parser, the atomic masses from a lookup
// that the caller passes (the program asks Elements.mdb; tests pass tables).
namespace formulamass {

// One element's part of the formula.
struct Share {
    QString symbol;
    std::int64_t count = 0;
    double atomicMass = 0;  // g/mol, as looked up
    double mass = 0;        // count × atomicMass: the mass this element contributes
    double percent = 0;     // mass as a share of the molar mass, 0..100, unrounded
    std::int64_t hundredths = 0; // percent rounded to two decimals, in hundredths of a percent
};

struct Result {
    double molarMass = 0;  // the sum of the shares' masses
    QList<Share> shares;   // in Hill order: C, H, then alphabetical
};

// The lookup found no atomic mass for an element that the formula names.
struct UnknownElement {
    QString symbol;
};

// The lookup failed, or gave a mass no molar mass can be made of (not a
// positive finite number).
struct LookupFailed {
    QString symbol;
    refdb::Failure failure;
};

// The masses are real numbers, but a product or the sum outgrew what the
// calculator holds (stored atomic masses far beyond any element's).
struct TooLarge {
    QString symbol; // the element whose share could not be calculated
};

using Outcome = std::variant<Result, formula::ParseError, UnknownElement, LookupFailed, TooLarge>;

// Asked once for each distinct element of the formula.
using MassLookup = std::function<lookups::MassAnswer(const QString& symbol)>;

// Parses `text` (hydrates, groups and a leading multiplier included) and adds
// up count × atomic mass over its elements. Each percentage is rounded to two
// decimals on its own, so the rounded figures add up to 100 within ±0.005 per
// element rather than always exactly (see roundedHundredths).
Outcome compute(QStringView text, const MassLookup& lookup);

// The same for counts already read, as an equation's species have them. An
// empty composition (the electron) has a molar mass of 0 and no shares.
Outcome compute(const formula::Composition& composition, const MassLookup& lookup);

// A percentage rounded to hundredths, halves away from zero: 65.194 -> 6519.
std::int64_t roundedHundredths(double percent);

} // namespace formulamass
