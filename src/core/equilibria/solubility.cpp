#include "solubility.h"

#include <algorithm>
#include <cmath>

namespace equilibria {
namespace {

// log10 of (a·s + c₊)^a (b·s + c₋)^b.
double logProduct(const SparinglySoluble& salt, double s, double cation, double anion)
{
    return salt.cations * std::log10(salt.cations * s + cation) + salt.anions * std::log10(salt.anions * s + anion);
}

} // namespace

const SparinglySoluble* findSalt(const QString& formula)
{
    const QString typed = QString(formula).replace(u'.', QStringLiteral("·")).replace(u'*', QStringLiteral("·"));
    for (const SparinglySoluble& salt : sparinglySoluble())
        if (salt.salt == typed || salt.salt.section(QStringLiteral("·"), 0, 0) == typed)
            return &salt;
    return nullptr;
}

double kspFromSolubility(const SparinglySoluble& salt, double solubility)
{
    return std::pow(salt.cations * solubility, salt.cations) * std::pow(salt.anions * solubility, salt.anions);
}

double molarSolubility(const SparinglySoluble& salt, double cationPresent, double anionPresent)
{
    const int a = salt.cations, b = salt.anions;
    // In pure water: s0 = (Ksp / (a^a b^b))^(1/(a+b)); ions present only lower it.
    const double logS0 = (std::log10(salt.ksp) - a * std::log10(double(a)) - b * std::log10(double(b))) / (a + b);
    const double target = std::log10(salt.ksp);
    double low = logS0 - 300, high = logS0 + 1e-9;
    for (int i = 0; i < 200 && high - low > 1e-13; ++i) {
        const double middle = (low + high) / 2;
        (logProduct(salt, std::pow(10.0, middle), cationPresent, anionPresent) > target ? high : low) = middle;
    }
    return std::pow(10.0, (low + high) / 2);
}

Precipitation precipitation(const SparinglySoluble& salt, double cation, double anion)
{
    Precipitation result;
    const double logQ = salt.cations * std::log10(cation) + salt.anions * std::log10(anion);
    result.ionProduct = std::pow(10.0, logQ);
    result.forms = logQ > std::log10(salt.ksp);
    if (!result.forms)
        return result;
    // (c₊ − a·x)^a (c₋ − b·x)^b = Ksp falls as x rises from 0 to the smaller limit.
    double low = 0, high = std::min(cation / salt.cations, anion / salt.anions);
    const double target = std::log10(salt.ksp);
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        const double left = salt.cations * std::log10(cation - salt.cations * middle) + salt.anions * std::log10(anion - salt.anions * middle);
        (left > target ? low : high) = middle;
    }
    result.amount = (low + high) / 2;
    return result;
}

} // namespace equilibria
