#include "core/measures/relations.h"

#include "core/text/numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace relations {
namespace {

const Unit kKilopascal{"kPa"};
const Unit kAtmosphere{"atm", 101.325};
const Unit kMillimetreMercury{"mmHg", 101.325 / 760.0};
const Unit kLitre{"L"};
const Unit kMillilitre{"mL", 1e-3};
const Unit kCubicMetre{"m³", 1e3};
const Unit kMole{"mol"};
const Unit kKelvin{"K"};
const Unit kCelsius{"°C", 1, -kAbsoluteZeroCelsius};
const Unit kGram{"g"};
const Unit kMolar{"mol/L"};
const Unit kMillimolar{"mmol/L", 1e-3};

// Each relation as a product of quantities on each side, with a constant:
// left constant × left quantities = right constant × right quantities.
struct Shape {
    std::vector<int> left;
    std::vector<int> right;
    bool molarMassOnRight = false; // the right constant is the molar mass
    double rightConstant = 1;
};

Shape shapeOf(Relation relation)
{
    switch (relation) {
    case Relation::IdealGas:
        return {{0, 1}, {2, 3}, false, kGasConstant}; // P·V = R·n·T
    case Relation::Molarity:
        return {{0}, {1, 2}, true, 1}; // m = M·V·c
    case Relation::Dilution:
        return {{0, 1}, {2, 3}, false, 1}; // C1·V1 = C2·V2
    }
    return {};
}

} // namespace

const std::vector<Quantity>& quantities(Relation relation)
{
    static const std::vector<Quantity> gas = {
        {"P", QT_TRANSLATE_NOOP("Relations", "pressure"), {kKilopascal, kAtmosphere, kMillimetreMercury}},
        {"V", QT_TRANSLATE_NOOP("Relations", "volume"), {kLitre, kMillilitre, kCubicMetre}},
        {"n", QT_TRANSLATE_NOOP("Relations", "amount of gas"), {kMole}},
        {"T", QT_TRANSLATE_NOOP("Relations", "temperature"), {kKelvin, kCelsius}, true},
    };
    static const std::vector<Quantity> molarity = {
        {"m", QT_TRANSLATE_NOOP("Relations", "mass of solute"), {kGram}},
        {"V", QT_TRANSLATE_NOOP("Relations", "volume of solution"), {kMillilitre, kLitre}},
        {"c", QT_TRANSLATE_NOOP("Relations", "molarity"), {kMolar, kMillimolar}},
    };
    static const std::vector<Quantity> dilution = {
        {"C1", QT_TRANSLATE_NOOP("Relations", "concentration before dilution"), {kMolar, kMillimolar}},
        {"V1", QT_TRANSLATE_NOOP("Relations", "volume before dilution"), {kMillilitre, kLitre}},
        {"C2", QT_TRANSLATE_NOOP("Relations", "concentration after dilution"), {kMolar, kMillimolar}},
        {"V2", QT_TRANSLATE_NOOP("Relations", "volume after dilution"), {kMillilitre, kLitre}},
    };
    switch (relation) {
    case Relation::IdealGas:
        return gas;
    case Relation::Molarity:
        return molarity;
    case Relation::Dilution:
        break;
    }
    return dilution;
}

Outcome solve(Relation relation, std::span<const Entry> entries, double molarMass)
{
    const std::vector<Quantity>& qs = quantities(relation);
    std::vector<double> base(qs.size(), 0.0);
    int unknown = -1;
    for (int i = 0; i < int(qs.size()); ++i) {
        const Entry entry = i < int(entries.size()) ? entries[i] : Entry{};
        if (!entry.value) {
            if (unknown >= 0)
                return Failure{Failure::Kind::NotOneUnknown};
            unknown = i;
            continue;
        }
        const Unit& unit = qs[i].units.at(std::size_t(entry.unit));
        if (!std::isfinite(*entry.value))
            return Failure{Failure::Kind::TooLarge, i};
        base[i] = *entry.value * unit.scale + unit.offset;
        if (qs[i].temperature && base[i] < 0)
            return Failure{Failure::Kind::BelowAbsoluteZero, i};
        if (!qs[i].temperature && *entry.value < 0)
            return Failure{Failure::Kind::Negative, i};
    }
    if (unknown < 0)
        return Failure{Failure::Kind::NotOneUnknown};

    const Shape shape = shapeOf(relation);
    double rightConstant = shape.rightConstant;
    if (shape.molarMassOnRight) {
        if (!(molarMass > 0) || !std::isfinite(molarMass))
            return Failure{Failure::Kind::NoMolarMass};
        rightConstant = molarMass;
    }
    const bool onLeft = std::find(shape.left.begin(), shape.left.end(), unknown) != shape.left.end();
    const std::vector<int>& own = onLeft ? shape.left : shape.right;
    const std::vector<int>& other = onLeft ? shape.right : shape.left;
    // unknown = (other side's product) ÷ (own side's constant × the rest of its quantities)
    double numerator = onLeft ? rightConstant : 1.0;
    for (int i : other)
        numerator *= base[i];
    double denominator = onLeft ? 1.0 : rightConstant;
    for (int i : own) {
        if (i == unknown)
            continue;
        if (base[i] == 0)
            return Failure{Failure::Kind::DivisionByZero, i};
        denominator *= base[i];
    }
    const double value = numerator / denominator;
    const Unit& unit = qs[unknown].units.at(std::size_t(entries.size() > std::size_t(unknown) ? entries[unknown].unit : 0));
    const double shown = (value - unit.offset) / unit.scale;
    if (!std::isfinite(value) || !std::isfinite(shown))
        return Failure{Failure::Kind::TooLarge, unknown};
    return Solved{unknown, shown};
}

QString describe(Relation relation, const Failure& failure)
{
    const std::vector<Quantity>& qs = quantities(relation);
    const QString name = failure.quantity >= 0 && failure.quantity < int(qs.size())
                             ? QStringLiteral("%1 (%2)").arg(QString::fromUtf8(qs[failure.quantity].symbol),
                                                             QCoreApplication::translate("Relations", qs[failure.quantity].name))
                             : QString();
    switch (failure.kind) {
    case Failure::Kind::NotOneUnknown:
        return QCoreApplication::translate("Relations", "Fill in every box but one; the empty box is worked out.");
    case Failure::Kind::Negative:
        return QCoreApplication::translate("Relations", "The %1 is below zero. It must be zero or more.").arg(name);
    case Failure::Kind::BelowAbsoluteZero:
        //: %1: the quantity's symbol and name, "T (temperature)"; %2: -273.15 in the user's notation
        return QCoreApplication::translate("Relations", "The %1 is below absolute zero (0 K, %2 °C).").arg(name, numbers::localFigure(u"-273.15"));
    case Failure::Kind::DivisionByZero:
        return QCoreApplication::translate("Relations", "Division by zero: the %1 is 0, so the empty box has no value.").arg(name);
    case Failure::Kind::NoMolarMass:
        return QCoreApplication::translate("Relations", "Type the formula of the solute, so that its molar mass is known.");
    case Failure::Kind::TooLarge:
        return QCoreApplication::translate("Relations", "The %1 goes beyond the largest number the calculator holds.").arg(name.isEmpty() ? QCoreApplication::translate("Relations", "result") : name);
    }
    return {};
}

QString notANumber(Relation relation, int quantity)
{
    const Quantity& q = quantities(relation).at(std::size_t(quantity));
    //: %1: the quantity's symbol; %2: its name; %3: how to type a number ("Type digits with a full stop ... such as 101.3 or 2.5E-3.")
    return QCoreApplication::translate("Relations", "The %1 (%2) is not a number. %3")
        .arg(QString::fromUtf8(q.symbol), QCoreApplication::translate("Relations", q.name), numbers::typingAdvice(u"101.3", u"2.5E-3"));
}

QString figuresRule()
{
    return QCoreApplication::translate("Relations", "The answer has the significant figures of the least precise value you give, at least 3.");
}

} // namespace relations
