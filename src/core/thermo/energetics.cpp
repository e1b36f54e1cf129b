#include "core/thermo/energetics.h"

#include "core/reactions/equation.h"
#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace thermo {
namespace {

QString translated(const char* text);
} // namespace
QString kelvin(double value);
namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("thermo", text);
}

Refusal refuse(Refusal::Kind kind, const char* text)
{
    return Refusal{kind, translated(text)};
}

// The typed state at the end of a species ("H2O(l)" -> l) and the text before it.
std::pair<QString, std::optional<State>> splitState(const QString& typed)
{
    if (typed.endsWith(u')')) {
        const qsizetype open = typed.lastIndexOf(u'(');
        if (open > 0)
            if (const auto state = stateFromSymbol(QStringView(typed).mid(open + 1, typed.size() - open - 2).toString().toStdU16String()))
                return {typed.left(open), state};
    }
    return {typed, std::nullopt};
}

// exp() of a logarithm stays within a double up to about ±709.
constexpr double kLargestLn = 709.0;

QString number(double value, int decimals)
{
    // A true minus sign, as books print it; "-0.0" is shown as 0.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    QString text = QLocale().toString(value, 'f', decimals);
    return text.replace(u'-', QChar(0x2212));
}

QString superscript(long long exponent)
{
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = exponent < 0 ? QString(QChar(0x207B)) : QString();
    for (const QChar digit : QString::number(std::llabs(exponent)))
        text += QChar(kDigits[digit.digitValue()]);
    return text;
}

// Σν·figure over one side; none when a species lacks it.
template <typename Figure>
std::optional<double> sideSum(const std::vector<Row>& rows, bool product, Figure figure)
{
    double sum = 0;
    for (const Row& row : rows) {
        if (row.product != product)
            continue;
        const std::optional<double> value = row.entry ? figure(*row.entry) : std::nullopt;
        if (!value)
            return std::nullopt;
        sum += row.nu * *value;
    }
    return sum;
}

template <typename Figure>
std::optional<double> reactionSum(const std::vector<Row>& rows, Figure figure)
{
    const auto products = sideSum(rows, true, figure);
    const auto reactants = sideSum(rows, false, figure);
    if (!products || !reactants)
        return std::nullopt;
    return *products - *reactants;
}

QString speciesWithState(const Row& row)
{
    return row.stateKnown ? row.species + u'(' + stateSymbol(row.state) + u')' : row.species;
}

} // namespace

std::variant<double, Refusal> parseTemperature(QStringView text)
{
    text = text.trimmed();
    struct Unit {
        QStringView suffix;
        double offset;
    };
    static constexpr Unit kUnits[] = {{u"°C", 273.15}, {u"ºC", 273.15}, {u"˚C", 273.15}, {u"C", 273.15}, {u"K", 0}};
    double offset = 0;
    for (const Unit& unit : kUnits) {
        if (text.endsWith(unit.suffix)) {
            offset = unit.offset;
            text = text.chopped(unit.suffix.size()).trimmed();
            break;
        }
    }
    const auto measured = numbers::readMeasured(text);
    if (!measured)
        //: %1 examples of temperatures as typed
        return Refusal{Refusal::Kind::BadTemperature,
                       translated(QT_TRANSLATE_NOOP("thermo", "A temperature is a number with K or °C: %1.")).arg(QStringLiteral("500K, 25C, 25 °C"))};
    return measured->value + offset;
}

std::variant<Energetics, Refusal> answer(QStringView text, double temperature, const std::vector<std::optional<State>>& states)
{
    if (!std::isfinite(temperature) || temperature <= 0)
        return refuse(Refusal::Kind::BadTemperature, QT_TRANSLATE_NOOP("thermo", "The temperature must be above absolute zero."));
    if (temperature > kMaxTemperature)
        //: %1 the highest temperature taken, %2 the temperature of the data
        return Refusal{Refusal::Kind::BadTemperature,
                       translated(QT_TRANSLATE_NOOP("thermo", "The temperature must be at most %1: standard data say nothing of a reaction so far from %2."))
                           .arg(kelvin(kMaxTemperature), kelvin(kStandardTemperature))};
    const equation::Answer balanced = equation::balance(text);
    if (balanced.nuclear)
        return refuse(Refusal::Kind::Nuclear, QT_TRANSLATE_NOOP("thermo", "A nuclear equation has no enthalpy of formation data: type a chemical equation."));
    if (balanced.status == equation::Answer::Status::NotAnEquation)
        return Refusal{Refusal::Kind::NotAnEquation, equation::message(balanced)};
    if (balanced.status != equation::Answer::Status::Balanced)
        return Refusal{Refusal::Kind::CannotBalance, equation::message(balanced)};

    const Table& data = table();
    Energetics result;
    result.temperature = temperature;
    std::size_t index = 0;
    QStringList sides[2];
    for (const bool product : {false, true}) {
        const auto& species = product ? balanced.equation.products : balanced.equation.reactants;
        for (const equation::Species& one : species) {
            Row row;
            row.product = product;
            row.coefficient = balanced.coefficients.value(qsizetype(index));
            row.nu = row.coefficient.toDouble();
            auto [bare, typed] = splitState(one.text);
            row.species = bare;
            const std::optional<State> chosen = index < states.size() ? states[index] : std::nullopt;
            ++index;
            if (chosen)
                typed = chosen;
            const std::optional<State> usual = one.counts.isEmpty() ? std::nullopt : data.usualState(one.counts, one.charge);
            row.stateTyped = typed.has_value();
            row.state = typed ? *typed : usual.value_or(one.charge != 0 ? State::Aqueous : State::Solid);
            row.entry = one.counts.isEmpty() ? nullptr : data.match(bare, one.counts, one.charge, row.state);
            row.stateKnown = typed || row.entry;
            if (!row.entry)
                result.missing.append(speciesWithState(row));
            sides[product ? 1 : 0].append((row.coefficient == u"1" ? QString() : row.coefficient) + speciesWithState(row));
            result.rows.push_back(std::move(row));
        }
    }
    result.balanced = sides[0].join(u" + ") + QStringLiteral(" -> ") + sides[1].join(u" + ");

    result.deltaH = reactionSum(result.rows, [](const Entry& e) { return e.enthalpy; });
    result.deltaS = reactionSum(result.rows, [](const Entry& e) { return e.entropy; });
    result.deltaG298 = reactionSum(result.rows, [](const Entry& e) { return e.gibbs; });
    if (!result.deltaG298 && result.deltaH && result.deltaS)
        result.deltaG298 = *result.deltaH - kStandardTemperature * *result.deltaS / 1000;
    if (std::abs(temperature - kStandardTemperature) < 1e-9)
        result.deltaG = result.deltaG298;
    else if (result.deltaH && result.deltaS)
        result.deltaG = *result.deltaH - temperature * *result.deltaS / 1000;
    if (result.deltaG) {
        const double lnK = -*result.deltaG * 1000 / (kGasConstant * temperature);
        result.lnK = lnK;
        result.log10K = lnK / std::log(10.0);
        if (std::abs(lnK) < kLargestLn)
            result.k = std::exp(lnK);
    }
    if (result.deltaH && result.deltaS && *result.deltaS != 0) {
        const double t = *result.deltaH * 1000 / *result.deltaS;
        if (t > 0)
            result.signChange = t;
    }
    return result;
}

// --- Texts ------------------------------------------------------------------------

QString stateName(State state)
{
    switch (state) {
    case State::Solid: return translated(QT_TRANSLATE_NOOP("thermo", "solid"));
    case State::Liquid: return translated(QT_TRANSLATE_NOOP("thermo", "liquid"));
    case State::Gas: return translated(QT_TRANSLATE_NOOP("thermo", "gas"));
    case State::Aqueous: return translated(QT_TRANSLATE_NOOP("thermo", "aqueous"));
    }
    return {};
}

QString kilojoules(double value)
{
    //: %1 an energy per mole of reaction
    return translated(QT_TRANSLATE_NOOP("thermo", "%1 kJ/mol")).arg(number(value, 1));
}

QString joulesPerKelvin(double value)
{
    //: %1 an entropy change per mole of reaction
    return translated(QT_TRANSLATE_NOOP("thermo", "%1 J/(mol·K)")).arg(number(value, 1));
}

QString kelvin(double value)
{
    //: %1 a temperature in kelvin, %2 the same in degrees Celsius
    return translated(QT_TRANSLATE_NOOP("thermo", "%1 K (%2 °C)")).arg(number(value, 0), number(value - 273.15, 0));
}

QString equilibriumConstant(const Energetics& answer)
{
    if (!answer.log10K)
        return {};
    if (!answer.k)
        //: %1 the decimal logarithm of an equilibrium constant too large or small to write out
        return translated(QT_TRANSLATE_NOOP("thermo", "log₁₀ K = %1")).arg(number(*answer.log10K, 1));
    const double k = *answer.k;
    if (k >= 1e-3 && k < 1e3)
        return QStringLiteral("K = %1").arg(numbers::formatFigures(k, 3));
    long long exponent = static_cast<long long>(std::floor(*answer.log10K));
    double mantissa = std::pow(10.0, *answer.log10K - double(exponent));
    if (mantissa >= 9.995) { // 9.996 rounds to 10.0
        mantissa /= 10;
        ++exponent;
    }
    return QStringLiteral("K = %1 × 10%2").arg(number(mantissa, 2), superscript(exponent));
}

QStringList workingLines(const Energetics& answer)
{
    QStringList lines;
    const auto figure = [](const std::optional<double>& value, const char* unit) {
        return value ? number(*value, 2) + u' ' + QString::fromUtf8(unit) : translated(QT_TRANSLATE_NOOP("thermo", "no data"));
    };
    for (const bool product : {false, true}) {
        lines.append(product ? translated(QT_TRANSLATE_NOOP("thermo", "Products:")) : translated(QT_TRANSLATE_NOOP("thermo", "Reactants:")));
        for (const Row& row : answer.rows) {
            if (row.product != product)
                continue;
            const Entry* e = row.entry;
            //: one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or "no data"
            lines.append(translated(QT_TRANSLATE_NOOP("thermo", "  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5"))
                             .arg(row.coefficient, speciesWithState(row), figure(e ? e->enthalpy : std::nullopt, "kJ/mol"),
                                  figure(e ? e->gibbs : std::nullopt, "kJ/mol"), figure(e ? e->entropy : std::nullopt, "J/(mol·K)")));
        }
    }
    struct Total {
        const char* symbol;
        std::optional<double> (*figure)(const Entry&);
        const char* unit;
    };
    static constexpr Total kTotals[] = {
        {"ΔrH°", [](const Entry& e) { return e.enthalpy; }, "kJ/mol"},
        {"ΔrS°", [](const Entry& e) { return e.entropy; }, "J/(mol·K)"},
        {"ΔrG°", [](const Entry& e) { return e.gibbs; }, "kJ/mol"},
    };
    for (const Total& total : kTotals) {
        const auto products = sideSum(answer.rows, true, total.figure);
        const auto reactants = sideSum(answer.rows, false, total.figure);
        if (!products || !reactants)
            continue;
        //: %1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit
        lines.append(translated(QT_TRANSLATE_NOOP("thermo", "%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5"))
                         .arg(QString::fromUtf8(total.symbol), number(*products, 2), number(*reactants, 2),
                              number(*products - *reactants, 2), QString::fromUtf8(total.unit)));
    }
    return lines;
}

QStringList summaryLines(const Energetics& answer)
{
    QStringList lines;
    if (!answer.missing.isEmpty())
        //: %1 the species the data table lacks, joined by commas
        lines.append(translated(QT_TRANSLATE_NOOP("thermo", "The table holds no standard data for %1: no total that needs them is given."))
                         .arg(answer.missing.join(QStringLiteral(", "))));
    for (const Row& row : answer.rows) {
        if (row.entry && (!row.entry->gibbs || !row.entry->entropy))
            //: %1 a species with its state
            lines.append(translated(QT_TRANSLATE_NOOP("thermo", "The table gives only some figures for %1.")).arg(speciesWithState(row)));
    }
    if (answer.deltaH) {
        const double h = *answer.deltaH;
        lines.append(QStringLiteral("ΔrH° = %1: %2").arg(kilojoules(h),
            h < 0 ? translated(QT_TRANSLATE_NOOP("thermo", "exothermic, heat is given out to the surroundings."))
            : h > 0 ? translated(QT_TRANSLATE_NOOP("thermo", "endothermic, heat is taken in from the surroundings."))
                    : translated(QT_TRANSLATE_NOOP("thermo", "neither exothermic nor endothermic."))));
    }
    if (answer.deltaS)
        lines.append(QStringLiteral("ΔrS° = %1").arg(joulesPerKelvin(*answer.deltaS)));
    if (answer.deltaG298)
        //: %1 ΔrG° with its unit
        //: %2 the standard temperature, 298.15 K
        lines.append(translated(QT_TRANSLATE_NOOP("thermo", "ΔrG° = %1 at %2")).arg(kilojoules(*answer.deltaG298), QLocale().toString(kStandardTemperature, 'f', 2) + QStringLiteral(" K")));
    const bool standard = std::abs(answer.temperature - kStandardTemperature) < 1e-9;
    if (!standard && answer.deltaG)
        //: %1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)
        lines.append(translated(QT_TRANSLATE_NOOP("thermo", "At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3)."))
                         .arg(kelvin(answer.temperature), kilojoules(*answer.deltaG), QLocale().toString(298) + QStringLiteral(" K")));
    if (answer.deltaG) {
        //: %1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature
        lines.append(translated(QT_TRANSLATE_NOOP("thermo", "%1 at %2, from K = exp(−ΔrG/RT)")).arg(equilibriumConstant(answer), kelvin(answer.temperature)));
        const double g = *answer.deltaG;
        lines.append((g < 0 ? translated(QT_TRANSLATE_NOOP("thermo", "Feasible at %1: ΔrG is negative."))
                      : g > 0 ? translated(QT_TRANSLATE_NOOP("thermo", "Not feasible at %1: ΔrG is positive."))
                              : translated(QT_TRANSLATE_NOOP("thermo", "At equilibrium at %1: ΔrG is zero.")))
                         .arg(kelvin(answer.temperature)));
    }
    if (answer.deltaH && answer.deltaS) {
        const double h = *answer.deltaH, s = *answer.deltaS;
        if (answer.signChange)
            lines.append((s > 0 ? translated(QT_TRANSLATE_NOOP("thermo", "ΔrG changes sign at %1: the reaction is feasible above this temperature."))
                                : translated(QT_TRANSLATE_NOOP("thermo", "ΔrG changes sign at %1: the reaction is feasible below this temperature.")))
                             .arg(kelvin(*answer.signChange)));
        else if (h < 0 && s >= 0)
            lines.append(translated(QT_TRANSLATE_NOOP("thermo", "ΔrH° is negative and ΔrS° is not: feasible at every temperature.")));
        else if (h > 0 && s <= 0)
            lines.append(translated(QT_TRANSLATE_NOOP("thermo", "ΔrH° is positive and ΔrS° is not: feasible at no temperature.")));
    }
    return lines;
}

} // namespace thermo
