#include "solvers/solvercalculation.h"

#include <QCoreApplication>

#include <cmath>

namespace solvers {

Outcome calculate(Operation operation, double first, double second)
{
    // The divisor is read (and so checked) before the dividend.
    if (takesTwoInputs(operation) && !std::isfinite(second))
        return {.failure = Failure::Overflow};
    if (!std::isfinite(first))
        return {.failure = Failure::Overflow};

    double value = 0.0;
    switch (operation) {
    case Operation::Multiply:
        value = first * second;
        break;
    case Operation::Divide:
        if (second == 0.0) // covers 0 / 0 as well
            return {.failure = Failure::DivisionByZero};
        value = first / second;
        break;
    case Operation::CelsiusToKelvin:
        value = first + kKelvinOffset;
        break;
    }
    if (!std::isfinite(value))
        return {.failure = Failure::Overflow};
    return {.value = value, .failure = std::nullopt};
}

QString failureMessage(Failure failure)
{
    switch (failure) {
    case Failure::DivisionByZero:
        return QCoreApplication::translate("SolverWindow", "Division by zero");
    case Failure::Overflow:
        return QCoreApplication::translate("SolverWindow", "Overflow");
    }
    return {};
}

} // namespace solvers
