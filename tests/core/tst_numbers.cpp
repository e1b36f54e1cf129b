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

    // A figure as data writes it, in the notation of the user's locale: the
    // digits kept, the decimal sign swapped, thousands marked from five digits.
    void localFigure_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C keeps the figure") << "C" << "234.32" << "234.32";
        QTest::newRow("C keeps trailing zeros") << "C" << "65.20" << "65.20";
        QTest::newRow("English groups five digits") << "en_US" << "211100" << "211,100";
        QTest::newRow("English keeps four digits") << "en_US" << "1615" << "1615";
        QTest::newRow("German decimal comma") << "de_DE" << "200.592" << "200,592";
        QTest::newRow("German negative") << "de_DE" << "-38.83" << "-38,83";
        QTest::newRow("German reads English thousands") << "de_DE" << "211,100" << "211.100";
        QTest::newRow("German four digits stay whole") << "de_DE" << "1615" << "1615";
        QTest::newRow("German grouped with decimals") << "de_DE" << "24110.5" << "24.110,5";
        QTest::newRow("French narrow blank") << "fr_FR" << "211100" << QStringLiteral("211\u202F100");
        QTest::newRow("French decimal comma") << "fr_FR" << "101.325" << "101,325";
        QTest::newRow("Spanish decimal comma") << "es_ES" << "22.711" << "22,711";
        QTest::newRow("not a figure stays") << "de_DE" << "2.5E-3" << "2.5E-3";
        QTest::newRow("empty stays") << "de_DE" << "" << "";
    }
    void localFigure()
    {
        QFETCH(QString, locale);
        QFETCH(QString, written);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        const QString result = numbers::localFigure(written);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(result, shown);
    }

    // Only figures change in a text: element symbols with mass numbers,
    // configurations and lists stay as written.
    void localFigures_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("german");
        QTest::newRow("melting point") << "234.32 K(-38.83 °C, -37.89 °F)" << "234,32 K(-38,83 °C, -37,89 °F)";
        QTest::newRow("mass with uncertainty") << "200.592(3) g/mol" << "200,592(3) g/mol";
        QTest::newRow("thousands in a note") << "99Tc = 211,100 years" << "99Tc = 211.100 years";
        QTest::newRow("a list is no figure") << "2, 8, 18, 7" << "2, 8, 18, 7";
        QTest::newRow("configuration") << "[Xe] 4f14 5d10 6s2" << "[Xe] 4f14 5d10 6s2";
        QTest::newRow("range") << "(4300–4700) K(4027–4427 °C,7280–8000 °F)" << "(4300–4700) K(4027–4427 °C,7280–8000 °F)";
        QTest::newRow("pressure") << "(at 2.5 MPa) 0.95 K" << "(at 2,5 MPa) 0,95 K";
        QTest::newRow("two figures glued by a comma") << "1.5,2.5" << "1.5,2.5";
    }
    void localFigures()
    {
        QFETCH(QString, written);
        QFETCH(QString, german);
        QCOMPARE(numbers::localFigures(written), written); // C: as written
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString result = numbers::localFigures(written);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(result, german);
    }

    // The designed calculators' reading in a language with a decimal comma:
    // the comma and the full stop read as decimals, an ambiguous text refused.
    void leadingNumberAs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "1,5" << QChar(u',') << true << 1.5;
        QTest::newRow("comma with unit") << "18,5 g" << QChar(u',') << true << 18.5;
        QTest::newRow("full stop") << "1.5" << QChar(u',') << true << 1.5;
        QTest::newRow("comma and exponent") << "2,5E-3" << QChar(u',') << true << 2.5E-3;
        QTest::newRow("no number reads 0") << "abc" << QChar(u',') << true << 0.0;
        QTest::newRow("both signs refused") << "1.234,5" << QChar(u',') << false << 0.0;
        QTest::newRow("two commas refused") << "1,234,5" << QChar(u',') << false << 0.0;
        QTest::newRow("design: comma stops") << "1,5" << QChar(u'.') << true << 1.0;
        QTest::newRow("design: full stop") << "1.5" << QChar(u'.') << true << 1.5;
    }
    void leadingNumberAs()
    {
        QFETCH(QString, text);
        QFETCH(QChar, decimal);
        QFETCH(bool, read);
        QFETCH(double, value);
        const std::optional<double> result = numbers::leadingNumberAs(text, decimal);
        QCOMPARE(result.has_value(), read);
        if (read)
            QCOMPARE(*result, value);
        else
            QVERIFY(numbers::ambiguityMessage(text, decimal).has_value());
    }

    // The advice names the separator the reader accepts, with examples in it.
    void typingAdviceNamesTheSeparator()
    {
        QCOMPARE(numbers::typingAdvice(u"101.3", u"2.5E-3"),
                 QStringLiteral("Type digits with a full stop for the decimal point, such as 101.3 or 2.5E-3."));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString two = numbers::typingAdvice(u"101.3", u"2.5E-3");
        const QString one = numbers::typingAdvice(u"25.0");
        QLocale::setDefault(QLocale::c());
        QCOMPARE(two, QStringLiteral("Type digits with a comma for the decimals, such as 101,3 or 2,5E-3."));
        QCOMPARE(one, QStringLiteral("Type digits with a comma for the decimals, such as 25,0."));
    }
};

VORELLE_TEST_CLASS(TestNumbers)
#include "tst_numbers.moc"
