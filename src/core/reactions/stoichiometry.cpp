#include "core/reactions/stoichiometry.h"
#include "core/text/counted.h"

#include "core/formula/formulamasstexts.h"
#include "core/text/numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace stoichiometry {
namespace {

double coefficientOf(const Species& species)
{
    return species.coefficient.toDouble();
}

struct UnitRow {
    Unit unit;
    const char* name;
    const char* symbol;
    const char* description; // %1 stands for `constant`, written in the user's notation
    double constant = 0;
};

const UnitRow kUnitRows[] = {
    {Unit::Grams, "g", "g", QT_TRANSLATE_NOOP("Stoichiometry", "grams")},
    {Unit::Moles, "mol", "mol", QT_TRANSLATE_NOOP("Stoichiometry", "moles")},
    //: %1: the Avogadro constant, 6.02214076E+23 in the user's notation
    {Unit::Particles, QT_TRANSLATE_NOOP("Stoichiometry", "particles"), QT_TRANSLATE_NOOP("Stoichiometry", "particles"), QT_TRANSLATE_NOOP("Stoichiometry", "particles (atoms, molecules or ions), %1 per mole"), kAvogadro},
    //: %1: the molar volume, 22.711 in the user's notation
    {Unit::LitresStp, QT_TRANSLATE_NOOP("Stoichiometry", "L at STP"), "L", QT_TRANSLATE_NOOP("Stoichiometry", "litres of gas at STP, 0 °C and 100 kPa: %1 L/mol"), kLitresAtStp},
    //: %1: the molar volume, 22.414 in the user's notation
    {Unit::LitresOneAtm, QT_TRANSLATE_NOOP("Stoichiometry", "L at 1 atm"), "L", QT_TRANSLATE_NOOP("Stoichiometry", "litres of gas at 0 °C and 1 atm: %1 L/mol"), kLitresAtOneAtm},
    {Unit::SolutionMillilitres, QT_TRANSLATE_NOOP("Stoichiometry", "mL of solution"), "mL", QT_TRANSLATE_NOOP("Stoichiometry", "millilitres of a solution of the molarity given beside it")},
};

const UnitRow& rowOf(Unit unit)
{
    return *std::find_if(std::begin(kUnitRows), std::end(kUnitRows), [unit](const UnitRow& row) { return row.unit == unit; });
}

QString figures(double value, int count)
{
    return numbers::formatFigures(value, count);
}

// "10.0 g (0.0875 mol)", or "0.0875 mol" when the unit is moles or cannot hold the amount.
QString amountText(double moles, const Display& display, double molarMass, int count)
{
    const QString inMoles = figures(moles, count) + QStringLiteral(" mol");
    if (display.unit == Unit::Moles)
        return inMoles;
    const std::optional<double> shown = fromMoles(moles, display, molarMass);
    if (!shown)
        return inMoles;
    return QStringLiteral("%1 %2 (%3)").arg(figures(*shown, count), unitSymbol(display.unit), inMoles);
}

// The step that turns an amount into moles, in words: "n = m ÷ M = 10.0 g ÷ 114.232 g/mol = 0.0875 mol".
QString toMolesStep(const Amount& amount, double molarMass, double moles, int count)
{
    const QString n = figures(moles, count) + QStringLiteral(" mol");
    const QString given = figures(amount.value, count);
    switch (amount.unit) {
    case Unit::Grams:
        return QStringLiteral("n = m ÷ M = %1 g ÷ %2 = %3").arg(given, formulamass::molarMassText(molarMass), n);
    case Unit::Moles:
        return QStringLiteral("n = %1").arg(n);
    case Unit::Particles:
        return QCoreApplication::translate("Stoichiometry", "n = N ÷ NA = %1 ÷ %2 /mol = %3").arg(given, numbers::formatGeneral(kAvogadro), n);
    case Unit::LitresStp:
    case Unit::LitresOneAtm:
        return QCoreApplication::translate("Stoichiometry", "n = V ÷ Vm = %1 L ÷ %2 L/mol = %3")
            .arg(given, numbers::formatGeneral(amount.unit == Unit::LitresStp ? kLitresAtStp : kLitresAtOneAtm), n);
    case Unit::SolutionMillilitres:
        return QCoreApplication::translate("Stoichiometry", "n = c × V = %1 mol/L × %2 mL ÷ 1000 mL/L = %3").arg(figures(amount.molarity, count), given, n);
    }
    return {};
}

// The step back from moles to the unit shown, or empty when the unit is moles or cannot hold them.
QString fromMolesStep(double moles, const Display& display, double molarMass, int count)
{
    const std::optional<double> shown = fromMoles(moles, display, molarMass);
    if (!shown || display.unit == Unit::Moles)
        return {};
    const QString n = figures(moles, count) + QStringLiteral(" mol");
    const QString result = figures(*shown, count) + QLatin1Char(' ') + unitSymbol(display.unit);
    switch (display.unit) {
    case Unit::Grams:
        return QStringLiteral("m = n × M = %1 × %2 = %3").arg(n, formulamass::molarMassText(molarMass), result);
    case Unit::Particles:
        return QCoreApplication::translate("Stoichiometry", "N = n × NA = %1 × %2 /mol = %3").arg(n, numbers::formatGeneral(kAvogadro), result);
    case Unit::LitresStp:
    case Unit::LitresOneAtm:
        return QCoreApplication::translate("Stoichiometry", "V = n × Vm = %1 × %2 L/mol = %3")
            .arg(n, numbers::formatGeneral(display.unit == Unit::LitresStp ? kLitresAtStp : kLitresAtOneAtm), result);
    case Unit::SolutionMillilitres:
        return QCoreApplication::translate("Stoichiometry", "V = n ÷ c = %1 ÷ %2 mol/L × 1000 mL/L = %3").arg(n, figures(display.molarity, count), result);
    case Unit::Moles:
        break;
    }
    return {};
}

} // namespace

QString unitName(Unit unit)
{
    return QCoreApplication::translate("Stoichiometry", rowOf(unit).name);
}

QString unitDescription(Unit unit)
{
    const UnitRow& row = rowOf(unit);
    const QString description = QCoreApplication::translate("Stoichiometry", row.description);
    return row.constant != 0 ? description.arg(numbers::formatGeneral(row.constant)) : description;
}

QString unitSymbol(Unit unit)
{
    return QCoreApplication::translate("Stoichiometry", rowOf(unit).symbol);
}

std::variant<double, Failure::Kind> toMoles(const Amount& amount, double molarMass)
{
    if (!std::isfinite(amount.value) || !std::isfinite(amount.molarity))
        return Failure::Kind::TooLarge;
    if (amount.value < 0 || amount.molarity < 0)
        return Failure::Kind::Negative;
    double moles = 0;
    switch (amount.unit) {
    case Unit::Grams:
        if (!(molarMass > 0))
            return Failure::Kind::NoMolarMass;
        moles = amount.value / molarMass;
        break;
    case Unit::Moles:
        moles = amount.value;
        break;
    case Unit::Particles:
        moles = amount.value / kAvogadro;
        break;
    case Unit::LitresStp:
        moles = amount.value / kLitresAtStp;
        break;
    case Unit::LitresOneAtm:
        moles = amount.value / kLitresAtOneAtm;
        break;
    case Unit::SolutionMillilitres:
        if (!(amount.molarity > 0))
            return Failure::Kind::NoMolarity;
        moles = amount.value / 1000.0 * amount.molarity;
        break;
    }
    if (!std::isfinite(moles))
        return Failure::Kind::TooLarge;
    return moles;
}

std::optional<double> fromMoles(double moles, const Display& display, double molarMass)
{
    double value = 0;
    switch (display.unit) {
    case Unit::Grams:
        if (!(molarMass > 0))
            return std::nullopt;
        value = moles * molarMass;
        break;
    case Unit::Moles:
        value = moles;
        break;
    case Unit::Particles:
        value = moles * kAvogadro;
        break;
    case Unit::LitresStp:
        value = moles * kLitresAtStp;
        break;
    case Unit::LitresOneAtm:
        value = moles * kLitresAtOneAtm;
        break;
    case Unit::SolutionMillilitres:
        if (!(display.molarity > 0) || !std::isfinite(display.molarity))
            return std::nullopt;
        value = moles / display.molarity * 1000.0;
        break;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

int resultFigures(const std::vector<std::optional<Amount>>& amounts)
{
    int least = 0;
    for (const std::optional<Amount>& amount : amounts)
        if (amount)
            least = least == 0 ? amount->figures : std::min(least, amount->figures);
    return std::max(kMinimumFigures, least);
}

Outcome compute(const std::vector<Species>& species, const std::vector<std::optional<Amount>>& amounts)
{
    Result result;
    result.rows.resize(species.size());
    result.figures = resultFigures(amounts);
    bool anyReactant = false;
    bool anyProduct = false;
    for (std::size_t i = 0; i < species.size() && i < amounts.size(); ++i) {
        if (!amounts[i])
            continue;
        const std::variant<double, Failure::Kind> moles = toMoles(*amounts[i], species[i].molarMass);
        if (const auto* kind = std::get_if<Failure::Kind>(&moles))
            return Failure{*kind, i};
        result.rows[i].givenMoles = std::get<double>(moles);
        (species[i].reactant ? anyReactant : anyProduct) = true;
    }
    if (!anyReactant && !anyProduct)
        return Failure{Failure::Kind::NothingGiven, 0};

    // With reactants given, the smallest moles ÷ coefficient limits the
    // reaction; with products alone, the largest target decides.
    std::optional<double> extent;
    for (std::size_t i = 0; i < species.size(); ++i) {
        const std::optional<double>& given = result.rows[i].givenMoles;
        if (!given || species[i].reactant != anyReactant)
            continue;
        const double ratio = *given / coefficientOf(species[i]);
        if (!extent || (anyReactant ? ratio < *extent : ratio > *extent)) {
            extent = ratio;
            if (anyReactant)
                result.limiting = i;
        }
    }
    result.extent = *extent;
    for (std::size_t i = 0; i < species.size(); ++i) {
        RowResult& row = result.rows[i];
        row.moles = coefficientOf(species[i]) * result.extent;
        if (!std::isfinite(row.moles))
            return Failure{Failure::Kind::TooLarge, i};
        if (species[i].reactant && row.givenMoles)
            row.leftMoles = i == result.limiting ? 0.0 : std::max(0.0, *row.givenMoles - row.moles);
    }
    return result;
}

QString rowText(const Result& result, const std::vector<Species>& species, std::size_t row, const Display& display)
{
    const RowResult& r = result.rows[row];
    const double molarMass = species[row].molarMass;
    const QString amount = amountText(r.moles, display, molarMass, result.figures);
    if (!species[row].reactant)
        return QCoreApplication::translate("Stoichiometry", "theoretical yield %1").arg(amount);
    if (result.limiting == row)
        return QCoreApplication::translate("Stoichiometry", "limiting: %1 used up").arg(amount);
    if (r.givenMoles && result.limiting)
        return QCoreApplication::translate("Stoichiometry", "%1 used, %2 left over").arg(amount, amountText(r.leftMoles, display, molarMass, result.figures));
    return QCoreApplication::translate("Stoichiometry", "%1 needed").arg(amount);
}

std::optional<double> percentYield(double actualMoles, double theoreticalMoles)
{
    if (!(theoreticalMoles > 0) || !std::isfinite(actualMoles))
        return std::nullopt;
    const double percent = actualMoles / theoreticalMoles * 100.0;
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

QString working(const Result& result, const std::vector<Species>& species, const std::vector<std::optional<Amount>>& amounts,
                const std::vector<Display>& displays)
{
    const int count = result.figures;
    QStringList lines;
    lines << QCoreApplication::translate("Stoichiometry", "1. Each amount given, in moles:");
    for (std::size_t i = 0; i < species.size(); ++i)
        if (i < amounts.size() && amounts[i] && result.rows[i].givenMoles)
            lines << QStringLiteral("   %1: %2").arg(species[i].formula, toMolesStep(*amounts[i], species[i].molarMass, *result.rows[i].givenMoles, count));

    // The species whose amount sets how far the reaction runs.
    std::size_t basis = 0;
    if (result.limiting) {
        lines << QCoreApplication::translate("Stoichiometry", "2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:");
        for (std::size_t i = 0; i < species.size(); ++i)
            if (species[i].reactant && result.rows[i].givenMoles)
                lines << QCoreApplication::translate("Stoichiometry", "   %1: %2 mol ÷ %3 = %4 mol")
                             .arg(species[i].formula, figures(*result.rows[i].givenMoles, count), species[i].coefficient,
                                  figures(*result.rows[i].givenMoles / coefficientOf(species[i]), count));
        basis = *result.limiting;
        lines << QCoreApplication::translate("Stoichiometry", "   The limiting reagent is %1.").arg(species[basis].formula);
    } else {
        for (std::size_t i = 0; i < species.size(); ++i)
            if (result.rows[i].givenMoles && std::fabs(result.rows[i].moles - *result.rows[i].givenMoles)
                                                 <= 1e-12 * std::fabs(result.rows[i].moles))
                basis = i;
        lines << QCoreApplication::translate("Stoichiometry", "2. No reactant given: the reaction runs as far as %1 asks.").arg(species[basis].formula);
    }
    const double basisMoles = result.rows[basis].moles;
    lines << QCoreApplication::translate("Stoichiometry", "3. Mole ratios from the coefficients:");
    for (std::size_t i = 0; i < species.size(); ++i) {
        if (i == basis)
            continue;
        lines << QCoreApplication::translate("Stoichiometry", "   %1: %2 mol %3 × %4/%5 = %6 mol %1")
                     .arg(species[i].formula, figures(basisMoles, count), species[basis].formula, species[i].coefficient,
                          species[basis].coefficient, figures(result.rows[i].moles, count));
    }
    lines << QCoreApplication::translate("Stoichiometry", "4. Back to the units shown:");
    for (std::size_t i = 0; i < species.size(); ++i) {
        const Display display = i < displays.size() ? displays[i] : Display{};
        const QString step = fromMolesStep(result.rows[i].moles, display, species[i].molarMass, count);
        if (!step.isEmpty())
            lines << QStringLiteral("   %1: %2").arg(species[i].formula, step);
        if (species[i].reactant && result.rows[i].givenMoles && result.limiting && i != *result.limiting)
            lines << QCoreApplication::translate("Stoichiometry", "   %1 left over: %2 mol − %3 mol = %4")
                         .arg(species[i].formula, figures(*result.rows[i].givenMoles, count), figures(result.rows[i].moles, count),
                              amountText(result.rows[i].leftMoles, display, species[i].molarMass, count));
    }
    lines << counted::text("Stoichiometry", QT_TRANSLATE_N_NOOP("Stoichiometry", "Results are rounded to %n significant figures."),
                           "Results are rounded to %n significant figure.", count);
    return lines.join(QLatin1Char('\n'));
}

QString describe(const Failure& failure, const std::vector<Species>& species)
{
    const QString formula = failure.row < species.size() ? species[failure.row].formula : QString();
    switch (failure.kind) {
    case Failure::Kind::NothingGiven:
        return QCoreApplication::translate("Stoichiometry", "Enter an amount for at least one species.");
    case Failure::Kind::NotANumber:
        //: %1: a formula; %2: how to type a number ("Type digits with a full stop ... such as 10.0 or 2.5E-3.")
        return QCoreApplication::translate("Stoichiometry", "The amount of %1 is not a number. %2").arg(formula, numbers::typingAdvice(u"10.0", u"2.5E-3"));
    case Failure::Kind::Negative:
        return QCoreApplication::translate("Stoichiometry", "The amount of %1 is below zero. An amount or a molarity is zero or more.").arg(formula);
    case Failure::Kind::NoMolarMass:
        return QCoreApplication::translate("Stoichiometry", "%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.").arg(formula);
    case Failure::Kind::NoMolarity:
        return QCoreApplication::translate("Stoichiometry", "Millilitres of a solution of %1 need its molarity (mol/L), above zero.").arg(formula);
    case Failure::Kind::TooLarge:
        return QCoreApplication::translate("Stoichiometry", "The amounts for %1 go beyond the largest number the calculator holds.").arg(formula);
    }
    return {};
}

QString actualYieldNotANumber()
{
    //: %1: how to type a number ("Type digits with a full stop for the decimal point, such as 25.0.")
    return QCoreApplication::translate("Stoichiometry", "The actual yield is not a number. %1").arg(numbers::typingAdvice(u"25.0"));
}

QString noPercentYield(const QString& formula)
{
    return QCoreApplication::translate("Stoichiometry", "The theoretical yield of %1 is zero, so no percent yield follows.").arg(formula);
}

QString productAmountsIgnored()
{
    return QCoreApplication::translate("Stoichiometry", "Amounts typed for products are not used while reactants have amounts: the reactants decide.");
}

QString figuresRule()
{
    //: %1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user's notation
    return QCoreApplication::translate("Stoichiometry", "Results have the significant figures of the least precise amount you give, at least %1. "
                          "STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.")
        .arg(QString::number(kMinimumFigures), numbers::localFigure(u"22.711"), numbers::localFigure(u"22.414"));
}

} // namespace stoichiometry
