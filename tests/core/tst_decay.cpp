/*
 * Tests the decay module: solving N = N0·(1/2)^(t/T½) for whichever figure is unknown, refusing
 * unusable inputs, activity and decay constant for nuclides from the table, parsing and writing
 * durations, and decay chains. decay::solve and decay::parseDuration return a variant of a double
 * or a Refusal; each test first checks which alternative it got, then compares the value or
 * searches the refusal message for an expected phrase. Data slots feed rows to the slot of the
 * same name; the other slots check fixed cases directly. Chain tests walk decay::chain step by
 * step, collecting each nuclide's symbol and the name of the decay leading away from it.
 */
#include "core/nuclides/decay.h"
#include "core/nuclides/nuclides.h"
#include "support/testmain.h"

#include <cmath>
#include <limits>

// Registers the enum so it can be a QTest column.
Q_DECLARE_METATYPE(decay::Unknown)

namespace {

// Seconds per year; fractionLeft, parseDuration and durationText are all checked in seconds.
constexpr double kYear = decay::kSecondsPerYear;

// What a refusal says, for a failing check's message; empty for a value.
QString refusalText(const std::variant<double, decay::Refusal>& result)
{
    // get_if gives null when the variant holds a double, so a value yields an empty string.
    const auto* refusal = std::get_if<decay::Refusal>(&result);
    return refusal ? refusal->message : QString();
}

// Relative tolerance: actual 25.0002 against 25 with 1e-5 passes, since 0.0002 ≤ 0.00025. When
// expected is 0 only an exact 0 passes this test, which is why textbookProblems allows that case
// separately.
bool near(double actual, double expected, double relative)
{
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

} // namespace

// N = N0 · (1/2)^(t/T½): textbook problems worked by hand, one for each
// unknown, the units of time, and figures no calculator should take.
class TestDecay : public QObject {
    Q_OBJECT

private slots:
    // Columns are in the order solve receives them in braces; the figure being solved for is
    // written as 0. Time and half-life share one unit within a row, since only their ratio enters
    // the formula.
    void textbookProblems_data()
    {
        QTest::addColumn<decay::Unknown>("unknown");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("halfLife");
        QTest::addColumn<double>("expected");
        using U = decay::Unknown;
        // 100 g of carbon-14 after two half-lives: a quarter is left.
        QTest::newRow("amount left, two half-lives") << U::Remaining << 100.0 << 0.0 << 11400.0 << 5700.0 << 25.0;
        // Iodine-131, 8 days: 12.5 mg left after 24 days came from 100 mg.
        QTest::newRow("starting amount, three half-lives") << U::Initial << 0.0 << 12.5 << 24.0 << 8.0 << 100.0;
        // 80 mg to 10 mg with a half-life of 6 h: three half-lives, 18 h.
        QTest::newRow("time, 80 to 10 mg") << U::Time << 80.0 << 10.0 << 0.0 << 6.0 << 18.0;
        // 200 to 50 counts in 10 minutes: two half-lives of 5 minutes.
        QTest::newRow("half-life, 200 to 50") << U::HalfLife << 200.0 << 50.0 << 10.0 << 0.0 << 5.0;
        // Cobalt-60 after one year: 2^(-1/5.2714) = 0.87679.
        QTest::newRow("part of a half-life") << U::Remaining << 1.0 << 0.0 << 1.0 << 5.2714 << 0.876786;
        // 1/1000 left of radon-222 (3.8215 d): log2(1000) · 3.8215 = 38.084 d.
        QTest::newRow("time to a thousandth") << U::Time << 1000.0 << 1.0 << 0.0 << 3.8215 << 38.08424;
        // With t = 0, (1/2)^0 = 1, so all 7 remain.
        QTest::newRow("no time, nothing decays") << U::Remaining << 7.0 << 0.0 << 0.0 << 3.0 << 7.0;
        // Remaining equals initial, so log2(7/7) = 0 half-lives and the time is 0.
        QTest::newRow("nothing decayed, no time passed") << U::Time << 7.0 << 7.0 << 0.0 << 3.0 << 0.0;
    }
    void textbookProblems()
    {
        QFETCH(decay::Unknown, unknown);
        QFETCH(double, initial);
        QFETCH(double, remaining);
        QFETCH(double, time);
        QFETCH(double, halfLife);
        QFETCH(double, expected);
        // The brace order initial, remaining, time, halfLife must match what solve expects.
        const auto result = decay::solve(unknown, {initial, remaining, time, halfLife});
        // QVERIFY2 returns from the slot on failure, so std::get below is never reached on a
        // refusal; the message shows the refusal text.
        QVERIFY2(std::holds_alternative<double>(result), qPrintable(refusalText(result)));
        QVERIFY2(near(std::get<double>(result), expected, 1e-5) || (expected == 0 && std::get<double>(result) == 0),
                 qPrintable(QString::number(std::get<double>(result), 'g', 10)));
    }

    // Each row expects a Refusal; only a phrase of its message is checked, so the rest of the
    // wording may change.
    void hostileFigures_data()
    {
        QTest::addColumn<decay::Unknown>("unknown");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("halfLife");
        QTest::addColumn<QString>("message");
        using U = decay::Unknown;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("negative time") << U::Remaining << 100.0 << 0.0 << -5.0 << 5700.0 << "time does not run backwards";
        QTest::newRow("zero half-life") << U::Remaining << 100.0 << 0.0 << 5.0 << 0.0 << "half-life must be a number greater than zero";
        QTest::newRow("negative half-life") << U::Time << 100.0 << 50.0 << 0.0 << -1.0 << "half-life must be";
        QTest::newRow("NaN amount") << U::Remaining << nan << 0.0 << 5.0 << 5.0 << "starting amount must be";
        QTest::newRow("infinite time") << U::Remaining << 1.0 << 0.0 << inf << 5.0 << "time must be";
        // Solving for time with nothing left would need infinitely many half-lives.
        QTest::newRow("zero left") << U::Time << 100.0 << 0.0 << 0.0 << 5.0 << "amount left must be";
        QTest::newRow("more left than there was") << U::Time << 10.0 << 20.0 << 0.0 << 5.0 << "cannot be more than the starting amount";
        // The amount did not change over 3 time units, so no half-life can be found.
        QTest::newRow("nothing decayed: no half-life") << U::HalfLife << 10.0 << 10.0 << 3.0 << 0.0 << "Nothing has decayed";
        // The amount halved in zero time, which would take a half-life of zero.
        QTest::newRow("decayed in no time") << U::HalfLife << 10.0 << 5.0 << 0.0 << 0.0 << "in no time";
        // The starting amount would be 1e308 · 2^10 ≈ 1.02e311, past the largest double, about
        // 1.8e308.
        QTest::newRow("1e308 grows beyond a double") << U::Initial << 0.0 << 1e308 << 10.0 << 1.0 << "too large";
        // 2^(−1e308) underflows to zero, and the row expects a refusal rather than 0.
        QTest::newRow("1e308 half-lives leave nothing") << U::Remaining << 1.0 << 0.0 << 1e308 << 1.0 << "too small";
    }
    void hostileFigures()
    {
        QFETCH(decay::Unknown, unknown);
        QFETCH(double, initial);
        QFETCH(double, remaining);
        QFETCH(double, time);
        QFETCH(double, halfLife);
        QFETCH(QString, message);
        const auto result = decay::solve(unknown, {initial, remaining, time, halfLife});
        const auto* refusal = std::get_if<decay::Refusal>(&result);
        // QVERIFY returns before the null pointer is dereferenced.
        QVERIFY(refusal);
        QVERIFY2(refusal->message.contains(message), qPrintable(refusal->message));
    }

    void hugeButFiniteFiguresWork()
    {
        // 1e308 atoms halve to 5e307; a time of 1e308 s with a like half-life is one half-life.
        QCOMPARE(std::get<double>(decay::solve(decay::Unknown::Remaining, {1e308, 0, 1, 1})), 5e307);
        // Time and half-life are equal, so the ratio is one half-life and 8 becomes 4.
        QCOMPARE(std::get<double>(decay::solve(decay::Unknown::Remaining, {8, 0, 1e308, 1e308})), 4.0);
        // The expected figure is a difference of logarithms, because the ratio 1e308 / 1e-308 =
        // 1e616 itself would overflow a double.
        QCOMPARE(std::get<double>(decay::solve(decay::Unknown::Time, {1e308, 1e-308, 0, 1})), std::log2(1e308) - std::log2(1e-308));
    }

    // Expected activities are in becquerels for one mole of each nuclide, looked up by atomic
    // number and mass number.
    void activityOfOneMole_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("a");
        QTest::addColumn<double>("becquerel");
        // λ = ln 2 / T½; A = λ · 6.02214076e23. C-14: T½ = 5700 y = 1.798744787e11 s.
        QTest::newRow("C-14") << 6 << 14 << 2.320635e12;
        // I-131: 8.0249 d = 693351.36 s.
        QTest::newRow("I-131") << 53 << 131 << 6.020367e17;
        // U-238: 4.463 Gy = 1.408385611e17 s.
        QTest::newRow("U-238") << 92 << 238 << 2.963840e6;
    }
    void activityOfOneMole()
    {
        QFETCH(int, z);
        QFETCH(int, a);
        QFETCH(double, becquerel);
        // find returns null when the nuclide is absent, and QVERIFY stops the slot before it is
        // used.
        const nuclides::Nuclide* n = nuclides::table().find(z, a);
        QVERIFY(n);
        // Activity is checked two ways, through activity() and through decayConstant() times
        // Avogadro's number, against the same figure.
        const double activity = decay::activity(decay::kAvogadro, n->halfLifeSeconds);
        QVERIFY2(near(activity, becquerel, 1e-5), qPrintable(QString::number(activity, 'g', 8)));
        QVERIFY(near(decay::decayConstant(n->halfLifeSeconds) * decay::kAvogadro, becquerel, 1e-5));
    }

    void fractionLeft()
    {
        // 11400 years is two half-lives of 5700, so exactly a quarter is left; zero time leaves
        // all of it.
        QCOMPARE(decay::fractionLeft(11400 * kYear, 5700 * kYear), 0.25);
        QCOMPARE(decay::fractionLeft(0, 5), 1.0);
        // Half a half-life leaves 2^(−0.5) = √0.5; the tiny tolerance covers rounding in the
        // power.
        QVERIFY(near(decay::fractionLeft(1, 2), std::sqrt(0.5), 1e-12));
    }

    // Accepted forms include one-letter units, "min", a whole word, a capital letter, an optional
    // blank and exponent notation: 2.5 h = 9000 s, 90 min = 5400 s.
    void durations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds");
        QTest::newRow("years") << "11400y" << 11400 * kYear;
        QTest::newRow("days with a blank") << "3 d" << 3 * 86400.0;
        QTest::newRow("hours with a point") << "2.5h" << 9000.0;
        QTest::newRow("minutes") << "90min" << 5400.0;
        QTest::newRow("seconds") << "45s" << 45.0;
        QTest::newRow("exponent") << "1e3 y" << 1000 * kYear;
        QTest::newRow("words") << "2 days" << 172800.0;
        QTest::newRow("capital unit") << "3 D" << 3 * 86400.0;
        QTest::newRow("zero") << "0s" << 0.0;
    }
    void durations()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        const auto result = decay::parseDuration(text);
        QVERIFY2(std::holds_alternative<double>(result), qPrintable(refusalText(result)));
        QCOMPARE(std::get<double>(result), seconds);
    }

    void durationsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "A time is a number and a unit";
        QTest::newRow("no unit") << "3" << "needs a unit";
        QTest::newRow("unknown unit") << "3 weeks" << "\"weeks\" is not a unit of time";
        QTest::newRow("negative") << "-2d" << "time does not run backwards";
        // 1e400 is not a finite double at all.
        QTest::newRow("beyond a double") << "1e400y" << "too large";
        // 1e305 fits in a double, but at about 3.16e7 seconds per year the seconds exceed 1.8e308.
        QTest::newRow("years beyond a double") << "1e305y" << "too large";
        // "nan" and "inf" are refused with the general format message rather than read as numbers.
        QTest::newRow("NaN") << "nan d" << "A time is a number and a unit";
        QTest::newRow("inf") << "inf y" << "A time is a number and a unit";
    }
    void durationsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto result = decay::parseDuration(text);
        const auto* refusal = std::get_if<decay::Refusal>(&result);
        QVERIFY(refusal);
        QVERIFY2(refusal->message.contains(message), qPrintable(refusal->message));
    }

    void durationTexts()
    {
        // durationText picks a unit, groups thousands with a comma, uses the singular for 1, and
        // writes very large figures with a power of ten and a superscript exponent.
        QCOMPARE(decay::durationText(3 * 86400.0), QStringLiteral("3 days"));
        QCOMPARE(decay::durationText(5700 * kYear), QStringLiteral("5,700 years"));
        QCOMPARE(decay::durationText(1), QStringLiteral("1 second"));
        QCOMPARE(decay::durationText(4.463e9 * kYear), QStringLiteral("4.463 × 10⁹ years"));
    }

    void uraniumSeries()
    {
        const nuclides::Nuclide* start = nuclides::table().find(92, 238);
        QVERIFY(start);
        QStringList members, modes;
        // Each step holds a nuclide and, except at a stable end, the decay that leaves it.
        for (const decay::ChainStep& step : decay::chain(*start)) {
            members << nuclides::nuclideSymbol(*step.nuclide);
            // The final member has no decay, so modes ends up one entry shorter than members: 15
            // nuclides, 14 modes.
            if (step.decay)
                modes << nuclides::decayName(*step.decay);
        }
        QCOMPARE(members, (QStringList{"U-238", "Th-234", "Pa-234", "U-234", "Th-230", "Ra-226", "Rn-222", "Po-218",
                                        "Pb-214", "Bi-214", "Po-214", "Pb-210", "Bi-210", "Po-210", "Pb-206"}));
        QCOMPARE(modes, (QStringList{"α", "β−", "β−", "α", "α", "α", "α", "α", "β−", "β−", "α", "β−", "β−", "α"}));
        // The chain is built again here, and its last member must be stable.
        QVERIFY(decay::chain(*start).back().nuclide->isStable());
    }

    void shortChains()
    {
        // Tc-99m gives up its energy (IT) and the ground state decays to stable Ru-99.
        QStringList members;
        // The third argument of find picks the excited state that prints as Tc-99m; the result is
        // dereferenced without a null check.
        for (const decay::ChainStep& step : decay::chain(*nuclides::table().find(43, 99, 1)))
            members << nuclides::nuclideSymbol(*step.nuclide);
        QCOMPARE(members, (QStringList{"Tc-99m", "Tc-99", "Ru-99"}));
        // A stable nuclide is its own end.
        const auto stable = decay::chain(*nuclides::table().find(26, 56));
        // A stable start gives a one-step chain whose step has no decay.
        QCOMPARE(stable.size(), std::size_t(1));
        QVERIFY(!stable.front().decay);
        // Spontaneous fission leaves no single daughter: the chain stops there, unstable.
        const auto fission = decay::chain(*nuclides::table().find(98, 254));
        // The fission chain also has one step, but its nuclide is not stable.
        QCOMPARE(fission.size(), std::size_t(1));
        QVERIFY(!fission.front().nuclide->isStable());
    }
};

VORELLE_TEST_CLASS(TestDecay)
#include "tst_decay.moc"
