#include "solvers/solvercalculation.h"
#include "support/testmain.h"

#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

} // namespace

Q_DECLARE_METATYPE(solvers::Operation)
Q_DECLARE_METATYPE(solvers::Failure)

// The arithmetic of the solvers without any window: results, and the inputs
// that must not become a result.
class TestSolverCalculation : public QObject {
    Q_OBJECT

private slots:
    void results_data()
    {
        using solvers::Operation;
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("expected");
        QTest::newRow("product") << Operation::Multiply << 2.0 << 3.0 << 6.0;
        QTest::newRow("product with zero") << Operation::Multiply << 0.0 << 3.0 << 0.0;
        QTest::newRow("product that underflows is 0") << Operation::Multiply << 1e-200 << 1e-200 << 0.0;
        QTest::newRow("quotient") << Operation::Divide << 10.0 << 4.0 << 2.5;
        QTest::newRow("negative quotient") << Operation::Divide << -6.0 << 4.0 << -1.5;
        QTest::newRow("zero over a number") << Operation::Divide << 0.0 << 7.0 << 0.0;
        QTest::newRow("quotient that underflows is 0") << Operation::Divide << 1e-300 << 1e300 << 0.0;
        QTest::newRow("Celsius to Kelvin uses 273") << Operation::CelsiusToKelvin << 25.0 << 0.0 << 298.0;
        QTest::newRow("Kelvin ignores a second input") << Operation::CelsiusToKelvin << -273.0 << kInfinity << 0.0;
        QTest::newRow("Kelvin of the largest double") << Operation::CelsiusToKelvin << kLargest << 0.0 << kLargest;
    }
    void results()
    {
        QFETCH(solvers::Operation, operation);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, expected);
        const solvers::Outcome outcome = solvers::calculate(operation, first, second);
        QVERIFY(!outcome.failure.has_value());
        QCOMPARE(outcome.value, expected);
    }

    void failures_data()
    {
        using solvers::Failure;
        using solvers::Operation;
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<Failure>("failure");
        QTest::newRow("divisor 0") << Operation::Divide << 5.0 << 0.0 << Failure::DivisionByZero;
        QTest::newRow("divisor minus 0") << Operation::Divide << 5.0 << -0.0 << Failure::DivisionByZero;
        QTest::newRow("0 / 0") << Operation::Divide << 0.0 << 0.0 << Failure::DivisionByZero;
        QTest::newRow("infinite first factor") << Operation::Multiply << kInfinity << 1.0 << Failure::Overflow;
        QTest::newRow("infinite second factor") << Operation::Multiply << 1.0 << -kInfinity << Failure::Overflow;
        QTest::newRow("infinite factor times 0") << Operation::Multiply << kInfinity << 0.0 << Failure::Overflow;
        QTest::newRow("product overflows") << Operation::Multiply << 1e200 << 1e200 << Failure::Overflow;
        QTest::newRow("negative product overflows") << Operation::Multiply << -1e200 << 1e200 << Failure::Overflow;
        QTest::newRow("quotient overflows") << Operation::Divide << 1e300 << 1e-300 << Failure::Overflow;
        QTest::newRow("infinite divisor") << Operation::Divide << 5.0 << kInfinity << Failure::Overflow;
        // An input out of range is reported before the division is tried.
        QTest::newRow("infinite dividend over 0") << Operation::Divide << kInfinity << 0.0 << Failure::Overflow;
        QTest::newRow("infinite Celsius") << Operation::CelsiusToKelvin << -kInfinity << 0.0 << Failure::Overflow;
    }
    void failures()
    {
        QFETCH(solvers::Operation, operation);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(solvers::Failure, failure);
        const solvers::Outcome outcome = solvers::calculate(operation, first, second);
        QVERIFY(outcome.failure.has_value());
        QCOMPARE(*outcome.failure, failure);
    }

    void failureMessages()
    {
        QCOMPARE(solvers::failureMessage(solvers::Failure::DivisionByZero), QStringLiteral("Division by zero"));
        QCOMPARE(solvers::failureMessage(solvers::Failure::Overflow), QStringLiteral("Overflow"));
    }
};

VORELLE_TEST_CLASS(TestSolverCalculation)
#include "tst_solvercalculation.moc"
