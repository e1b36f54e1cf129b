#include "cli/programrun.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

using cliprogram::Run;

namespace {

QString told(const Run& run)
{
    return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(run.exitCode).arg(run.outText(), run.errText());
}

QJsonObject onlyJson(const Run& run)
{
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    if (lines.size() != 1)
        return {};
    return QJsonDocument::fromJson(lines.front()).object();
}

} // namespace

// `vorelle thermo`, run through the real program.
class TestThermoCommand : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("pattern"); // on stdout when answered, on stderr otherwise
        QTest::newRow("methane") << QStringList{"thermo", "CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)"} << 0
                                 << "^CH4\\(g\\) \\+ 2O2\\(g\\) -> CO2\\(g\\) \\+ 2H2O\\(l\\)\\n(.+\\n)*"
                                    "ΔrH° = −890\\.6 kJ/mol: exothermic";
        QTest::newRow("working row by row") << QStringList{"thermo", "N2 + H2 -> NH3"} << 0
                                            << "  2 × NH3\\(g\\): ΔfH° −45\\.90 kJ/mol, ΔfG° −16\\.50 kJ/mol, S° 192\\.80 J/\\(mol·K\\)\\n"
                                               "(.+\\n)*ΔrH° = Σν\\(products\\) − Σν\\(reactants\\) = −91\\.80 − \\(0\\.00\\) = −91\\.80 kJ/mol";
        QTest::newRow("limestone, kelvin") << QStringList{"thermo", "CaCO3 -> CaO + CO2", "--temperature", "1200K"} << 0
                                           << "At 1,200 K \\(927 °C\\): ΔrG ≈ ΔrH° − T·ΔrS° = −12\\.3 kJ/mol(.|\\n)*"
                                              "Feasible at 1,200 K(.|\\n)*ΔrG changes sign at 1,123 K \\(850 °C\\): the reaction is feasible above";
        QTest::newRow("Celsius, one word") << QStringList{"thermo", "CaCO3 -> CaO + CO2", "--temperature=25C"} << 0 << "ΔrG° = 131\\.1 kJ/mol at 298\\.15 K";
        QTest::newRow("Celsius, two words") << QStringList{"thermo", "CaCO3 -> CaO + CO2", "--temperature", "25", "°C"} << 0
                                            << "Not feasible at 298 K \\(25 °C\\)";
        QTest::newRow("species without data") << QStringList{"thermo", "Mg + O2 -> MgO"} << 1 << "no standard data for Mg, MgO";
        QTest::newRow("cannot balance") << QStringList{"thermo", "H2O -> CO2"} << 2 << "cannot be balanced";
        QTest::newRow("unknown state") << QStringList{"thermo", "H2O(x) -> H2O(g)"} << 2 << ".";
        QTest::newRow("absolute zero") << QStringList{"thermo", "H2O(l) -> H2O(g)", "--temperature", "0K"} << 2 << "absolute zero";
        QTest::newRow("below absolute zero") << QStringList{"thermo", "H2O(l) -> H2O(g)", "--temperature", "-300C"} << 2 << "absolute zero";
        QTest::newRow("1e308 K") << QStringList{"thermo", "H2O(l) -> H2O(g)", "--temperature", "1e308K"} << 2 << "10,000 K";
        QTest::newRow("no unit we know") << QStringList{"thermo", "H2O(l) -> H2O(g)", "--temperature", "100F"} << 2 << "500K";
        QTest::newRow("--temperature for another command") << QStringList{"mass", "H2O", "--temperature", "300K"} << 2 << "--temperature";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, pattern);
        const Run run = cliprogram::run(arguments);
        QVERIFY2(run.finished && run.how == QProcess::NormalExit, qPrintable(told(run)));
        QVERIFY2(run.exitCode == exit, qPrintable(told(run)));
        const QString where = exit == 0 ? run.outText() : run.errText();
        QVERIFY2(QRegularExpression(pattern).match(where).hasMatch(), qPrintable(told(run)));
        QVERIFY2(run.err.isEmpty() == (exit == 0), qPrintable(told(run)));
    }

    void json()
    {
        const Run run = cliprogram::run({"--json", "thermo", "N2(g) + 3H2(g) -> 2NH3(g)", "--temperature", "500K"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject object = onlyJson(run);
        QCOMPARE(object["balanced"].toString(), QStringLiteral("N2(g) + 3H2(g) -> 2NH3(g)"));
        QVERIFY(std::abs(object["deltaH"].toDouble() + 91.8) < 1e-9);
        QVERIFY(std::abs(object["deltaS"].toDouble() + 198.1) < 1e-9);
        QCOMPARE(object["temperature"].toDouble(), 500.0);
        QVERIFY(std::abs(object["deltaG"].toDouble() - (-91.8 + 500 * 0.1981)) < 1e-9);
        QVERIFY(std::abs(object["K"].toDouble() - std::exp(-object["deltaG"].toDouble() * 1000 / (8.314462618 * 500))) < 1e-12);
        QVERIFY(!object["feasible"].toBool());
        const QJsonArray species = object["species"].toArray();
        QCOMPARE(species.size(), 3);
        const QJsonObject ammonia = species[2].toObject();
        QCOMPARE(ammonia["species"].toString(), QStringLiteral("NH3"));
        QCOMPARE(ammonia["state"].toString(), QStringLiteral("g"));
        QCOMPARE(ammonia["coefficient"].toInt(), 2);
        QCOMPARE(ammonia["deltaHf"].toDouble(), -45.9);
        QCOMPARE(ammonia["deltaGf"].toDouble(), -16.5);
        QCOMPARE(ammonia["S"].toDouble(), 192.8);

        // K beyond a double: null, and its logarithm.
        const QJsonObject benzene = onlyJson(cliprogram::run({"--json", "thermo", "C6H6(l) + O2 -> CO2 + H2O"}));
        QVERIFY(benzene["K"].isNull());
        QVERIFY(benzene["log10K"].toDouble() > 308);

        const Run missing = cliprogram::run({"--json", "thermo", "CH3OCH3 + O2 -> CO2 + H2O"});
        QCOMPARE(missing.exitCode, 1);
        const QJsonObject refused = onlyJson(missing);
        QCOMPARE(refused["error"].toObject()["kind"].toString(), QStringLiteral("not-found"));
        QCOMPARE(refused["missing"].toArray(), QJsonArray{QStringLiteral("CH3OCH3")});
        QVERIFY(!refused.contains(QStringLiteral("deltaH")));
    }
};

VORELLE_TEST_CLASS(TestThermoCommand)
#include "tst_thermocommand.moc"
