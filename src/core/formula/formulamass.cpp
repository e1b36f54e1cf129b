#include "core/formula/formulamass.h"

#include <QCoreApplication>
#include <cmath>

namespace formulamass {

std::int64_t roundedHundredths(double percent)
{
    return std::llround(percent * 100.0);
}

// Why each percentage is rounded on its own rather than by largest remainder:
// forcing the column to add up to exactly 100.00 moves one figure away from its
// correctly rounded value (C10H16O3 would show carbon 65.20 % for 65.194 %),
// and a student checking one element by hand would then find it wrong.
Outcome compute(QStringView text, const MassLookup& lookup)
{
    std::variant<formula::Composition, formula::ParseError> parsed = formula::parseWithError(text);
    if (const auto* error = std::get_if<formula::ParseError>(&parsed))
        return *error;
    return compute(std::get<formula::Composition>(parsed), lookup);
}

Outcome compute(const formula::Composition& composition, const MassLookup& lookup)
{
    Result result;
    for (const QString& symbol : formula::hillOrder(composition)) {
        const lookups::MassAnswer answer = lookup(symbol);
        if (std::holds_alternative<refdb::NoMatch>(answer))
            return UnknownElement{symbol};
        if (const auto* failure = std::get_if<refdb::Failure>(&answer))
            return LookupFailed{symbol, *failure};
        const double atomicMass = std::get<double>(answer);
        if (!std::isfinite(atomicMass) || atomicMass <= 0) {
            return LookupFailed{symbol, {QCoreApplication::translate("FormulaMass", "The atomic mass stored for \"%1\" is not a positive number: %2")
                                             .arg(symbol).arg(atomicMass),
                                         refdb::kNotANumber}};
        }
        const std::int64_t count = composition.value(symbol);
        result.shares.append({symbol, count, atomicMass, double(count) * atomicMass});
        result.molarMass += result.shares.last().mass;
        // Every intermediate is checked: an infinite sum would otherwise turn
        // into a shown "Infinity" and percentages of NaN.
        if (!std::isfinite(result.shares.last().mass) || !std::isfinite(result.molarMass))
            return TooLarge{symbol};
    }
    if (result.shares.isEmpty())
        return result;
    for (Share& share : result.shares) {
        share.percent = 100.0 * (share.mass / result.molarMass); // the ratio first: 100 × a huge mass would overflow
        if (!std::isfinite(share.percent))
            return TooLarge{share.symbol};
        share.hundredths = roundedHundredths(share.percent);
    }
    return result;
}

} // namespace formulamass
