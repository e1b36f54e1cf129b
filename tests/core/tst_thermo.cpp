#include "core/thermo/energetics.h"
#include "core/thermo/thermodata.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

const thermo::Energetics& energetics(const std::variant<thermo::Energetics, thermo::Refusal>& result)
{
    if (const auto* refusal = std::get_if<thermo::Refusal>(&result))
        qFatal("refused: %s", qPrintable(refusal->message));
    return std::get<thermo::Energetics>(result);
}

// Ten species, one balancing: the iron(II) hexacyanoferrate oxidation of the
// balancer's tests with sodium chloride's share of the acid.
#define TEN_SPECIES "K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O"

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The energetics of equations against the figures worked by hand from the
// table and the textbooks' answers, hostile input, and the table itself.
class TestThermo : public QObject {
    Q_OBJECT

private slots:
    // Figures worked by hand from data/thermo/thermo.tsv; the books print
    // them to one decimal (ΔrH°, ΔrG°) or to whole J/K (ΔrS°).
    void textbookReactions_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("balanced");
        QTest::addColumn<double>("deltaH");
        QTest::addColumn<double>("deltaS");
        QTest::addColumn<double>("deltaG");
        QTest::addColumn<double>("signChange");
        // −393.51 + 2(−285.83) − (−74.6). Books with the older ΔfH°(CH4) = −74.81 print −890.3.
        QTest::newRow("methane burns to liquid water") << "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)"
            << "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)" << -890.57 << -242.9 << -818.06 << 3666.4;
        QTest::newRow("methane, states from the table") << "CH4 + O2 -> CO2 + H2O"
            << "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)" << -890.57 << -242.9 << -818.06 << 3666.4;
        QTest::newRow("Haber process") << "N2 + H2 -> NH3" << "N2(g) + 3H2(g) -> 2NH3(g)"
            << -91.8 << -198.1 << -33.0 << 463.4;
        QTest::newRow("limestone decomposes") << "CaCO3 -> CaO + CO2" << "CaCO3(s) -> CaO(s) + CO2(g)"
            << 178.51 << 159.0 << 131.13 << 1122.7;
        QTest::newRow("neutralisation") << "H^+(aq) + OH^-(aq) -> H2O(l)" << "H^+(aq) + OH^-(aq) -> H2O(l)"
            << -55.83 << 80.75 << -79.9 << kNone;
        QTest::newRow("hydrogen burns to liquid water") << "H2(g) + O2(g) -> H2O(l)" << "2H2(g) + O2(g) -> 2H2O(l)"
            << -571.66 << -326.6 << -474.2 << 1750.3;
        QTest::newRow("hydrogen burns to steam") << "H2(g) + O2(g) -> H2O(g)" << "2H2(g) + O2(g) -> 2H2O(g)"
            << -483.64 << -89.0 << -457.18 << 5434.2;
        QTest::newRow("water boils") << "H2O(l) -> H2O(g)" << "H2O(l) -> H2O(g)" << 44.01 << 118.8 << 8.51 << 370.5;
        QTest::newRow("ethanol as CH3CH2OH") << "CH3CH2OH + O2 -> CO2 + H2O"
            << "CH3CH2OH(l) + 3O2(g) -> 2CO2(g) + 3H2O(l)" << -1366.91 << -138.7 << -1325.22 << 9855.2;
    }
    void textbookReactions()
    {
        QFETCH(QString, equation);
        QFETCH(QString, balanced);
        QFETCH(double, deltaH);
        QFETCH(double, deltaS);
        QFETCH(double, deltaG);
        QFETCH(double, signChange);
        const auto result = thermo::answer(equation);
        const thermo::Energetics& answer = energetics(result);
        QCOMPARE(answer.balanced, balanced);
        QVERIFY(answer.missing.isEmpty());
        QVERIFY2(std::abs(*answer.deltaH - deltaH) < 0.006, qPrintable(QString::number(*answer.deltaH)));
        QVERIFY2(std::abs(*answer.deltaS - deltaS) < 0.06, qPrintable(QString::number(*answer.deltaS)));
        QVERIFY2(std::abs(*answer.deltaG298 - deltaG) < 0.06, qPrintable(QString::number(*answer.deltaG298)));
        QCOMPARE(answer.signChange.has_value(), !std::isnan(signChange));
        if (answer.signChange)
            QVERIFY2(std::abs(*answer.signChange - signChange) < 0.1, qPrintable(QString::number(*answer.signChange)));
    }

    // At another temperature ΔrG ≈ ΔrH° − T·ΔrS°, and K = exp(−ΔrG/RT).
    void otherTemperatures()
    {
        const auto hot = thermo::answer(u"CaCO3 -> CaO + CO2", 1200);
        const thermo::Energetics& answer = energetics(hot);
        QVERIFY(std::abs(*answer.deltaG - (178.51 - 1200 * 0.1590)) < 0.01);
        QVERIFY(*answer.deltaG < 0);
        QVERIFY(std::abs(*answer.k - std::exp(-*answer.deltaG * 1000 / (thermo::kGasConstant * 1200))) < 1e-9 * *answer.k);
        const QString summary = thermo::summaryLines(answer).join(u'\n');
        QVERIFY2(summary.contains(u"endothermic") && summary.contains(u"Feasible at ")
                     && summary.contains(u"feasible above this temperature"), qPrintable(summary));
        // Haber's K at 298 K: ΔrG° −33.0 kJ/mol gives about 6 × 10⁵ (written so from 1000 up).
        const thermo::Energetics haber = energetics(thermo::answer(u"N2 + 3H2 -> 2NH3"));
        QVERIFY(std::abs(*haber.log10K - 5.78) < 0.01);
        QCOMPARE(thermo::equilibriumConstant(haber), QStringLiteral("K = 6.04 × 10⁵"));
    }

    // K beyond a double: the logarithm is given, never inf or 0.
    void equilibriumConstantOutOfRange()
    {
        const thermo::Energetics answer = energetics(thermo::answer(u"C6H6(l) + O2(g) -> CO2(g) + H2O(l)"));
        QVERIFY(!answer.k);
        QVERIFY(answer.log10K && *answer.log10K > 308);
        QVERIFY(thermo::equilibriumConstant(answer).startsWith(u"log₁₀ K = "));
    }

    // A species the table lacks is named, and no total that needs it is given.
    void speciesWithoutData_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("dimethyl ether is not ethanol") << "CH3OCH3 + O2 -> CO2 + H2O" << QStringList{"CH3OCH3"};
        QTest::newRow("no such state in the table") << "CH4(l) + 2O2(g) -> CO2(g) + 2H2O(l)" << QStringList{"CH4(l)"};
        QTest::newRow("an electron") << "Cu^2+(aq) + e^- -> Cu(s)" << QStringList{"e^-"};
        QTest::newRow("magnesium metal") << "Mg + O2 -> MgO" << QStringList{"Mg", "MgO"};
    }
    void speciesWithoutData()
    {
        QFETCH(QString, equation);
        QFETCH(QStringList, missing);
        const thermo::Energetics answer = energetics(thermo::answer(equation));
        QCOMPARE(answer.missing, missing);
        QVERIFY(!answer.deltaH && !answer.deltaS && !answer.deltaG298 && !answer.deltaG && !answer.k && !answer.signChange);
        const QString summary = thermo::summaryLines(answer).join(u'\n');
        QVERIFY2(summary.contains(missing.first()) && !summary.contains(u"ΔrH° ="), qPrintable(summary));
    }

    // A chosen state wins over the typed one.
    void chosenStates()
    {
        const thermo::Energetics answer = energetics(thermo::answer(u"2H2(g) + O2(g) -> 2H2O(l)", thermo::kStandardTemperature,
                                                                    {std::nullopt, std::nullopt, thermo::State::Gas}));
        QCOMPARE(answer.balanced, QStringLiteral("2H2(g) + O2(g) -> 2H2O(g)"));
        QVERIFY(std::abs(*answer.deltaH + 483.64) < 0.006);
    }

    void hostileInput_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<int>("kind");
        using Kind = thermo::Refusal::Kind;
        const double t = thermo::kStandardTemperature;
        QTest::newRow("unknown state") << "CH4(x) + O2 -> CO2 + H2O" << t << int(Kind::NotAnEquation);
        QTest::newRow("state in capitals") << "CH4(G) + O2 -> CO2 + H2O" << t << int(Kind::NotAnEquation);
        QTest::newRow("cannot balance") << "H2O -> CO2" << t << int(Kind::CannotBalance);
        QTest::newRow("no arrow") << "CH4 + O2" << t << int(Kind::NotAnEquation);
        QTest::newRow("nuclear") << "U-238 -> Th-234 + He-4" << t << int(Kind::Nuclear);
        QTest::newRow("zero kelvin") << "CaCO3 -> CaO + CO2" << 0.0 << int(Kind::BadTemperature);
        QTest::newRow("below zero") << "CaCO3 -> CaO + CO2" << -5.0 << int(Kind::BadTemperature);
        QTest::newRow("1e308 K") << "CaCO3 -> CaO + CO2" << 1e308 << int(Kind::BadTemperature);
        QTest::newRow("infinity") << "CaCO3 -> CaO + CO2" << std::numeric_limits<double>::infinity() << int(Kind::BadTemperature);
        QTest::newRow("NaN") << "CaCO3 -> CaO + CO2" << kNone << int(Kind::BadTemperature);
    }
    void hostileInput()
    {
        QFETCH(QString, equation);
        QFETCH(double, temperature);
        QFETCH(int, kind);
        const auto result = thermo::answer(equation, temperature);
        const auto* refusal = std::get_if<thermo::Refusal>(&result);
        QVERIFY(refusal);
        QCOMPARE(int(refusal->kind), kind);
        QVERIFY(!refusal->message.isEmpty());
    }

    void temperatures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kelvin");
        QTest::newRow("kelvin") << "500K" << 500.0;
        QTest::newRow("kelvin with a blank") << "298.15 K" << 298.15;
        QTest::newRow("Celsius") << "25C" << 298.15;
        QTest::newRow("degrees Celsius") << "25 °C" << 298.15;
        QTest::newRow("below zero Celsius") << "-40°C" << 233.15;
        QTest::newRow("a number alone is kelvin") << "1000" << 1000.0;
        QTest::newRow("no number") << "hot" << kNone;
        QTest::newRow("Fahrenheit") << "77F" << kNone;
        QTest::newRow("NaN") << "nan K" << kNone;
        QTest::newRow("empty") << "" << kNone;
    }
    void temperatures()
    {
        QFETCH(QString, text);
        QFETCH(double, kelvin);
        const auto read = thermo::parseTemperature(text);
        if (std::isnan(kelvin)) {
            QVERIFY(std::holds_alternative<thermo::Refusal>(read));
            return;
        }
        QVERIFY(std::holds_alternative<double>(read));
        QVERIFY(std::abs(std::get<double>(read) - kelvin) < 1e-9);
    }

    // Every total is the sum of its rows, as the working shows it.
    void workingAddsUp()
    {
        const thermo::Energetics answer = energetics(thermo::answer(u"Fe2O3(s) + CO(g) -> Fe(s) + CO2(g)"));
        double sum = 0;
        for (const thermo::Row& row : answer.rows)
            sum += (row.product ? 1 : -1) * row.nu * *row.entry->enthalpy;
        QCOMPARE(*answer.deltaH, sum);
        const QStringList working = thermo::workingLines(answer);
        QVERIFY2(working.contains(QStringLiteral("  3 × CO(g): ΔfH° −110.52 kJ/mol, ΔfG° −137.15 kJ/mol, S° 197.70 J/(mol·K)")),
                 qPrintable(working.join(u'\n')));
    }

    // The state of a species at 298 K when none is typed.
    void usualStates_data()
    {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("balanced");
        QTest::newRow("bromine is liquid, iodine solid") << "H2 + Br2 -> HBr" << "H2(g) + Br2(l) -> 2HBr(g)";
        QTest::newRow("ions are aqueous") << "Ag^+ + Cl^- -> AgCl" << "Ag^+(aq) + Cl^-(aq) -> AgCl(s)";
        QTest::newRow("graphite, not diamond") << "C + O2 -> CO2" << "C(s) + O2(g) -> CO2(g)";
        QTest::newRow("sulfur per atom") << "S + O2 -> SO2" << "S(s) + O2(g) -> SO2(g)";
    }
    void usualStates()
    {
        QFETCH(QString, equation);
        QFETCH(QString, balanced);
        const thermo::Energetics answer = energetics(thermo::answer(equation));
        QCOMPARE(answer.balanced, balanced);
        QVERIFY(answer.missing.isEmpty());
    }

    // The table's reader refuses a malformed row with its line; the compiled table reads.
    void tableRows_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("reason");
        QTest::newRow("too few fields") << QByteArray("H2O\tl\t-285.83\t-237.1\t70.0\t\tyes\thydrogen") << "8 fields";
        QTest::newRow("no formula") << QByteArray("H2o\tl\t-285.83\t-237.1\t70.0\t\tyes\thydrogen\t1") << "no formula";
        QTest::newRow("no state") << QByteArray("H2O\tx\t-285.83\t-237.1\t70.0\t\tyes\thydrogen\t1") << "no state";
        QTest::newRow("figure") << QByteArray("H2O\tl\t-285,83\t-237.1\t70.0\t\tyes\thydrogen\t1") << "no number";
        QTest::newRow("no enthalpy") << QByteArray("H2O\tl\t\t-237.1\t70.0\t\tyes\thydrogen\t1") << "no enthalpy";
        QTest::newRow("entropy zero") << QByteArray("H2O\tl\t-285.83\t-237.1\t0\t\tyes\thydrogen\t1") << "positive";
    }
    void tableRows()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        const QByteArray text = "# comment\nFormula\tState\tH\tG\tS\tForm\tPreferred\tSection\tLine\n" + row + "\n";
        const auto read = thermo::Table::read(std::string_view(text.constData(), std::size_t(text.size())), QStringLiteral("t.tsv"));
        const auto* error = std::get_if<thermo::LoadError>(&read);
        QVERIFY(error);
        QVERIFY2(error->message.startsWith(u"t.tsv:3: ") && error->message.contains(reason), qPrintable(error->message));
    }
    void committedTableReads()
    {
        QFile file(QStringLiteral(VORELLE_SOURCE_DIR "/data/thermo/thermo.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const auto read = thermo::Table::read(std::string_view(text.constData(), std::size_t(text.size())), QStringLiteral("thermo.tsv"));
        QVERIFY(std::holds_alternative<thermo::Table>(read));
        QCOMPARE(std::get<thermo::Table>(read).all().size(), thermo::table().all().size());
        QCOMPARE(thermo::table().all().size(), std::size_t(333));
    }

    // A ten-species equation is answered well inside 5 ms (the first call reads the table).
    void tenSpeciesIsQuick()
    {
        const QString equation = QStringLiteral(TEN_SPECIES);
        thermo::table();
        QElapsedTimer timer;
        timer.start();
        constexpr int kRuns = 20;
        for (int run = 0; run < kRuns; ++run)
            QVERIFY(std::holds_alternative<thermo::Energetics>(thermo::answer(equation)));
        const double milliseconds = double(timer.nsecsElapsed()) / 1e6 / kRuns;
        qInfo("ten-species equation: %.3f ms each", milliseconds);
        QVERIFY2(milliseconds < 5, qPrintable(QString::number(milliseconds)));
    }
};

VORELLE_TEST_CLASS(TestThermo)
#include "tst_thermo.moc"
