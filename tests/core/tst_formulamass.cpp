/*
 * Tests formulamass::compute, which parses a formula, asks a caller-supplied lookup for each
 * element's atomic mass, and returns an Outcome variant. The Outcome holds a Result with the molar
 * mass and per-element Shares, a ParseError, UnknownElement, LookupFailed or TooLarge. The lookup
 * is either fromTable over a fixed weight table, or a lambda that records the calls made, injects
 * failures or returns huge masses. Rows check the figures, the number and order of lookups, the
 * rounding of percentages, that nothing is looked up for a refused text, and how bad or
 * overflowing masses are named.
 */
#include "core/formula/formulamass.h"
#include "core/text/numbers.h"
#include "support/testmain.h"

#include <QHash>

#include <cmath>
#include <limits>

using formula::Problem;
// Registered so Problem can be a QTest column.
Q_DECLARE_METATYPE(formula::Problem)

namespace {

// Standard atomic weights as Elements.mdb holds them.
const QHash<QString, double>& weights()
{
    // A static local, built on first use and shared by every lookup; any symbol missing from it,
    // such as Og, makes fromTable answer NoMatch.
    static const QHash<QString, double> table{
        {"H", 1.008},   {"C", 12.011},       {"N", 14.007},    {"O", 15.999},     {"Na", 22.98976928},
        {"Mg", 24.305}, {"Al", 26.9815386},  {"Si", 28.085},   {"P", 30.973762},  {"S", 32.06},
        {"Cl", 35.45},  {"K", 39.0983},      {"Ca", 40.078},   {"Cu", 63.546},    {"Fe", 55.845},
    };
    return table;
}

// Adapts the table to the lookup signature: a missing symbol gives refdb::NoMatch, and a found one
// gives its mass as the MassAnswer.
lookups::MassAnswer fromTable(const QString& symbol)
{
    const auto it = weights().constFind(symbol);
    if (it == weights().cend())
        return refdb::NoMatch{};
    return *it;
}

// "C 10 120.11 65.19" per element, as the composition table shows them.
QStringList rows(const formulamass::Result& result)
{
    // Each row shows the percentage as hundredths divided by 100 with two decimals, so 6519
    // hundredths shows as "65.19".
    QStringList shown;
    for (const formulamass::Share& share : result.shares)
        shown << QStringLiteral("%1 %2 %3 %4")
                     .arg(share.symbol)
                     .arg(share.count)
                     .arg(numbers::formatGeneralC(share.mass), QString::number(share.hundredths / 100.0, 'f', 2));
    return shown;
}

} // namespace

// The molar mass of a whole formula, over a table of atomic masses.
class TestFormulaMass : public QObject {
    Q_OBJECT

private slots:
    // Expected figures worked out by hand from the weights above.
    void computes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("molarMass");
        QTest::addColumn<QStringList>("shares");
        // C is 10×12.011=120.11, H is 16×1.008=16.128 and O is 3×15.999=47.997; they sum to
        // 184.235, and C's share is 120.11/184.235, which is 65.19%.
        QTest::newRow("camphoric worked example") << "C10H16O3" << "184.235"
                                                  << QStringList{"C 10 120.11 65.19", "H 16 16.128 8.75", "O 3 47.997 26.05"};
        QTest::newRow("water") << "H2O" << "18.015" << QStringList{"H 2 2.016 11.19", "O 1 15.999 88.81"};
        QTest::newRow("group") << "Ca(OH)2" << "74.092"
                               << QStringList{"Ca 1 40.078 54.09", "H 2 2.016 2.72", "O 2 31.998 43.19"};
        QTest::newRow("brackets around parentheses")
            << "[Cu(NH3)4]SO4" << "227.726"
            << QStringList{"Cu 1 63.546 27.90", "H 12 12.096 5.31", "N 4 56.028 24.60", "O 4 63.996 28.10", "S 1 32.06 14.08"};
        // All three separators must give identical figures, so the rows share one expected list.
        const QStringList vitriol{"Cu 1 63.546 25.45", "H 10 10.08 4.04", "O 9 143.991 57.67", "S 1 32.06 12.84"};
        QTest::newRow("hydrate middle dot") << QString::fromUtf8("CuSO4\u00B75H2O") << "249.677" << vitriol;
        QTest::newRow("hydrate full stop") << "CuSO4.5H2O" << "249.677" << vitriol;
        QTest::newRow("hydrate asterisk") << "CuSO4*5H2O" << "249.677" << vitriol;
        // 2H2O is exactly twice water's 18.015.
        QTest::newRow("leading multiplier") << "2H2O" << "36.03" << QStringList{"H 4 4.032 11.19", "O 2 31.998 88.81"};
        QTest::newRow("nested groups") << "((CH3)3C)2O" << "130.231"
                                       << QStringList{"C 8 96.088 73.78", "H 18 18.144 13.93", "O 1 15.999 12.29"};
        QTest::newRow("one element") << "Cu" << "63.546" << QStringList{"Cu 1 63.546 100.00"};
    }
    void computes()
    {
        QFETCH(QString, text);
        QFETCH(QString, molarMass);
        QFETCH(QStringList, shares);
        const formulamass::Outcome outcome = formulamass::compute(text, fromTable);
        const auto* result = std::get_if<formulamass::Result>(&outcome);
        QVERIFY(result);
        QCOMPARE(numbers::formatGeneralC(result->molarMass), molarMass);
        QCOMPARE(rows(*result), shares);
    }

    // The cost of a formula: one lookup per distinct element, never more.
    void asksOncePerDistinctElement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("asked");
        // Repeated symbols are looked up once each, and in these rows the calls come in
        // alphabetical order of symbol.
        QTest::newRow("repeated symbols") << "CH3CH2OH" << QStringList{"C", "H", "O"};
        QTest::newRow("hydrate") << "CuSO4.5H2O" << QStringList{"Cu", "H", "O", "S"};
        QTest::newRow("ten elements") << "NaKMgCaAl(SiO4)(PO4)(NO3)Cl"
                                      << QStringList{"Al", "Ca", "Cl", "K", "Mg", "N", "Na", "O", "P", "Si"};
    }
    void asksOncePerDistinctElement()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, asked);
        QStringList calls;
        const formulamass::Outcome outcome = formulamass::compute(text, [&](const QString& symbol) {
            calls << symbol;
            return fromTable(symbol);
        });
        QVERIFY(std::holds_alternative<formulamass::Result>(outcome));
        QCOMPARE(calls, asked);
    }

    // Each percentage is the correctly rounded figure; together they make 100
    // within half a hundredth per element.
    void percentagesAddUpWithinRounding_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"C10H16O3", "H2O", "Ca(OH)2", "[Cu(NH3)4]SO4", "CuSO4.5H2O", "NaKMgCaAl(SiO4)(PO4)(NO3)Cl",
                                 "C6H12O6", "Fe2(SO4)3", "KAl(SO4)2.12H2O", "H2147483647O", "CH"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void percentagesAddUpWithinRounding()
    {
        QFETCH(QString, text);
        const formulamass::Outcome outcome = formulamass::compute(text, fromTable);
        const auto& result = std::get<formulamass::Result>(outcome);
        // Hundredths are summed as 64-bit integers, while the exact percentages and masses are
        // summed as doubles.
        std::int64_t hundredths = 0;
        double exact = 0;
        double mass = 0;
        for (const formulamass::Share& share : result.shares) {
            // Each share's mass must be exactly its count times its atomic mass.
            QCOMPARE(share.mass, double(share.count) * share.atomicMass);
            // Each hundredths figure lies within half a unit of percent×100.
            QVERIFY(std::abs(share.hundredths - share.percent * 100) <= 0.5);
            hundredths += share.hundredths;
            exact += share.percent;
            mass += share.mass;
        }
        QVERIFY(std::abs(exact - 100.0) < 1e-9);
        QCOMPARE(mass, result.molarMass);
        // The rounded total may stray from 10000 by at most half a hundredth per element, so three
        // elements allow 10000±1.
        QVERIFY2(std::abs(hundredths - 10000) * 2 <= result.shares.size(), qPrintable(QString::number(hundredths)));
    }

    void refusesWhatIsNoFormula_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("piece");
        QTest::newRow("closing parenthesis too many") << "H2O)" << Problem::UnopenedGroup << 3 << ")";
        QTest::newRow("unknown symbol") << "Xx2" << Problem::UnknownSymbol << 0 << "Xx";
        QTest::newRow("empty") << "" << Problem::Empty << 0 << "";
        QTest::newRow("unclosed group") << "Ca(OH2" << Problem::UnclosedGroup << 2 << "(";
        QTest::newRow("blank") << "H2 O" << Problem::UnexpectedCharacter << 2 << " ";
    }
    void refusesWhatIsNoFormula()
    {
        QFETCH(QString, text);
        QFETCH(Problem, problem);
        QFETCH(int, position);
        QFETCH(QString, piece);
        // Counts the lookup calls, so the final check can prove that a refused text triggers none.
        int calls = 0;
        const formulamass::Outcome outcome = formulamass::compute(text, [&](const QString& symbol) {
            ++calls;
            return fromTable(symbol);
        });
        const auto* error = std::get_if<formula::ParseError>(&outcome);
        QVERIFY(error);
        QCOMPARE(error->problem, problem);
        QCOMPARE(error->position, qsizetype(position));
        QCOMPARE(error->piece, piece);
        QCOMPARE(calls, 0); // nothing is looked up for a text that is no formula
    }

    void elementWithoutMassIsNamed()
    {
        // "Og" is a symbol the parser knows; the table has no mass for it.
        const formulamass::Outcome outcome = formulamass::compute(u"H2Og", fromTable);
        const auto* unknown = std::get_if<formulamass::UnknownElement>(&outcome);
        QVERIFY(unknown);
        QCOMPARE(unknown->symbol, QStringLiteral("Og"));
    }

    void lookupFailuresAreNamed_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("description");
        QTest::newRow("engine failure") << "Ca" << "unable to open database file";
        QTest::newRow("zero mass") << "O" << "The atomic mass stored for \"O\" is not a positive number: 0";
        QTest::newRow("negative mass") << "H" << "The atomic mass stored for \"H\" is not a positive number: -1";
        QTest::newRow("no number") << "Ca" << "The atomic mass stored for \"Ca\" is not a positive number: nan";
    }
    void lookupFailuresAreNamed()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, description);
        // The data tag chooses which failure the lambda returns, since two rows both target Ca.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const formulamass::Outcome outcome = formulamass::compute(u"Ca(OH)2", [&](const QString& asked) -> lookups::MassAnswer {
            // Other symbols answer normally, so only the row's symbol fails.
            if (asked != symbol)
                return fromTable(asked);
            if (row == u"engine failure")
                return refdb::Failure{QStringLiteral("unable to open database file"), 14};
            if (row == u"zero mass")
                return 0.0;
            if (row == u"negative mass")
                return -1.0;
            // The NaN row is described with "nan" as the stored value.
            return std::numeric_limits<double>::quiet_NaN();
        });
        const auto* failed = std::get_if<formulamass::LookupFailed>(&outcome);
        QVERIFY(failed);
        QCOMPARE(failed->symbol, symbol);
        // For a bad stored mass, the description names the symbol and quotes the value.
        QCOMPARE(failed->failure.description, description);
    }

    // Stored masses that are finite one by one but whose products or sum are
    // not: a clear outcome naming the element, never an "Infinity" result.
    void tooLargeIntermediatesAreNoResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mass"); // the atomic mass stored for every element
        QTest::addColumn<QString>("symbol");
        // 2147483647×1e300 is past the largest double, so H's share alone overflows.
        QTest::newRow("count times mass") << "H2147483647O" << 1e300 << "H";
        // Each 1e308 share is finite, but their sum is not; O is the element whose addition
        // overflows.
        QTest::newRow("sum of two finite shares") << "HO" << 1e308 << "O";
        // C's share equals the largest double, so adding H, the next in alphabetical order,
        // overflows.
        QTest::newRow("largest double, one atom each") << "CHO" << std::numeric_limits<double>::max() << "H";
    }
    void tooLargeIntermediatesAreNoResult()
    {
        QFETCH(QString, text);
        QFETCH(double, mass);
        QFETCH(QString, symbol);
        // Every symbol gets the same mass, so only the counts and the sum decide where overflow
        // happens.
        const formulamass::Outcome outcome = formulamass::compute(text, [&](const QString&) -> lookups::MassAnswer { return mass; });
        const auto* tooLarge = std::get_if<formulamass::TooLarge>(&outcome);
        QVERIFY(tooLarge);
        QCOMPARE(tooLarge->symbol, symbol);
    }

    // Huge but finite figures still give percentages between 0 and 100.
    void hugeFiniteMassesGiveSoundPercentages()
    {
        // The sum 4e307 stays finite, so H gets 3/4 (7500 hundredths) and O gets 1/4 (2500); H
        // comes first in alphabetical order.
        const formulamass::Outcome outcome = formulamass::compute(u"HO", [](const QString& symbol) -> lookups::MassAnswer {
            return symbol == u"H" ? 3e307 : 1e307;
        });
        const auto* result = std::get_if<formulamass::Result>(&outcome);
        QVERIFY(result);
        QCOMPARE(result->shares[0].hundredths, 7500);
        QCOMPARE(result->shares[1].hundredths, 2500);
    }
};

VORELLE_TEST_CLASS(TestFormulaMass)
#include "tst_formulamass.moc"
