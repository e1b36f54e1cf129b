#include "core/text/numbers.h"
#include "support/testmain.h"

#include <QLocale>

#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void formatGeneral_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("three calcium") << 3 * 40.078 << "120.234";
        QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("speed of light") << 5E-7 * 6E14 << "300000000";
        QTest::newRow("kelvin") << 36.6 + 273 << "309.6";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -80.156 << "-80.156";
        QTest::newRow("just below 1E15") << 999999999999999.0 << "999999999999999";
        QTest::newRow("1E15") << 1E15 << "1E+15";
        QTest::newRow("16 digits") << 1234567890123456.0 << "1.23456789012346E+15";
        QTest::newRow("small") << 2.5E-05 << "2.5E-05";
        QTest::newRow("0.1 plain") << 0.1 << "0.1";
        QTest::newRow("1E-4 plain") << 1E-4 << "0.0001";
        QTest::newRow("huge") << 1E300 << "1E+300";
        QTest::newRow("tiny") << 1E-300 << "1E-300";
        QTest::newRow("whole") << 2000.0 << "2000";
    }
    void formatGeneral()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numbers::formatGeneral(value), text);
    }

    void formatGeneralUsesTheUsersSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(numbers::formatGeneral(2.5), QStringLiteral("2,5"));
        QCOMPARE(numbers::formatGeneral(2.5E-05), QStringLiteral("2,5E-05"));
        QCOMPARE(numbers::formatGeneralC(2.5), QStringLiteral("2.5"));
        QLocale::setDefault(QLocale::c());
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("plain") << "25" << 25.0;
        QTest::newRow("negative") << "-273" << -273.0;
        QTest::newRow("fraction") << "36.6" << 36.6;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("blank inside") << "1 000" << 1000.0;
        QTest::newRow("blanks, tabs, breaks") << " \t1\n2\r3 " << 123.0;
        QTest::newRow("unit after blank") << "18 g" << 18.0;
        QTest::newRow("E exponent") << "5E-7" << 5E-7;
        QTest::newRow("D exponent") << "1D2" << 100.0;
        QTest::newRow("lower-case e") << "6e14" << 6E14;
        QTest::newRow("exponent without digits") << "3E" << 3.0;
        QTest::newRow("exponent sign only") << "3E-" << 3.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("leading comma") << ",5" << 0.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("sign after blank") << " - 4" << -4.0;
        QTest::newRow("two signs") << "--4" << 0.0;
        QTest::newRow("underflow") << "1E-400" << 0.0;
        QTest::newRow("full-width digits") << QString::fromUtf8("\uFF11\uFF12") << 0.0;
        QTest::newRow("NaN is text") << "NaN" << 0.0;
        QTest::newRow("Infinity is text") << "Infinity" << 0.0;
        QTest::newRow("long zeros then one") << QString(5000, u'0') + "1" << 1.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(numbers::leadingNumber(text), value);
    }

    void leadingNumberOverflowIsInfinite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("1E999") << "1E999" << inf;
        QTest::newRow("-1E999") << "-1E999" << -inf;
        QTest::newRow("400 digits") << QString(400, u'9') << inf;
        QTest::newRow("giant exponent") << "1E99999999999999999999999" << inf;
        QTest::newRow("giant negative exponent") << "1E-99999999999999999999999" << 0.0;
        QTest::newRow("small mantissa, big exponent") << "0.0000001E310" << 1E303;
    }
    void leadingNumberOverflowIsInfinite()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(numbers::leadingNumber(text), value);
    }

    void toQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("three") << "3" << true << 3;
        QTest::newRow("2.5 to even") << "2.5" << true << 2;
        QTest::newRow("3.5 to even") << "3.5" << true << 4;
        QTest::newRow("-2.5 to even") << "-2.5" << true << -2;
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("smallest") << "-32768" << true << -32768;
        QTest::newRow("rounds into range") << "32767.4" << true << 32767;
        QTest::newRow("rounds out of range") << "32767.5" << false << 0;
        QTest::newRow("too large") << "32768" << false << 0;
        QTest::newRow("too small") << "-32769" << false << 0;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("negative") << "-2" << true << -2;
        QTest::newRow("blanks around") << "  7 " << true << 7;
        QTest::newRow("exponent") << "1E3" << true << 1000;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks") << "   " << false << 0;
        QTest::newRow("word") << "three" << false << 0;
        QTest::newRow("trailing word") << "3 moles" << false << 0;
        QTest::newRow("NaN") << "NaN" << false << 0;
        QTest::newRow("infinity") << "inf" << false << 0;
        QTest::newRow("1E999") << "1E999" << false << 0;
        QTest::newRow("comma is no C notation") << "1,000" << false << 0;
        QTest::newRow("comma decimal is no C notation") << "2,5" << false << 0;
    }
    void toQuantityInTheUsersNotation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("German decimal comma") << "de_DE" << "2,5" << true << 2;
        QTest::newRow("German 3,5") << "de_DE" << "3,5" << true << 4;
        QTest::newRow("German: 40,078 is forty") << "de_DE" << "40,078" << true << 40;
        QTest::newRow("English grouping") << "en_US" << "1,000" << true << 1000;
        QTest::newRow("full stop everywhere") << "de_DE" << "2.5" << true << 2;
    }
    void toQuantityInTheUsersNotation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        QLocale::setDefault(QLocale(locale));
        const std::optional<std::int16_t> quantity = numbers::toQuantity(text);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(quantity.has_value(), valid);
        if (valid)
            QCOMPARE(int(*quantity), value);
    }

    void toQuantity()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<std::int16_t> quantity = numbers::toQuantity(text);
        QCOMPARE(quantity.has_value(), valid);
        if (valid)
            QCOMPARE(int(*quantity), value);
    }
};

VORELLE_TEST_CLASS(TestNumbers)
#include "tst_numbers.moc"
