// Room core/reactions: equations, their balancing and the amounts they give; it uses formula, text and nuclides.
#pragma once

#include "core/formula/formula.h"
#include "core/reactions/balancer.h"
#include "core/reactions/nuclearequation.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// A chemical equation as a student types it, read into species that the
// balancer can weigh, and written back with balanced coefficients.
//
// What the reader accepts:
// - one arrow: "->", "-->" or any longer run of '-' before '>', "→", "⟶", "="
//   or "=>";
// - species separated by '+', blanks anywhere between them;
// - a whole number in front of a species ("2H2O", "2 H2O"): it is read and
//   then replaced, because the balancer works the coefficients out afresh;
// - formulas with parentheses, brackets and hydrate dots (see formula.h),
//   their counts in plain or subscript digits ("H2O", "H₂O");
// - charges after a caret: "Fe^3+", "SO4^2-", "H^+", "MnO4^-"; in superscript
//   characters: "Fe³⁺"; or a bare single sign after a letter or bracket:
//   "Na+", "Cl-", "OH-". A bare sign after a digit ("Fe3+") is refused, since it
//   could mean Fe with charge 3+ or Fe3 with charge 1+;
// - the electron as "e^-", "e-" or "e⁻";
// - a state after the formula or charge: "(s)", "(l)", "(g)", "(aq)".
namespace equation {

struct Species {
    QString text;                 // as typed, without a coefficient: "Fe^3+", "CuSO4·5H2O"
    formula::Composition counts;  // empty for the electron
    std::int64_t charge = 0;
};

struct Equation {
    std::vector<Species> reactants;
    std::vector<Species> products;
};

// Why a text is not an equation, and where (a character index into the text,
// counting from 0, and how many characters the offending piece takes).
struct ParseError {
    QString message;  // a whole sentence that names the piece and its place
    qsizetype position = 0;
    qsizetype length = 0;
};

// Longer texts are refused: no equation needs them, and a bound keeps every
// click quick.
inline constexpr qsizetype kMaxLength = 2000;

std::variant<Equation, ParseError> parse(QStringView text);

// The equation with the given coefficients (reactants, then products, in
// decimal digits) in front of the species as typed: a coefficient of 1 is not
// written, species are joined by " + " and the sides by " -> ", whichever
// arrow was typed.
QString format(const Equation& equation, const QStringList& coefficients);

// Reading, balancing and writing in one step.
struct Answer {
    enum class Status { Balanced, NotAnEquation, Impossible, Ambiguous, Overflow };
    Status status = Status::NotAnEquation;
    QString balanced;                 // for Balanced: the balanced equation
    std::optional<ParseError> error;  // for NotAnEquation: what is wrong, and where
    Equation equation;                // for every status but NotAnEquation: the species as read
    QStringList coefficients;         // for Balanced: reactants, then products, in decimal digits
    // For a nuclear equation (nuclear::answer): its answer. Then `balanced` is
    // the equation written out with its reaction type ("U-238 -> Th-234 + α
    // (α decay)"), `equation` and `coefficients` stay empty, and a failure is
    // NotAnEquation (unreadable or unsolvable) or Impossible (not conserved, or
    // no one step of physics) with the nuclear answer's message.
    std::optional<nuclear::Answer> nuclear;
};

// Nuclear equations (see nuclearequation.h) are answered as such; every
// other text is read and balanced as a chemical equation.
Answer balance(QStringView text);

// The sentence for an answer that is not Balanced: what is wrong, for the
// user to correct. Empty for a balanced answer.
QString message(const Answer& answer);

} // namespace equation
