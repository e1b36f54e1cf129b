#include "ph.h"

#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace equilibria {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("equilibria", text);
}

QString figure(double value)
{
    return numbers::formatFigures(value, 3);
}

// A pH or pKa with two decimals, in the user's locale.
QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// The fraction of a system in each form at [H3O+] = h, computed with
// logarithms so that 1e-97 and 1e+20 terms neither underflow nor overflow.
std::vector<double> fractions(const ProtonSystem& system, double logH)
{
    std::vector<double> logs(system.forms.size());
    logs[0] = 0;
    for (std::size_t j = 1; j < logs.size(); ++j)
        logs[j] = logs[j - 1] + std::log10(system.ka[j - 1]) - logH;
    const double top = *std::max_element(logs.begin(), logs.end());
    double sum = 0;
    for (double& value : logs) {
        value = std::pow(10.0, value - top);
        sum += value;
    }
    for (double& value : logs)
        value /= sum;
    return logs;
}

double balanceAt(const Solution& solution, double logH)
{
    const double h = std::pow(10.0, logH);
    double charge = h - kKw / h;
    for (const Ion& ion : solution.spectators)
        charge += chargeOf(ion.formula) * ion.concentration;
    for (const ProtonSystem& system : solution.systems) {
        const std::vector<double> alpha = fractions(system, logH);
        const int top = chargeOf(system.forms[0]);
        for (std::size_t j = 0; j < alpha.size(); ++j)
            charge += system.total * alpha[j] * (top - int(j));
    }
    return charge;
}

} // namespace

double chargeBalance(const Solution& solution, double hydronium)
{
    return balanceAt(solution, std::log10(hydronium));
}

Equilibrium solve(const Solution& solution)
{
    double low = -18, high = 4;
    for (int i = 0; i < 200 && high - low > 1e-13; ++i) {
        const double middle = (low + high) / 2;
        (balanceAt(solution, middle) > 0 ? high : low) = middle;
    }
    const double logH = (low + high) / 2;
    Equilibrium result;
    result.hydronium = std::pow(10.0, logH);
    result.hydroxide = kKw / result.hydronium;
    result.pH = -logH;
    result.pOH = -std::log10(kKw) - result.pH;
    for (const ProtonSystem& system : solution.systems) {
        const std::vector<double> alpha = fractions(system, logH);
        for (std::size_t j = 0; j < alpha.size(); ++j)
            result.species.push_back({system.forms[int(j)], system.total * alpha[j]});
    }
    for (const Ion& ion : solution.spectators)
        result.species.push_back(ion);
    return result;
}

Approximation classroom(const Solution& solution, const Equilibrium& exact)
{
    Approximation result;
    const auto& parts = solution.ingredients;
    double h = 0;
    if (parts.size() == 1) {
        const Ingredient& only = parts.front();
        const double c = only.concentration;
        const ProtonSystem* system = only.system >= 0 ? &solution.systems[only.system] : nullptr;
        switch (only.role) {
        case Role::StrongAcid:
            result.kind = Approximation::Kind::StrongAcid;
            h = c * only.protons;
            //: %1 a concentration in mol/L
            result.working << tr("A strong acid gives all its protons: [H3O+] = %1 mol/L").arg(figure(h));
            break;
        case Role::StrongBase: {
            result.kind = Approximation::Kind::StrongBase;
            const double oh = c * only.protons;
            h = kKw / oh;
            result.working << tr("A strong base gives all its hydroxide: [OH−] = %1 mol/L").arg(figure(oh))
                           << tr("pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH").arg(twoDecimals(-std::log10(oh)), twoDecimals(-std::log10(kKw)));
            break;
        }
        case Role::WeakAcid: {
            result.kind = Approximation::Kind::WeakAcid;
            const double ka = system->ka[only.form];
            h = std::sqrt(ka * c);
            //: %1 Ka, %2 the concentration, %3 the result
            result.working << tr("x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L").arg(figure(ka), figure(c), figure(h));
            break;
        }
        case Role::WeakBase:
        case Role::ConjugateBase: {
            result.kind = Approximation::Kind::WeakBase;
            const double kb = kKw / system->ka[only.form - 1];
            const double oh = std::sqrt(kb * c);
            h = kKw / oh;
            //: %1 Kb, %2 the concentration, %3 the result
            result.working << tr("Kb = Kw/Ka = %1").arg(figure(kb))
                           << tr("x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L").arg(figure(kb), figure(c), figure(oh))
                           << tr("pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH").arg(twoDecimals(-std::log10(oh)), twoDecimals(-std::log10(kKw)));
            break;
        }
        }
    } else if (parts.size() == 2 && parts[0].system >= 0 && parts[1].system >= 0
               && solution.systems[parts[0].system].forms == solution.systems[parts[1].system].forms
               && std::abs(parts[0].form - parts[1].form) == 1) {
        const Ingredient& acid = parts[0].form < parts[1].form ? parts[0] : parts[1];
        const Ingredient& base = parts[0].form < parts[1].form ? parts[1] : parts[0];
        const double pKa = -std::log10(solution.systems[acid.system].ka[acid.form]);
        result.kind = Approximation::Kind::Buffer;
        const double pH = pKa + std::log10(base.concentration / acid.concentration);
        h = std::pow(10.0, -pH);
        //: %1 pKa, %2 the base's concentration, %3 the acid's, %4 the result
        result.working << tr("Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4")
                              .arg(twoDecimals(pKa), figure(base.concentration), figure(acid.concentration), twoDecimals(pH));
    }
    if (result.kind == Approximation::Kind::None)
        return result;
    result.pH = -std::log10(h);
    if (result.kind != Approximation::Kind::Buffer)
        result.working << tr("pH = −log[H3O+] = %1").arg(twoDecimals(result.pH));
    result.errorPercent = std::abs(h - exact.hydronium) / exact.hydronium * 100;
    result.holds = result.errorPercent < 5;
    //: %1 the error in per cent
    result.working << (result.holds ? tr("The shortcut holds: its [H3O+] is within %1 % of the exact one.")
                                    : tr("The shortcut fails: its [H3O+] is %1 % away from the exact one."))
                          .arg(figure(result.errorPercent));
    return result;
}

} // namespace equilibria
