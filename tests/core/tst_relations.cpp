#include "core/measures/relations.h"
#include "support/testmain.h"

#include <cmath>
#include <limits>

namespace {

using relations::Entry;
using relations::Failure;
using relations::Relation;
using relations::Solved;

// The entries of a row: NaN marks the empty box.
std::vector<Entry> entriesOf(const QList<double>& values, const QList<int>& units)
{
    std::vector<Entry> entries;
    for (int i = 0; i < values.size(); ++i)
        entries.push_back({std::isnan(values[i]) ? std::nullopt : std::optional<double>(values[i]), units[i]});
    return entries;
}

} // namespace

// Gas law, molarity and dilution problems worked by hand.
class TestRelations : public QObject {
    Q_OBJECT

private slots:
    void solves_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<QList<double>>("values"); // NaN marks the unknown
        QTest::addColumn<QList<int>>("units");
        QTest::addColumn<double>("molarMass");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<double>("expected");
        const double x = std::nan("");
        // V = nRT/P = 1 × 8.314462618 × 273.15 / 101.325 = 22.41397 L
        QTest::newRow("molar volume at 1 atm") << int(Relation::IdealGas) << QList<double>{1, x, 1, 0} << QList<int>{1, 0, 0, 1} << 0.0
                                               << 1 << 22.413969544601;
        // P = nRT/V = 0.500 × 8.314462618 × 298.15 / 10.0 = 123.949 kPa, in mmHg × 760/101.325 = 929.685
        QTest::newRow("pressure in mmHg") << int(Relation::IdealGas) << QList<double>{x, 10, 0.5, 298.15} << QList<int>{2, 0, 0, 0}
                                          << 0.0 << 0 << 929.68534047031;
        // n = PV/RT = 200 × 0.0050 / (8.314462618 × 300) = 4.00908E-4 mol (5.0 L as 5000 mL)
        QTest::newRow("amount from mL") << int(Relation::IdealGas) << QList<double>{200, 5000, x, 300} << QList<int>{0, 1, 0, 0} << 0.0
                                        << 2 << 200 * 5.0 / (8.314462618 * 300);
        // T = PV/nR = 101.325 × 22.414 / (1 × R) = 273.157 K = 0.007 °C
        QTest::newRow("temperature in °C") << int(Relation::IdealGas) << QList<double>{1, 22.414, 1, x} << QList<int>{1, 0, 0, 1} << 0.0
                                           << 3 << 101.325 * 22.414 / 8.314462618 - 273.15;
        // 250 mL of 0.100 M NaCl holds 0.0250 mol × 58.443 g/mol = 1.461 g
        QTest::newRow("mass for 250 mL of 0.1 M NaCl") << int(Relation::Molarity) << QList<double>{x, 250, 0.1} << QList<int>{0, 0, 0}
                                                       << 58.443 << 0 << 1.461075;
        // 5.85 g NaCl in 0.500 L: 0.1001 mol / 0.500 L = 0.2002 M
        QTest::newRow("molarity") << int(Relation::Molarity) << QList<double>{5.85, 0.5, x} << QList<int>{0, 1, 0} << 58.443 << 2
                                  << 5.85 / 58.443 / 0.5;
        // 2.0 M to 0.50 M in 250 mL: V1 = 0.50 × 250 / 2.0 = 62.5 mL
        QTest::newRow("dilution volume") << int(Relation::Dilution) << QList<double>{2.0, x, 0.5, 250} << QList<int>{0, 0, 0, 0} << 0.0
                                         << 1 << 62.5;
        // 10.0 mL of 6.0 M made up to 0.250 L: C2 = 6.0 × 10.0 mL / 250 mL = 0.24 M = 240 mmol/L
        QTest::newRow("dilution concentration") << int(Relation::Dilution) << QList<double>{6.0, 10.0, x, 0.25} << QList<int>{0, 0, 1, 1}
                                                << 0.0 << 2 << 240.0;
    }
    void solves()
    {
        QFETCH(int, relation);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, units);
        QFETCH(double, molarMass);
        QFETCH(int, unknown);
        QFETCH(double, expected);
        const relations::Outcome outcome = relations::solve(Relation(relation), entriesOf(values, units), molarMass);
        const auto* solved = std::get_if<Solved>(&outcome);
        QVERIFY(solved);
        QCOMPARE(solved->quantity, unknown);
        QVERIFY2(std::fabs(solved->value - expected) <= 1e-9 * std::fabs(expected), qPrintable(QString::number(solved->value, 'g', 17)));
    }

    void failures_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("units");
        QTest::addColumn<double>("molarMass");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("says");
        const double x = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("all four given") << int(Relation::IdealGas) << QList<double>{1, 2, 3, 4} << QList<int>{0, 0, 0, 0} << 0.0
                                        << int(Failure::Kind::NotOneUnknown) << -1 << "every box but one";
        QTest::newRow("two unknown") << int(Relation::IdealGas) << QList<double>{1, x, x, 4} << QList<int>{0, 0, 0, 0} << 0.0
                                     << int(Failure::Kind::NotOneUnknown) << -1 << "every box but one";
        QTest::newRow("zero volume") << int(Relation::IdealGas) << QList<double>{x, 0, 1, 273} << QList<int>{0, 0, 0, 0} << 0.0
                                     << int(Failure::Kind::DivisionByZero) << 1 << "Division by zero";
        QTest::newRow("negative volume") << int(Relation::IdealGas) << QList<double>{x, -1, 1, 273} << QList<int>{0, 0, 0, 0} << 0.0
                                         << int(Failure::Kind::Negative) << 1 << "below zero";
        QTest::newRow("below 0 K") << int(Relation::IdealGas) << QList<double>{x, 1, 1, -1} << QList<int>{0, 0, 0, 0} << 0.0
                                   << int(Failure::Kind::BelowAbsoluteZero) << 3 << "absolute zero";
        QTest::newRow("below -273.15 °C") << int(Relation::IdealGas) << QList<double>{x, 1, 1, -274} << QList<int>{0, 0, 0, 1} << 0.0
                                          << int(Failure::Kind::BelowAbsoluteZero) << 3 << "absolute zero";
        QTest::newRow("zero kelvin divisor") << int(Relation::IdealGas) << QList<double>{100, 1, x, -273.15} << QList<int>{0, 0, 0, 1} << 0.0
                                             << int(Failure::Kind::DivisionByZero) << 3 << "temperature";
        QTest::newRow("overflow") << int(Relation::IdealGas) << QList<double>{x, 1e-300, 1e300, 1e300} << QList<int>{0, 0, 0, 0} << 0.0
                                  << int(Failure::Kind::TooLarge) << 0 << "largest number";
        QTest::newRow("infinite input") << int(Relation::Dilution) << QList<double>{inf, 1, x, 1} << QList<int>{0, 0, 0, 0} << 0.0
                                        << int(Failure::Kind::TooLarge) << 0 << "largest number";
        QTest::newRow("no formula") << int(Relation::Molarity) << QList<double>{x, 250, 0.1} << QList<int>{0, 0, 0} << 0.0
                                    << int(Failure::Kind::NoMolarMass) << -1 << "formula";
        QTest::newRow("zero molarity divisor") << int(Relation::Molarity) << QList<double>{1, x, 0} << QList<int>{0, 0, 0} << 58.443
                                               << int(Failure::Kind::DivisionByZero) << 2 << "molarity";
    }
    void failures()
    {
        QFETCH(int, relation);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, units);
        QFETCH(double, molarMass);
        QFETCH(int, kind);
        QFETCH(int, quantity);
        QFETCH(QString, says);
        const relations::Outcome outcome = relations::solve(Relation(relation), entriesOf(values, units), molarMass);
        const auto* failure = std::get_if<Failure>(&outcome);
        QVERIFY(failure);
        QCOMPARE(int(failure->kind), kind);
        QCOMPARE(failure->quantity, quantity);
        QVERIFY(relations::describe(Relation(relation), *failure).contains(says));
    }
};

VORELLE_TEST_CLASS(TestRelations)
#include "tst_relations.moc"
