#pragma once

#include "core/nuclides/nuclides.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

// Radioactive decay arithmetic: N = N0 · (1/2)^(t / T½), any one of N0, N, t
// and T½ worked out from the other three. N and N0 are in one unit of the
// caller's (atoms, moles, grams, becquerel: the law is the same for each), t
// and T½ in one unit of time. Hostile figures are refused with a sentence.
namespace decay {

enum class Unknown { Initial, Remaining, Time, HalfLife };

struct Problem {
    double initial = 0;   // N0
    double remaining = 0; // N
    double time = 0;      // t
    double halfLife = 0;  // T½
};

struct Refusal {
    QString message; // a whole sentence for the user
};

// The unknown's value; the problem's field of the unknown is ignored.
std::variant<double, Refusal> solve(Unknown unknown, const Problem& problem);

// The fraction left after `time` (same unit as halfLife): (1/2)^(t/T½).
double fractionLeft(double time, double halfLife);
// λ = ln 2 / T½, per the half-life's unit.
double decayConstant(double halfLife);
// The activity in Bq of `atoms` atoms whose half-life is in seconds: λN.
double activity(double atoms, double halfLifeSeconds);

// The Avogadro constant (CODATA 2018, exact).
inline constexpr double kAvogadro = 6.02214076e23;
// One year of the evaluation's half-lives: 365.2422 days.
inline constexpr double kSecondsPerYear = 365.2422 * 86400.0;

// A time as typed: "11400y", "3 d", "2.5h", "90min", "45s", "1e3 y".
// Units: s, min, h, d, y (also a, and the words second(s), minute(s),
// hour(s), day(s), year(s)). The value in seconds, or a refusal.
std::variant<double, Refusal> parseDuration(QStringView text);
// Seconds as the readable text the half-lives use: "5,700 years", "3 days".
QString durationText(double seconds);

// Units of time a calculator offers, with their length in seconds.
struct TimeUnit {
    const char* symbol; // "s", "min", "h", "d", "y"
    double seconds;
};
inline constexpr TimeUnit kTimeUnits[] = {{"s", 1.0}, {"min", 60.0}, {"h", 3600.0}, {"d", 86400.0}, {"y", kSecondsPerYear}};

// One step of a decay chain: the nuclide and the decay it leaves by (none for
// the stable end).
struct ChainStep {
    const nuclides::Nuclide* nuclide = nullptr;
    const nuclides::Decay* decay = nullptr; // the main branch; nullptr at the end
};
// From a nuclide along the main branch of each member to a stable nuclide
// (the uranium-238 series ends at Pb-206). Ends early where the table has no
// daughter (fission, an unknown mode): the last step then has no decay and an
// unstable nuclide. Isomers go to their ground state by IT.
std::vector<ChainStep> chain(const nuclides::Nuclide& start);

} // namespace decay
