#include "core/text/numbers.h"
#include "support/testmain.h"

#include <QLocale>

// Amounts as students type them, with the significant figures the typing shows,
// and results written to a number of significant figures.
class TestMeasured : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void readMeasured_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("figures");
        QTest::newRow("10.0") << "10.0" << true << 10.0 << 3;
        QTest::newRow("blanks around") << "  50.0 " << true << 50.0 << 3;
        QTest::newRow("whole number's zeros") << "100" << true << 100.0 << 1;
        QTest::newRow("point after zeros") << "100." << true << 100.0 << 3;
        QTest::newRow("leading zeros") << "0.00250" << true << 0.0025 << 3;
        QTest::newRow("exponent") << "1.00E2" << true << 100.0 << 3;
        QTest::newRow("small exponent") << "2.5e-3" << true << 0.0025 << 2;
        QTest::newRow("signed") << "-4.18" << true << -4.18 << 3;
        QTest::newRow("zero") << "0" << true << 0.0 << 1;
        QTest::newRow("zero with decimals") << "0.000" << true << 0.0 << 3;
        QTest::newRow("1E308") << "1E308" << true << 1e308 << 1;
        QTest::newRow("empty") << "" << false << 0.0 << 0;
        QTest::newRow("text") << "ten" << false << 0.0 << 0;
        QTest::newRow("unit after the number") << "10 g" << false << 0.0 << 0;
        QTest::newRow("comma") << "2,5" << false << 0.0 << 0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0 << 0;
        QTest::newRow("bare exponent") << "1E" << false << 0.0 << 0;
        QTest::newRow("beyond a double") << "1E999" << false << 0.0 << 0;
        QTest::newRow("sign alone") << "-" << false << 0.0 << 0;
    }
    void readMeasured()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        QFETCH(int, figures);
        const std::optional<numbers::Measured> read = numbers::readMeasured(text);
        QCOMPARE(read.has_value(), isNumber);
        if (read) {
            QCOMPARE(read->value, value);
            QCOMPARE(read->figures, figures);
        }
    }

    void formatFigures_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("text");
        QTest::newRow("grams") << 30.820785 << 3 << "30.8";
        QTest::newRow("trailing zero kept") << 0.70033 << 3 << "0.700";
        QTest::newRow("small") << 0.0875411 << 3 << "0.0875";
        QTest::newRow("whole") << 1234.5 << 3 << "1230";
        QTest::newRow("rounds up a decade") << 9.9996 << 3 << "10.0";
        QTest::newRow("four figures") << 56.30039 << 4 << "56.30";
        QTest::newRow("particles") << 3.0085e22 << 3 << "3.01E+22";
        QTest::newRow("tiny") << 4.5e-5 << 2 << "4.5E-05";
        QTest::newRow("zero") << 0.0 << 3 << "0";
        QTest::newRow("negative") << -12.345 << 3 << "-12.3";
    }
    void formatFigures()
    {
        QFETCH(double, value);
        QFETCH(int, figures);
        QFETCH(QString, text);
        QCOMPARE(numbers::formatFigures(value, figures), text);
    }

    // The user's decimal separator, and no digit grouping in any locale.
    void formatFiguresInTheUsersLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "en_US" << "20496.5";
        QTest::newRow("German") << "de_DE" << "20496,5";
    }
    void formatFiguresInTheUsersLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        const QString written = numbers::formatFigures(20496.49, 6);
        const QString small = numbers::formatFigures(4.5e-5, 2);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(written, text);
        QCOMPARE(small, locale == QLatin1String("de_DE") ? QStringLiteral("4,5E-05") : QStringLiteral("4.5E-05"));
    }
};

VORELLE_TEST_CLASS(TestMeasured)
#include "tst_measured.moc"
