/*
 * Checks the element property data from three sides: the tab-separated source file read directly
 * from the source tree, the compiled values returned by elements::propertyValue, and the melting
 * and boiling figures embedded in each element's panel texts. The file checks pin down the shape
 * and wording of every row; the compiled values must then equal the file's figures and a set of
 * independently written reference figures. Other slots cover value texts with units, the colour
 * scale's range, clamping and rising lightness, the phase of an element at a given temperature,
 * and that phaseRow indexes the phase text among the panel rows.
 */
#include "core/elements/elementproperties.h"
#include "core/elements/elements.h"
#include "support/testmain.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

using elements::Phase;
using elements::Property;

// The length is passed explicitly because a string_view need not end in a null character.
QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Returns 0 for an unknown symbol, so a typo in a row shows up as a failed lookup further on
// rather than a crash here.
int numberOf(const char* symbol)
{
    // findBySymbol gives a pointer that is null when no element matches.
    const elements::ElementRecord* record = elements::findBySymbol(symbol);
    return record ? record->atomicNumber : 0;
}

// The rows of data/elementproperties.tsv as written, comment lines left out.
QList<QStringList> tableRows()
{
    // The path is fixed at compile time by joining the source-directory macro and a literal. A
    // file that fails to open gives an empty list, so callers fail their count of 118 instead of
    // crashing.
    QFile file(QStringLiteral(VORELLE_SOURCE_DIR "/data/elementproperties.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    // SkipEmptyParts drops blank lines and the final newline; lines starting with # are comments,
    // and the rest are split on tabs.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            rows << line.split(u'\t');
    }
    return rows;
}

bool isNumber(const QString& text)
{
    // Accepts only unsigned decimals such as "76" or "2.20"; "-1", ".5" and "1e3" do not match and
    // must instead be one of the permitted words.
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return plain.match(text).hasMatch();
}

// The kelvin figure of a panel text ("Melting Point: 1115 K(842 °C, ...)",
// "(circa) 300 K", "subl. 887 K", "? 610 K"); empty for "unknown".
QString kelvinOf(std::string_view panelText)
{
    // Takes the first number directly before "K" or " K", so "1115 K(842 °C" gives "1115"; a text
    // without a kelvin figure gives an empty string.
    static const QRegularExpression kelvin(QStringLiteral("([0-9]+(?:\\.[0-9]+)?) ?K"));
    const QRegularExpressionMatch match = kelvin.match(q(panelText));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// The element property table of the "Colour by" views: complete, agreeing with
// a second transcription and with the panel's own temperatures; the colour
// scale; and the state of matter at a temperature.
class TestElementProperties : public QObject {
    Q_OBJECT

private slots:
    // Every one of the 118 rows must have 10 columns: number, symbol, the property figures and the
    // density unit in column 6.
    void everyElementHasEveryColumnOrSaysUnknown()
    {
        const QList<QStringList> rows = tableRows();
        QCOMPARE(rows.size(), 118);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows[i];
            const QString where = QStringLiteral("row %1: ").arg(i + 1) + row.join(u' ');
            QVERIFY2(row.size() == 10, qPrintable(where));
            QCOMPARE(row[0], QString::number(i + 1));
            QCOMPARE(row[1], q(elements::findByNumber(i + 1)->symbol));
            // A cell passes if it is a plain number, "unknown", or one of the extra words allowed
            // for that column.
            const auto allowed = [&](int column, QStringList words) {
                words << QStringLiteral("unknown");
                return isNumber(row[column]) || words.contains(row[column]);
            };
            // These columns allow only a number or "unknown".
            for (int column : {2, 3, 4, 5, 8})
                QVERIFY2(allowed(column, {}), qPrintable(where));
            // Column 7 may also say "none".
            QVERIFY2(allowed(7, {QStringLiteral("none")}), qPrintable(where));
            // Column 9 may also say "ancient".
            QVERIFY2(allowed(9, {QStringLiteral("ancient")}), qPrintable(where));
            // A density has its unit; an unknown density has none.
            QVERIFY2((row[5] == "unknown") == (row[6] == "unknown"), qPrintable(where));
            QVERIFY2(QStringList({"g/cm3", "g/L", "unknown"}).contains(row[6]), qPrintable(where));
            // No figure is written as zero: unknown is said so.
            for (int column = 2; column < row.size(); ++column)
                QVERIFY2(!isNumber(row[column]) || row[column].toDouble() > 0, qPrintable(where));
        }
    }

    void compiledTableIsTheFile()
    {
        const QList<QStringList> rows = tableRows();
        QCOMPARE(rows.size(), 118);
        // columns[p] is the file column of the p-th entry of kProperties; column 6, the density
        // unit, has no property of its own.
        const int columns[] = {2, 3, 4, 5, 7, 8, 9};
        for (int z = 1; z <= 118; ++z) {
            for (std::size_t p = 0; p < elements::kProperties.size(); ++p) {
                const Property property = elements::kProperties[p];
                const QString written = rows[z - 1][columns[p]];
                const std::optional<double> value = elements::propertyValue(property, z);
                // A compiled value must exist exactly when the file holds a number; "unknown",
                // "none" and "ancient" give no value.
                QVERIFY2(value.has_value() == isNumber(written), qPrintable(QString::number(z) + ' ' + written));
                if (!value)
                    continue;
                // Gas densities are written in g/L but compiled in g/cm³, so they are scaled by
                // 1000 for the comparison: nitrogen 0.0012506 g/cm³ against 1.2506 g/L.
                const double perCm3 = property == Property::Density && rows[z - 1][6] == "g/L" ? 1000 : 1;
                QCOMPARE(*value * perCm3, written.toDouble());
            }
        }
    }

    // Twenty-two figures as the CRC Handbook (95th ed.) and the NIST atomic
    // spectra database give them, written down anew, not copied from the table.
    void secondTranscription_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("property");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance"); // relative
        // Each row is named after the symbol and the property's enum value, with a relative
        // tolerance.
        const auto row = [](const char* symbol, Property p, double value, double tolerance) {
            QTest::addRow("%s %d", symbol, int(p)) << QString::fromLatin1(symbol) << int(p) << value << tolerance;
        };
        row("F", Property::Electronegativity, 3.98, 0.001);
        row("O", Property::Electronegativity, 3.44, 0.001);
        row("Cs", Property::Electronegativity, 0.79, 0.001);
        row("Cl", Property::Electronegativity, 3.16, 0.001);
        row("Na", Property::CovalentRadius, 166, 0.001);
        row("Cl", Property::CovalentRadius, 102, 0.001);
        row("Cs", Property::CovalentRadius, 244, 0.001);
        row("O", Property::CovalentRadius, 66, 0.001);
        row("H", Property::IonisationEnergy, 1312.0, 0.001);
        row("He", Property::IonisationEnergy, 2372.3, 0.001);
        row("Na", Property::IonisationEnergy, 495.8, 0.001);
        row("Cs", Property::IonisationEnergy, 375.7, 0.001);
        row("Fe", Property::Density, 7.874, 0.002);
        row("Au", Property::Density, 19.30, 0.005);
        row("Hg", Property::Density, 13.534, 0.002);
        row("Os", Property::Density, 22.59, 0.005);
        row("N", Property::Density, 0.0012506, 0.002); // 1.2506 g/L at STP
        row("Ga", Property::MeltingPoint, 302.91, 0.0005);
        row("Hg", Property::MeltingPoint, 234.32, 0.0005);
        row("Br", Property::BoilingPoint, 332.0, 0.0005);
        // A tolerance of 0 makes the discovery years match exactly.
        row("O", Property::Discovery, 1774, 0);
        row("Ts", Property::Discovery, 2010, 0);
    }
    void secondTranscription()
    {
        QFETCH(QString, symbol);
        QFETCH(int, property);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const std::optional<double> value =
            elements::propertyValue(Property(property), numberOf(symbol.toLatin1().constData()));
        QVERIFY(value.has_value());
        // The bound is relative: gold's 19.30 with 0.005 allows a difference of 0.0965.
        QVERIFY2(std::abs(*value - expected) <= tolerance * expected,
                 qPrintable(QStringLiteral("%1 is %2, expected %3").arg(symbol).arg(*value).arg(expected)));
    }

    void temperaturesAreThePanelsOwn()
    {
        // The views and the panel tell one melting and one boiling point.
        // Helium has no solid at standard pressure (the panel's figure is at
        // 2.5 MPa); carbon's panel gives a range under pressure.
        for (const elements::ElementRecord& r : elements::records()) {
            // These two symbols are left out for the reasons given above.
            if (r.symbol == "He" || r.symbol == "C")
                continue;
            const QString melting = kelvinOf(r.meltingText);
            const QString boiling = kelvinOf(r.boilingText);
            // Both sides are printed with 10 significant digits so the compiled value and the text
            // figure compare as the same string.
            const auto figure = [&](Property p) {
                const std::optional<double> v = elements::propertyValue(p, r.atomicNumber);
                return v ? QString::number(*v, 'g', 10) : QString();
            };
            // When the panel text has no kelvin figure, the compiled value must be absent as well.
            QCOMPARE(figure(Property::MeltingPoint), melting.isEmpty() ? QString() : QString::number(melting.toDouble(), 'g', 10));
            QCOMPARE(figure(Property::BoilingPoint), boiling.isEmpty() ? QString() : QString::number(boiling.toDouble(), 'g', 10));
        }
        // Helium, atomic number 2, has no melting point value, and its text begins with "none".
        QVERIFY(!elements::propertyValue(Property::MeltingPoint, 2));
        QCOMPARE(elements::propertyValueText(Property::MeltingPoint, 2).substr(0, 4), std::string("none"));
    }

    void valueTexts_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        QTest::newRow("electronegativity keeps its digits") << int(Property::Electronegativity) << "H" << "2.20";
        QTest::newRow("radius in pm") << int(Property::CovalentRadius) << "C" << "76 pm";
        QTest::newRow("ionisation in kJ/mol") << int(Property::IonisationEnergy) << "Li" << "520.2 kJ/mol";
        QTest::newRow("solid density") << int(Property::Density) << "Fe" << "7.874 g/cm³";
        QTest::newRow("gas density at STP") << int(Property::Density) << "H"
                                            << "0.08988 g/L (gas at 0 °C and 101.325 kPa)";
        // A missing value is written as the word "unknown".
        QTest::newRow("unknown is said") << int(Property::Density) << "Fr" << "unknown";
        QTest::newRow("ancient") << int(Property::Discovery) << "Au" << "known since antiquity";
        QTest::newRow("year") << int(Property::Discovery) << "P" << "1669";
        QTest::newRow("noble gas electronegativity") << int(Property::Electronegativity) << "Ne" << "unknown";
    }
    void valueTexts()
    {
        QFETCH(int, property);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        QCOMPARE(q(elements::propertyValueText(Property(property), numberOf(symbol.toLatin1().constData()))), text);
    }

    void scale_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("lowest");  // element with the minimum
        QTest::addColumn<QString>("highest"); // element with the maximum
        // The lowest element must get the first colour of the scale and the highest the last; the
        // range is taken over the elements' values.
        QTest::newRow("electronegativity") << int(Property::Electronegativity) << 0.7 << 3.98 << "Fr" << "F";
        QTest::newRow("first ionisation energy") << int(Property::IonisationEnergy) << 375.7 << 2372.3 << "Cs" << "He";
    }
    void scale()
    {
        QFETCH(int, property);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        const Property p = Property(property);
        const elements::Range range = elements::propertyRange(p);
        QCOMPARE(range.minimum, minimum);
        QCOMPARE(range.maximum, maximum);
        // viridis: dark purple at the bottom, yellow at the top, teal halfway.
        QCOMPARE(elements::propertyColour(p, numberOf(lowest.toLatin1().constData())), elements::Rgb(0x440154));
        QCOMPARE(elements::propertyColour(p, numberOf(highest.toLatin1().constData())), elements::Rgb(0xFDE725));
        // The midpoint of the range gives fraction 0.5, which maps to teal.
        QCOMPARE(elements::scaleColour(elements::scaleFraction(p, (minimum + maximum) / 2)), elements::Rgb(0x21918C));
        // A quarter of the way from minimum to maximum gives a fraction of exactly 0.25.
        QCOMPARE(elements::scaleFraction(p, minimum + (maximum - minimum) / 4), 0.25);
        // No value: grey, never a colour of the scale.
        QCOMPARE(elements::propertyColour(p, numberOf("Rf")), elements::kUnknownColour);
    }

    void scaleIsClampedAndOrdered()
    {
        // Between the map's points: a quarter is halfway from its 0.2 to its 0.3 point.
        QCOMPARE(elements::scaleColour(0.25), elements::Rgb(0x3B528A));
        // Fractions below 0 and above 1 are clamped to the ends, and NaN is treated like the lower
        // end.
        QCOMPARE(elements::scaleColour(-1), elements::Rgb(0x440154));
        QCOMPARE(elements::scaleColour(2), elements::Rgb(0xFDE725));
        QCOMPARE(elements::scaleColour(std::nan("")), elements::Rgb(0x440154));
        // Lightness grows along the scale, so it reads without colour vision.
        const auto luma = [](elements::Rgb c) {
            // Colours are packed as 0xRRGGBB; the weights are the Rec. 709 luminance coefficients.
            return 0.2126 * ((c >> 16) & 0xFF) + 0.7152 * ((c >> 8) & 0xFF) + 0.0722 * (c & 0xFF);
        };
        // 101 samples, 0.01 apart, must each be strictly lighter than the one before.
        for (int step = 1; step <= 100; ++step)
            QVERIFY(luma(elements::scaleColour(step / 100.0)) > luma(elements::scaleColour((step - 1) / 100.0)));
    }

    void phaseAtTemperature_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<int>("phase");
        // Rows are named like "Hg at 298 K"; phases are stored as ints for the column.
        const auto row = [](const char* symbol, double kelvin, Phase phase) {
            QTest::addRow("%s at %g K", symbol, kelvin) << QString::fromLatin1(symbol) << kelvin << int(phase);
        };
        // Both temperatures are used so that each check holds at 298 K as well as at 310 K.
        for (double room : {298.0, 310.0}) {
            row("Hg", room, Phase::Liquid);
            row("Br", room, Phase::Liquid);
            row("O", room, Phase::Gas);
        }
        row("Ga", 298, Phase::Solid);
        row("Ga", 310, Phase::Liquid); // melts at 302.91 K
        row("Cs", 298, Phase::Solid);
        row("Cs", 310, Phase::Liquid); // melts at 301.59 K
        row("Hg", 234.32, Phase::Liquid); // the melting point itself is liquid
        // Just below the melting point, mercury is solid.
        row("Hg", 234.31, Phase::Solid);
        row("Hg", 629.88, Phase::Gas);    // the boiling point itself is gas
        row("He", 0, Phase::Liquid);      // no solid at standard pressure
        row("He", 5, Phase::Gas);
        row("As", 298, Phase::Solid);
        row("As", 1000, Phase::Gas);      // sublimes at 887 K
        row("C", 4100, Phase::Gas);       // sublimes
        row("W", 6000, Phase::Gas);
        row("Bk", 298, Phase::Solid);     // melting point known, boiling point not
        row("Bk", 2000, Phase::Unknown);
        // With no melting or boiling point known, the phase is Unknown at any temperature.
        row("Rf", 298, Phase::Unknown);
        row("Og", 298, Phase::Unknown);
    }
    void phaseAtTemperature()
    {
        QFETCH(QString, symbol);
        QFETCH(double, kelvin);
        QFETCH(int, phase);
        QCOMPARE(int(elements::phaseAt(numberOf(symbol.toLatin1().constData()), kelvin)), phase);
    }

    void phaseRowHoldsThePhaseText()
    {
        // For every element, the panel row that phaseRow points to must be exactly its phase text.
        for (const elements::ElementRecord& r : elements::records())
            QCOMPARE(elements::panelTexts(r).rows[elements::phaseRow(r)], std::string(r.phaseText));
    }
};

VORELLE_TEST_CLASS(TestElementProperties)
#include "tst_elementproperties.moc"
