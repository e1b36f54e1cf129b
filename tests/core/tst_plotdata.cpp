#include "core/elements/elements.h"
#include "core/plotting/plotdata.h"
#include "support/testmain.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

using plotting::Filter;
using plotting::Quantity;
using plotting::TemperatureUnit;

int numberOf(const char* symbol)
{
    const elements::ElementRecord* record = elements::findBySymbol(symbol);
    return record ? record->atomicNumber : 0;
}

QList<int> numbersOf(const QStringList& symbols)
{
    QList<int> numbers;
    for (const QString& symbol : symbols)
        numbers << numberOf(symbol.toLatin1().constData());
    return numbers;
}

QList<int> plotted(const plotting::PlotData& data)
{
    QList<int> numbers;
    for (const plotting::Point& point : data.points)
        numbers << point.atomicNumber;
    return numbers;
}

QList<int> selected(const Filter& filter)
{
    QList<int> numbers;
    for (int z = 1; z <= 118; ++z) {
        if (plotting::selects(filter, z))
            numbers << z;
    }
    return numbers;
}

QList<double> listOf(const std::vector<double>& values)
{
    return QList<double>(values.begin(), values.end());
}

} // namespace

// The data behind the plot: axes at round numbers, the filters of the window,
// unknown figures left out and named, temperatures in kelvin or Celsius.
class TestPlotData : public QObject {
    Q_OBJECT

private slots:
    void niceAxes_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("fromZero");
        QTest::addColumn<QList<double>>("ticks");
        // Electronegativities: the axis starts where the data start.
        QTest::newRow("0.7-4.0") << 0.7 << 4.0 << false << QList<double>{0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4};
        QTest::newRow("0.7-4.0 from zero") << 0.7 << 4.0 << true << QList<double>{0, 1, 2, 3, 4};
        // First ionisation energies, caesium's 375.7 kJ/mol aside: 13.6 is hydrogen in eV.
        QTest::newRow("13.6-2372") << 13.6 << 2372.0 << false << QList<double>{0, 500, 1000, 1500, 2000, 2500};
        // Melting points in Celsius, helium's 0.95 K to carbon's 4300 K.
        QTest::newRow("-272-3823") << -272.0 << 3823.0 << false << QList<double>{-1000, 0, 1000, 2000, 3000, 4000};
        // Steps of 2.5 times a power of ten.
        QTest::newRow("0-17") << 0.0 << 17.0 << false << QList<double>{0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5};
        // Tenths that a sum of 0.1s would miss: 0.30000000000000004.
        QTest::newRow("0.1-0.5") << 0.1 << 0.5 << false << QList<double>{0.1, 0.2, 0.3, 0.4, 0.5};
        QTest::newRow("negative only") << -38.83 << -7.2 << false << QList<double>{-40, -35, -30, -25, -20, -15, -10, -5};
        QTest::newRow("years") << 1669.0 << 2010.0 << false << QList<double>{1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000, 2050};
        // A single value lies inside its axis, not on a zero-width one.
        QTest::newRow("one value") << 3.98 << 3.98 << false << QList<double>{3.4, 3.6, 3.8, 4, 4.2, 4.4, 4.6};
        QTest::newRow("reversed") << 4.0 << 0.7 << false << QList<double>{0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4};
    }

    void niceAxes()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, fromZero);
        QFETCH(QList<double>, ticks);
        const plotting::Axis axis = plotting::niceAxis(low, high, fromZero);
        QCOMPARE(listOf(axis.ticks), ticks);
        QCOMPARE(axis.minimum, ticks.first());
        QCOMPARE(axis.maximum, ticks.last());
        QVERIFY(axis.minimum <= std::min(low, high) && axis.maximum >= std::max(low, high));
        // Exact multiples, so labels never read 0.30000000000000004.
        for (const double tick : axis.ticks)
            QCOMPARE(QString::number(tick, 'g', 15), QString::number(tick, 'g', 6));
    }

    void tickLabels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("halves, English") << "en_GB" << 0.7 << 4.0 << int(Quantity::Electronegativity)
                                         << QStringList{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"};
        QTest::newRow("halves, German") << "de_DE" << 0.7 << 4.0 << int(Quantity::Electronegativity)
                                        << QStringList{"0,5", "1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "4,0"};
        QTest::newRow("thousands, English") << "en_GB" << 13.6 << 2372.0 << int(Quantity::IonisationEnergy)
                                            << QStringList{"0", "500", "1,000", "1,500", "2,000", "2,500"};
        QTest::newRow("2.5 steps") << "en_GB" << 0.0 << 17.0 << int(Quantity::CovalentRadius)
                                   << QStringList{"0.0", "2.5", "5.0", "7.5", "10.0", "12.5", "15.0", "17.5"};
        QTest::newRow("negative, French") << "fr_FR" << -272.0 << 3823.0 << int(Quantity::MeltingPoint)
                                          << QStringList{"-1\u202f000", "0", "1\u202f000", "2\u202f000", "3\u202f000", "4\u202f000"};
        // A year is never written "1,900".
        QTest::newRow("years") << "en_GB" << 1850.0 << 2010.0 << int(Quantity::Discovery)
                               << QStringList{"1850", "1875", "1900", "1925", "1950", "1975", "2000", "2025"};
    }

    void tickLabels()
    {
        QFETCH(QString, locale);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, quantity);
        QFETCH(QStringList, labels);
        const plotting::Axis axis = plotting::niceAxis(low, high);
        QStringList written;
        for (const double tick : axis.ticks)
            written << plotting::tickLabel(tick, axis, QLocale(locale), Quantity(quantity));
        // The French minus sign and group separator are the locale's own; compare without caring which minus.
        for (QString& label : written)
            label.replace(QLocale(locale).negativeSign(), QStringLiteral("-"));
        QCOMPARE(written, labels);
    }

    void filters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        using K = Filter::Kind;
        QTest::newRow("period 2") << int(K::Period) << 2 << 1 << 118
                                  << QStringList{"Li", "Be", "B", "C", "N", "O", "F", "Ne"};
        QTest::newRow("group 17") << int(K::Group) << 17 << 1 << 118 << QStringList{"F", "Cl", "Br", "I", "At", "Ts"};
        QTest::newRow("group 18") << int(K::Group) << 18 << 1 << 118 << QStringList{"He", "Ne", "Ar", "Kr", "Xe", "Rn", "Og"};
        // The lanthanides and actinides stand apart from group 3.
        QTest::newRow("group 3") << int(K::Group) << 3 << 1 << 118 << QStringList{"Sc", "Y"};
        QTest::newRow("s-block to calcium") << int(K::Block) << int(plotting::Block::S) << 1 << 20
                                            << QStringList{"H", "He", "Li", "Be", "Na", "Mg", "K", "Ca"};
        QTest::newRow("p-block, period 2 range") << int(K::Block) << int(plotting::Block::P) << 3 << 10
                                                 << QStringList{"B", "C", "N", "O", "F", "Ne"};
        QTest::newRow("d-block, period 4 range") << int(K::Block) << int(plotting::Block::D) << 19 << 36
                                                 << QStringList{"Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn"};
        QTest::newRow("all in a range") << int(K::All) << 0 << 7 << 9 << QStringList{"N", "O", "F"};
        QTest::newRow("range beyond the table") << int(K::All) << 0 << 116 << 200 << QStringList{"Lv", "Ts", "Og"};
        QTest::newRow("empty range") << int(K::All) << 0 << 9 << 8 << QStringList{};
    }

    void filters()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        Filter filter;
        filter.kind = Filter::Kind(kind);
        filter.number = number;
        filter.block = plotting::Block(number);
        filter.from = from;
        filter.to = to;
        QCOMPARE(selected(filter), numbersOf(expected));
    }

    void fBlockIsTheSeparateRows()
    {
        Filter filter;
        filter.kind = Filter::Kind::Block;
        filter.block = plotting::Block::F;
        QList<int> expected;
        for (int z = 57; z <= 71; ++z)
            expected << z;
        for (int z = 89; z <= 103; ++z)
            expected << z;
        QCOMPARE(selected(filter), expected);
        // Every element is in exactly one block.
        for (int z = 1; z <= 118; ++z) {
            int blocks = 0;
            for (const auto block : {plotting::Block::S, plotting::Block::P, plotting::Block::D, plotting::Block::F}) {
                filter.block = block;
                blocks += plotting::selects(filter, z) ? 1 : 0;
            }
            QCOMPARE(blocks, 1);
        }
    }

    void familiesAndTicks()
    {
        Filter filter;
        filter.kind = Filter::Kind::Family;
        filter.family = elements::ColourClass::Halogens;
        QCOMPARE(selected(filter), numbersOf({"F", "Cl", "Br", "I", "At"}));
        filter.family = elements::ColourClass::AlkaliMetals;
        QCOMPARE(selected(filter), numbersOf({"Li", "Na", "K", "Rb", "Cs", "Fr"}));
        // The legend's families cover every element.
        for (int z = 1; z <= 118; ++z) {
            const auto& families = plotting::families();
            const bool inOne = std::any_of(families.begin(), families.end(), [&](const plotting::Family& family) {
                Filter f;
                f.kind = Filter::Kind::Family;
                f.family = family.colourClass;
                return plotting::selects(f, z);
            });
            QVERIFY2(inOne, qPrintable(QString::number(z)));
        }

        filter.kind = Filter::Kind::Ticked;
        filter.ticked = {26, 8, 79};
        QCOMPARE(selected(filter), (QList<int>{8, 26, 79}));
        filter.from = 10; // the range applies to ticked elements too
        QCOMPARE(selected(filter), (QList<int>{26, 79}));
        filter.ticked.clear();
        QCOMPARE(selected(filter), QList<int>{});
    }

    void unknownsAreLeftOutAndListed_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("text");
        QTest::newRow("electronegativity of period 2") << int(Quantity::Electronegativity) << 3 << 10 << QStringList{"Ne"}
                                                       << "No value: Ne";
        QTest::newRow("density 84-88") << int(Quantity::Density) << 84 << 88 << QStringList{"At", "Fr"}
                                       << "No value: At, Fr";
        // Helium has no solid at standard pressure: no melting point, not zero.
        QTest::newRow("melting point 1-3") << int(Quantity::MeltingPoint) << 1 << 3 << QStringList{"He"} << "No value: He";
        // Carbon was known in antiquity: no year to plot.
        QTest::newRow("discovery 5-7") << int(Quantity::Discovery) << 5 << 7 << QStringList{"C"} << "No value: C";
        QTest::newRow("nothing missing") << int(Quantity::IonisationEnergy) << 1 << 10 << QStringList{} << "";
    }

    void unknownsAreLeftOutAndListed()
    {
        QFETCH(int, y);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, missing);
        QFETCH(QString, text);
        plotting::PlotRequest request;
        request.y = Quantity(y);
        request.filter.from = from;
        request.filter.to = to;
        const plotting::PlotData data = plotting::prepare(request);
        QCOMPARE(QList<int>(data.missing.begin(), data.missing.end()), numbersOf(missing));
        QCOMPARE(plotting::missingText(data), text);
        QCOMPARE(int(data.points.size() + data.missing.size()), to - from + 1);
        for (const plotting::Point& point : data.points) {
            QVERIFY(!missing.contains(plotting::elementSymbol(point.atomicNumber)));
            QVERIFY(point.y.figure > 0); // every figure of the table is positive; none stands in for "unknown"
        }
    }

    void wholeTableHasNoZeroStandIns()
    {
        for (const Quantity y : plotting::kQuantities) {
            plotting::PlotRequest request;
            request.y = y;
            const plotting::PlotData data = plotting::prepare(request);
            QCOMPARE(int(data.points.size() + data.missing.size()), 118);
            for (const plotting::Point& point : data.points)
                QVERIFY2(point.y.figure != 0, qPrintable(plotting::elementSymbol(point.atomicNumber)));
        }
        // Oganesson has no measured property but its atomic number, mass and year.
        plotting::PlotRequest request;
        request.y = Quantity::IonisationEnergy;
        QVERIFY(plotting::missingText(plotting::prepare(request)).endsWith(QStringLiteral("Og")));
    }

    void temperatures_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("estimate");
        QTest::addColumn<QString>("text");
        const int K = int(TemperatureUnit::Kelvin);
        const int C = int(TemperatureUnit::Celsius);
        const int mp = int(Quantity::MeltingPoint);
        const int bp = int(Quantity::BoilingPoint);
        // Mercury melts below 0 °C: a negative figure, plotted.
        QTest::newRow("Hg mp °C") << "Hg" << mp << C << -38.83 << false << "-38.83 °C";
        QTest::newRow("Hg mp K") << "Hg" << mp << K << 234.32 << false << "234.32 K";
        QTest::newRow("N bp °C") << "N" << bp << C << -195.79 << false << "-195.79 °C";
        QTest::newRow("H mp °C") << "H" << mp << C << -259.14 << false << "-259.14 °C";
        QTest::newRow("Fe mp °C") << "Fe" << mp << C << 1811 - 273.15 << false << "1537.85 °C";
        // The periodic table's own texts mark these as "(circa)" and "?".
        QTest::newRow("Fr mp estimate") << "Fr" << mp << K << 300.0 << true << "300 K (estimate)";
        QTest::newRow("At bp estimate") << "At" << bp << C << 610 - 273.15 << true << "336.85 °C (estimate)";
        QTest::newRow("At mp measured") << "At" << mp << K << 575.0 << false << "575 K";
    }

    void temperatures()
    {
        QFETCH(QString, symbol);
        QFETCH(int, quantity);
        QFETCH(int, unit);
        QFETCH(double, expected);
        QFETCH(bool, estimate);
        QFETCH(QString, text);
        const std::optional<plotting::Value> value
            = plotting::valueOf(Quantity(quantity), numberOf(symbol.toLatin1().constData()), TemperatureUnit(unit));
        QVERIFY(value);
        QVERIFY2(std::abs(value->figure - expected) < 1e-9, qPrintable(QString::number(value->figure, 'g', 17)));
        QCOMPARE(value->estimate, estimate);
        QCOMPARE(plotting::valueText(Quantity(quantity), *value, TemperatureUnit(unit)), text);
    }

    void mercuryIsPlottedInCelsius()
    {
        plotting::PlotRequest request;
        request.y = Quantity::MeltingPoint;
        request.unit = TemperatureUnit::Celsius;
        request.filter.kind = Filter::Kind::Group;
        request.filter.number = 12;
        const plotting::PlotData data = plotting::prepare(request);
        QCOMPARE(plotted(data), numbersOf({"Zn", "Cd", "Hg", "Cn"}).mid(0, 3)); // copernicium: unknown
        QCOMPARE(plotting::missingText(data), QStringLiteral("No value: Cn"));
        QVERIFY(std::abs(data.points[2].y.figure + 38.83) < 1e-9);
        const plotting::Axis axis = plotting::axisFor(data, true, false);
        QVERIFY(axis.minimum <= -38.83);
        QCOMPARE(plotting::axisTitle(Quantity::MeltingPoint, TemperatureUnit::Celsius), QStringLiteral("Melting point (°C)"));
        QCOMPARE(plotting::axisTitle(Quantity::MeltingPoint, TemperatureUnit::Kelvin), QStringLiteral("Melting point (K)"));
    }

    void pointsFollowTheXOrder()
    {
        plotting::PlotRequest request;
        request.x = Quantity::Electronegativity;
        request.y = Quantity::IonisationEnergy;
        request.filter.kind = Filter::Kind::Period;
        request.filter.number = 2;
        const plotting::PlotData data = plotting::prepare(request);
        QCOMPARE(plotted(data), numbersOf({"Li", "Be", "B", "C", "N", "O", "F"}));
        QVERIFY(!plotting::joinsPoints(request));
        QCOMPARE(plotting::pointDescription(data, data.points.back()),
                 QStringLiteral("Fluorine, electronegativity 3.98, first ionisation energy 1681 kJ/mol"));

        request.x = Quantity::AtomicNumber;
        request.y = Quantity::Electronegativity;
        const plotting::PlotData byNumber = plotting::prepare(request);
        QVERIFY(plotting::joinsPoints(request));
        QCOMPARE(plotting::pointDescription(byNumber, byNumber.points.back()), QStringLiteral("Fluorine, electronegativity 3.98"));
    }

    void densityStatesTheGasUnit()
    {
        plotting::PlotRequest request;
        request.y = Quantity::Density;
        request.filter.from = 8;
        request.filter.to = 8;
        const plotting::PlotData data = plotting::prepare(request);
        QCOMPARE(int(data.points.size()), 1);
        QCOMPARE(plotting::pointDescription(data, data.points[0]),
                 QStringLiteral("Oxygen, density 0.001429 g/cm³ (gas at 0 °C and 101.325 kPa)"));
        QVERIFY(plotting::axisTitle(Quantity::Density, TemperatureUnit::Kelvin).contains(QStringLiteral("gases")));
    }

    void keys()
    {
        const char* const expected[] = {"z", "mass", "electronegativity", "covalent-radius", "ionisation-energy",
                                        "density", "melting-point", "boiling-point", "discovery"};
        for (const char* key : expected) {
            const std::optional<Quantity> quantity = plotting::quantityFromKey(key);
            QVERIFY2(quantity, key);
            QCOMPARE(plotting::quantityInfo(*quantity).key, std::string_view(key));
        }
        QVERIFY(!plotting::quantityFromKey("Z"));
        QVERIFY(!plotting::quantityFromKey(""));
        QCOMPARE(plotting::valueOf(Quantity::AtomicMass, numberOf("C"), TemperatureUnit::Kelvin)->figure, 12.011);
    }

    void csvReadsBack()
    {
        plotting::PlotRequest request;
        request.y = Quantity::MeltingPoint;
        request.unit = TemperatureUnit::Celsius;
        request.filter.from = 78;
        request.filter.to = 87;
        const plotting::PlotData data = plotting::prepare(request);
        const QStringList lines = plotting::csvText(data).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(),
                 QStringLiteral("symbol,element,z,x_quantity,x_value,x_unit,y_quantity,y_value,y_unit,estimate,source"));
        QCOMPARE(lines.size(), int(data.points.size()) + 1);
        for (std::size_t i = 0; i < data.points.size(); ++i) {
            const QStringList fields = lines[int(i) + 1].split(u',');
            const plotting::Point& point = data.points[i];
            QCOMPARE(fields[0], plotting::elementSymbol(point.atomicNumber));
            QCOMPARE(fields[2].toInt(), point.atomicNumber);
            QCOMPARE(fields[3], QStringLiteral("z"));
            QCOMPARE(fields[4].toDouble(), point.x.figure);
            QCOMPARE(fields[6], QStringLiteral("melting-point"));
            QVERIFY(std::abs(fields[7].toDouble() - point.y.figure) < 1e-9);
            QCOMPARE(fields[8], QStringLiteral("°C"));
            QCOMPARE(fields[9], point.y.estimate ? QStringLiteral("y") : QString());
        }
        QVERIFY(lines.contains(QStringLiteral("Hg,Mercury,80,z,80,,melting-point,-38.83,°C,,element records of the periodic table")));
        QVERIFY(lines.last().startsWith(QStringLiteral("Fr,Francium,87,")));
        QVERIFY(lines.last().contains(QStringLiteral(",y,")));
    }
};

VORELLE_TEST_CLASS(TestPlotData)
#include "tst_plotdata.moc"
