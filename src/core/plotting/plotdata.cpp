#include "core/plotting/plotdata.h"

#include "core/elements/elementnames.h"
#include "core/elements/elementproperties.h"
#include "core/text/language.h"
#include "core/text/numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace plotting {
namespace {

using elements::Property;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString translated(const char* text)
{
    return QCoreApplication::translate("plotting", text);
}

struct QuantityRow {
    Quantity quantity;
    QuantityInfo info;
    std::optional<Property> property; // the column of data/elementproperties.tsv
};

const QuantityRow kRows[] = {
    {Quantity::AtomicNumber, {"z", QT_TRANSLATE_NOOP("plotting", "Atomic number"), QT_TRANSLATE_NOOP("plotting", "atomic number"), ""}, {}},
    {Quantity::AtomicMass,
     {"mass", QT_TRANSLATE_NOOP("plotting", "Atomic mass"), QT_TRANSLATE_NOOP("plotting", "atomic mass"),
      "IUPAC/CIAAW standard atomic weights; mass number of the longest-lived isotope (NUBASE2020) where none"},
     {}},
    {Quantity::Electronegativity,
     {"electronegativity", QT_TRANSLATE_NOOP("plotting", "Electronegativity (Pauling)"),
      QT_TRANSLATE_NOOP("plotting", "electronegativity"), "Blue Obelisk Data Repository (Pauling scale)"},
     Property::Electronegativity},
    {Quantity::CovalentRadius,
     {"covalent-radius", QT_TRANSLATE_NOOP("plotting", "Covalent radius"), QT_TRANSLATE_NOOP("plotting", "covalent radius"),
      "Cordero et al., Dalton Trans. 2008, 2832"},
     Property::CovalentRadius},
    {Quantity::IonisationEnergy,
     {"ionisation-energy", QT_TRANSLATE_NOOP("plotting", "First ionisation energy"),
      QT_TRANSLATE_NOOP("plotting", "first ionisation energy"), "NIST Atomic Spectra Database"},
     Property::IonisationEnergy},
    {Quantity::Density,
     {"density", QT_TRANSLATE_NOOP("plotting", "Density"), QT_TRANSLATE_NOOP("plotting", "density"),
      "PubChem Periodic Table (CRC Handbook)"},
     Property::Density},
    {Quantity::MeltingPoint,
     {"melting-point", QT_TRANSLATE_NOOP("plotting", "Melting point"), QT_TRANSLATE_NOOP("plotting", "melting point"),
      "element records of the periodic table"},
     Property::MeltingPoint},
    {Quantity::BoilingPoint,
     {"boiling-point", QT_TRANSLATE_NOOP("plotting", "Boiling point"), QT_TRANSLATE_NOOP("plotting", "boiling point"),
      "element records of the periodic table"},
     Property::BoilingPoint},
    {Quantity::Discovery,
     {"discovery", QT_TRANSLATE_NOOP("plotting", "Year of discovery"), QT_TRANSLATE_NOOP("plotting", "year of discovery"),
      "Blue Obelisk Data Repository"},
     Property::Discovery},
};
static_assert(std::size(kRows) == kQuantities.size());

const QuantityRow& rowOf(Quantity quantity)
{
    return kRows[std::size_t(quantity)];
}

bool isTemperature(Quantity quantity)
{
    return quantity == Quantity::MeltingPoint || quantity == Quantity::BoilingPoint;
}

// The periodic table's own texts mark a temperature that is only estimated:
// "(circa) 300 K", "? 610 K".
bool temperatureIsEstimate(Quantity quantity, int atomicNumber)
{
    const elements::ElementRecord* record = elements::findByNumber(atomicNumber);
    if (!record)
        return false;
    const std::string_view text = quantity == Quantity::MeltingPoint ? record->meltingText : record->boilingText;
    return text.find("circa") != std::string_view::npos || text.find('?') != std::string_view::npos;
}

std::optional<double> atomicMass(int atomicNumber)
{
    const elements::AtomicMass* mass = elements::atomicMassOf(atomicNumber);
    if (!mass)
        return std::nullopt;
    double value = 0;
    const std::string_view figure = mass->figure;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), value);
    if (error != std::errc() || end != figure.data() + figure.size())
        return std::nullopt;
    return value;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n'))
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Twelve significant digits: every figure of the tables, and a Celsius
// figure without the binary noise of its subtraction ("-38.83").
QString exactNumber(double value)
{
    return QString::number(value, 'g', 12);
}

const std::array<Family, 12> kFamilies = {{
    {elements::ColourClass::AlkaliMetals, QT_TRANSLATE_NOOP("plotting", "Alkali Metals")},
    {elements::ColourClass::AlkalineEarthMetals, QT_TRANSLATE_NOOP("plotting", "Alkaline earth metals")},
    {elements::ColourClass::TransitionMetal, QT_TRANSLATE_NOOP("plotting", "Transition metal")},
    {elements::ColourClass::PoorMetals, QT_TRANSLATE_NOOP("plotting", "Poor metals")},
    {elements::ColourClass::Metalloids, QT_TRANSLATE_NOOP("plotting", "Metalloids")},
    {elements::ColourClass::OtherNonMetals, QT_TRANSLATE_NOOP("plotting", "Other non-metals")},
    {elements::ColourClass::NonMetals, QT_TRANSLATE_NOOP("plotting", "Non-metals")},
    {elements::ColourClass::Halogens, QT_TRANSLATE_NOOP("plotting", "Halogens")},
    {elements::ColourClass::NobleGases, QT_TRANSLATE_NOOP("plotting", "Noble gases")},
    {elements::ColourClass::Lanthanides, QT_TRANSLATE_NOOP("plotting", "Lanthanides")},
    {elements::ColourClass::Actinides, QT_TRANSLATE_NOOP("plotting", "Actinides")},
    {elements::ColourClass::Unclassified, QT_TRANSLATE_NOOP("plotting", "Unclassified")},
}};

} // namespace

QuantityInfo quantityInfo(Quantity quantity)
{
    return rowOf(quantity).info;
}

std::optional<Quantity> quantityFromKey(std::string_view key)
{
    for (const QuantityRow& row : kRows) {
        if (row.info.key == key)
            return row.quantity;
    }
    return std::nullopt;
}

QString quantityTitle(Quantity quantity)
{
    return translated(rowOf(quantity).info.title);
}

QString quantityName(Quantity quantity)
{
    return translated(rowOf(quantity).info.name);
}

QString unitOf(Quantity quantity, TemperatureUnit unit)
{
    if (isTemperature(quantity) && unit == TemperatureUnit::Celsius)
        return QStringLiteral("°C");
    if (quantity == Quantity::AtomicMass)
        return QStringLiteral("u");
    const std::optional<Property> property = rowOf(quantity).property;
    return property ? fromUtf8(elements::propertyInfo(*property).unit) : QString();
}

QString axisTitle(Quantity quantity, TemperatureUnit unit)
{
    const QString title = quantityTitle(quantity);
    if (quantity == Quantity::Density) {
        //: The unit of the density axis; the gases' densities are those at standard temperature and pressure. %1: the axis's quantity; %2: 101.325 in the user's notation
        return translated(QT_TRANSLATE_NOOP("plotting", "%1 (g/cm³; gases at 0 °C and %2 kPa)")).arg(title, numbers::localFigure(u"101.325"));
    }
    const QString symbol = unitOf(quantity, unit);
    return symbol.isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, symbol);
}

std::optional<Value> valueOf(Quantity quantity, int atomicNumber, TemperatureUnit unit)
{
    if (atomicNumber < 1 || atomicNumber > 118)
        return std::nullopt;
    if (quantity == Quantity::AtomicNumber)
        return Value{double(atomicNumber), false};
    if (quantity == Quantity::AtomicMass) {
        const std::optional<double> mass = atomicMass(atomicNumber);
        return mass ? std::optional<Value>(Value{*mass, false}) : std::nullopt;
    }
    const std::optional<double> figure = elements::propertyValue(*rowOf(quantity).property, atomicNumber);
    if (!figure)
        return std::nullopt;
    Value value{*figure, false};
    if (isTemperature(quantity)) {
        value.estimate = temperatureIsEstimate(quantity, atomicNumber);
        if (unit == TemperatureUnit::Celsius)
            value.figure -= elements::kCelsiusZero;
    }
    return value;
}

int periodOf(int atomicNumber)
{
    const std::optional<elements::GridCell> cell = elements::gridCell(atomicNumber);
    return cell ? cell->period : 0;
}

int groupOf(int atomicNumber)
{
    const std::optional<elements::GridCell> cell = elements::gridCell(atomicNumber);
    return cell && cell->row == elements::GridCell::Row::Main ? cell->group : 0;
}

Block blockOf(int atomicNumber)
{
    const std::optional<elements::GridCell> cell = elements::gridCell(atomicNumber);
    if (!cell || cell->row != elements::GridCell::Row::Main)
        return Block::F;
    if (cell->group <= 2 || atomicNumber == 2)
        return Block::S;
    return cell->group <= 12 ? Block::D : Block::P;
}

bool selects(const Filter& filter, int atomicNumber)
{
    if (atomicNumber < std::max(1, filter.from) || atomicNumber > std::min(118, filter.to))
        return false;
    switch (filter.kind) {
    case Filter::Kind::All: return true;
    case Filter::Kind::Block: return blockOf(atomicNumber) == filter.block;
    case Filter::Kind::Period: return periodOf(atomicNumber) == filter.number;
    case Filter::Kind::Group: return groupOf(atomicNumber) == filter.number;
    case Filter::Kind::Family: {
        const elements::ElementRecord* record = elements::findByNumber(atomicNumber);
        return record && record->colourClass == filter.family;
    }
    case Filter::Kind::Ticked:
        return std::find(filter.ticked.begin(), filter.ticked.end(), atomicNumber) != filter.ticked.end();
    }
    return false;
}

const std::array<Family, 12>& families()
{
    return kFamilies;
}

PlotData prepare(const PlotRequest& request)
{
    PlotData data;
    data.request = request;
    for (int z = 1; z <= 118; ++z) {
        if (!selects(request.filter, z))
            continue;
        const std::optional<Value> x = valueOf(request.x, z, request.unit);
        const std::optional<Value> y = valueOf(request.y, z, request.unit);
        if (x && y)
            data.points.push_back({z, *x, *y});
        else
            data.missing.push_back(z); // never drawn as zero
    }
    std::stable_sort(data.points.begin(), data.points.end(),
                     [](const Point& a, const Point& b) { return a.x.figure < b.x.figure; });
    return data;
}

QString missingText(const PlotData& data)
{
    if (data.missing.empty())
        return {};
    QStringList symbols;
    for (const int z : data.missing)
        symbols << elementSymbol(z);
    //: Followed by the symbols of the elements the plot leaves out, for want of a figure.
    return translated(QT_TRANSLATE_NOOP("plotting", "No value: %1")).arg(symbols.join(QStringLiteral(", ")));
}

bool joinsPoints(const PlotRequest& request)
{
    return request.x == Quantity::AtomicNumber;
}

Axis niceAxis(double low, double high, bool fromZero, int targetTicks)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        low = 0, high = 1;
    if (low > high)
        std::swap(low, high);
    if (fromZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    if (high - low < 1e-12) {
        // One value: a span around it, so it lies inside the axis.
        const double half = std::max(std::abs(low) * 0.1, 0.5);
        low -= half;
        high += half;
        if (fromZero && low < 0 && high - half * 2 >= 0)
            low = 0;
    }
    const double raw = (high - low) / std::max(1, targetTicks - 1);
    int exponent = int(std::floor(std::log10(raw)));
    double factor = 10;
    for (const double nice : {1.0, 2.0, 2.5, 5.0}) {
        if (nice * std::pow(10.0, exponent) >= raw * (1 - 1e-9)) {
            factor = nice;
            break;
        }
    }
    // A tick is k × factor × 10^exponent; dividing by an exact power of ten
    // rounds correctly, so the third tenth is 0.3, not 0.30000000000000004.
    const auto tickAt = [&](long long k) {
        const double multiple = double(k) * factor;
        return exponent >= 0 ? multiple * std::pow(10.0, exponent) : multiple / std::pow(10.0, -exponent);
    };
    Axis axis;
    axis.step = tickAt(1);
    const long long first = std::llround(std::floor(low / axis.step + 1e-9));
    const long long last = std::llround(std::ceil(high / axis.step - 1e-9));
    for (long long k = first; k <= last; ++k)
        axis.ticks.push_back(k == 0 ? 0.0 : tickAt(k));
    axis.minimum = axis.ticks.front();
    axis.maximum = axis.ticks.back();
    return axis;
}

Axis axisFor(const PlotData& data, bool yAxis, bool fromZero)
{
    if (data.points.empty())
        return niceAxis(0, 1, fromZero);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const Point& point : data.points) {
        const double figure = yAxis ? point.y.figure : point.x.figure;
        low = std::min(low, figure);
        high = std::max(high, figure);
    }
    return niceAxis(low, high, fromZero);
}

QString tickLabel(double value, const Axis& axis, const QLocale& locale, Quantity quantity)
{
    int decimals = 0;
    // 2.5 times a power of ten needs one decimal more than the power itself.
    for (double step = axis.step; decimals < 12 && std::abs(step - std::round(step)) > step * 1e-9; step *= 10)
        ++decimals;
    QLocale written = locale;
    if (quantity == Quantity::Discovery || quantity == Quantity::AtomicNumber)
        written.setNumberOptions(written.numberOptions() | QLocale::OmitGroupSeparator);
    return written.toString(value, 'f', decimals);
}

QString valueText(Quantity quantity, const Value& value, TemperatureUnit unit)
{
    QString text = numbers::formatPlain(value.figure);
    const QString symbol = unitOf(quantity, unit);
    if (!symbol.isEmpty())
        text += u' ' + symbol;
    if (value.estimate)
        text += u' ' + translated(QT_TRANSLATE_NOOP("plotting", "(estimate)"));
    return text;
}

QString pointDescription(const PlotData& data, const Point& point)
{
    const PlotRequest& request = data.request;
    const auto named = [&](Quantity quantity, const Value& value) {
        QString text = quantityName(quantity) + u' ' + valueText(quantity, value, request.unit);
        // The table gives a gas's density in g/L at STP; the plot shows it in g/cm³ like the others.
        if (quantity == Quantity::Density
            && elements::propertyValueText(Property::Density, point.atomicNumber).find("g/L") != std::string::npos)
            //: %1: 101.325 in the user's notation
            text += u' ' + translated(QT_TRANSLATE_NOOP("plotting", "(gas at 0 °C and %1 kPa)")).arg(numbers::localFigure(u"101.325"));
        return text;
    };
    QStringList parts{elementName(point.atomicNumber)};
    if (request.x != Quantity::AtomicNumber)
        parts << named(request.x, point.x);
    parts << named(request.y, point.y);
    return parts.join(QStringLiteral(", "));
}

QString csvText(const PlotData& data)
{
    const PlotRequest& request = data.request;
    QString csv = QStringLiteral("symbol,element,z,x_quantity,x_value,x_unit,y_quantity,y_value,y_unit,estimate,source\n");
    QStringList sources;
    for (const Quantity quantity : {request.x, request.y}) {
        const QString source = QString::fromUtf8(quantityInfo(quantity).source);
        if (!source.isEmpty() && !sources.contains(source))
            sources << source;
    }
    const QString source = sources.join(QStringLiteral("; "));
    for (const Point& point : data.points) {
        QStringList estimated;
        if (point.x.estimate)
            estimated << QStringLiteral("x");
        if (point.y.estimate)
            estimated << QStringLiteral("y");
        const QStringList fields{
            elementSymbol(point.atomicNumber),
            elements::nameIn(point.atomicNumber, QStringLiteral("en")),
            QString::number(point.atomicNumber),
            fromUtf8(quantityInfo(request.x).key),
            exactNumber(point.x.figure),
            unitOf(request.x, request.unit),
            fromUtf8(quantityInfo(request.y).key),
            exactNumber(point.y.figure),
            unitOf(request.y, request.unit),
            estimated.join(u' '),
            source,
        };
        QStringList quoted;
        for (const QString& field : fields)
            quoted << csvField(field);
        csv += quoted.join(u',') + u'\n';
    }
    return csv;
}

QString elementName(int atomicNumber)
{
    return elements::nameIn(atomicNumber, language::current());
}

QString elementSymbol(int atomicNumber)
{
    const elements::ElementRecord* record = elements::findByNumber(atomicNumber);
    return record ? fromUtf8(record->symbol) : QString();
}

} // namespace plotting
