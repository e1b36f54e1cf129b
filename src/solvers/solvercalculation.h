#pragma once

#include <QString>

#include <optional>

// What a solver window computes from the numbers read out of its boxes, with
// the checks that keep a bad input from turning into a wrong or crashing
// result. Pure arithmetic: no widgets.
namespace solvers {

enum class Operation {
    Multiply,      // Text2 x Text3
    Divide,        // Text2 / Text3
    CelsiusToKelvin, // Text2 + 273 (the calculator uses 273, not 273.15)
};

enum class Failure {
    DivisionByZero, // a divisor of 0, including 0 / 0
    Overflow,       // an input or the result beyond the range of a double
};

struct Outcome {
    double value = 0.0;             // meaningful only without a failure
    std::optional<Failure> failure;
};

inline constexpr double kKelvinOffset = 273.0;

// Whether the operation reads a second input (Text3) at all.
constexpr bool takesTwoInputs(Operation operation)
{
    return operation != Operation::CelsiusToKelvin;
}

// `first` is the value of Text2, `second` that of Text3 (ignored by
// CelsiusToKelvin). Infinite inputs (a typed 1E999) and infinite results count as
// overflow; a result that underflows is simply 0.
Outcome calculate(Operation operation, double first, double second);

// The text of the message box that reports a failure.
QString failureMessage(Failure failure);

} // namespace solvers
