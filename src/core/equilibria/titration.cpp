#include "titration.h"

#include <algorithm>
#include <cmath>

namespace equilibria {
namespace {

double pHAt(const Solution& analyte, double analyteVolume, const Solution& titrant, double volume)
{
    if (volume <= 0)
        return solve(analyte).pH;
    return solve(mixed(analyte, analyteVolume, titrant, volume)).pH;
}

// How many protons a substance gives (an acid) or takes (a base) when titrated.
int stepsOf(const Solution& solution, const Ingredient& ingredient)
{
    switch (ingredient.role) {
    case Role::StrongAcid:
    case Role::StrongBase:
        return 1;
    case Role::WeakAcid:
        return int(solution.systems[ingredient.system].ka.size()) - ingredient.form;
    case Role::WeakBase:
    case Role::ConjugateBase:
        return ingredient.form;
    }
    return 1;
}

double equivalentsPerMole(const Ingredient& ingredient, const Solution& solution)
{
    if (ingredient.role == Role::StrongAcid || ingredient.role == Role::StrongBase)
        return ingredient.protons + (ingredient.system >= 0 ? solution.systems[ingredient.system].ka.size() : 0);
    return 1;
}

} // namespace

Titration titrate(const Solution& analyte, double analyteVolume, const Solution& titrant, int points, double maxVolume)
{
    Titration result;
    points = std::max(points, 2);
    if (!analyte.ingredients.empty() && !titrant.ingredients.empty()) {
        const Ingredient& first = analyte.ingredients.front();
        const Ingredient& reagent = titrant.ingredients.front();
        const double molesPerStep = first.concentration * analyteVolume
            * (first.role == Role::StrongAcid || first.role == Role::StrongBase ? equivalentsPerMole(first, analyte) : 1);
        const double perVolume = reagent.concentration * equivalentsPerMole(reagent, titrant);
        const bool weak = first.role != Role::StrongAcid && first.role != Role::StrongBase;
        for (int step = 1; step <= stepsOf(analyte, first); ++step) {
            EquivalencePoint point;
            point.volume = step * molesPerStep / perVolume;
            point.pH = pHAt(analyte, analyteVolume, titrant, point.volume);
            const double before = pHAt(analyte, analyteVolume, titrant, point.volume * 0.98);
            const double after = pHAt(analyte, analyteVolume, titrant, point.volume * 1.02);
            point.steepLow = std::min(before, after);
            point.steepHigh = std::max(before, after);
            for (const Indicator& indicator : indicators())
                if (indicator.lowPH >= point.steepLow && indicator.highPH <= point.steepHigh)
                    point.indicators.push_back(&indicator);
            result.equivalence.push_back(point);
        }
        if (weak && !result.equivalence.empty()) {
            result.hasHalfEquivalence = true;
            result.halfEquivalenceVolume = result.equivalence.front().volume / 2;
            result.halfEquivalencePH = pHAt(analyte, analyteVolume, titrant, result.halfEquivalenceVolume);
        }
    }
    if (maxVolume <= 0)
        maxVolume = result.equivalence.empty() ? 2 * analyteVolume : 2 * result.equivalence.back().volume;
    result.curve.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double volume = maxVolume * i / (points - 1);
        result.curve.push_back({volume, pHAt(analyte, analyteVolume, titrant, volume)});
    }
    if (result.hasHalfEquivalence) {
        const double limit = result.equivalence.front().volume;
        bool inside = false;
        for (const CurvePoint& point : result.curve) {
            if (point.volume > limit)
                break;
            if (std::abs(point.pH - result.halfEquivalencePH) <= 1) {
                if (!inside)
                    result.bufferFrom = point.volume;
                inside = true;
                result.bufferTo = point.volume;
            }
        }
    }
    return result;
}

} // namespace equilibria
