#include "core/text/numbers.h"
#include "core/reactions/stoichiometry.h"
#include "support/testmain.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

using stoichiometry::Amount;
using stoichiometry::Display;
using stoichiometry::Failure;
using stoichiometry::Result;
using stoichiometry::Species;
using stoichiometry::Unit;
using Amounts = std::vector<std::optional<Amount>>;

// Molar masses from standard atomic weights (C 12.011, H 1.008, O 15.999,
// Ag 107.8682, N 14.007, Na 22.98976928, Cl 35.45, Ca 40.078).
const std::vector<Species> kOctane = {
    {"C8H18", "2", 114.232, true}, {"O2", "25", 31.998, true}, {"CO2", "16", 44.009, false}, {"H2O", "18", 18.015, false}};
const std::vector<Species> kWater = {{"H2", "2", 2.016, true}, {"O2", "1", 31.998, true}, {"H2O", "2", 18.015, false}};
const std::vector<Species> kSilver = {{"AgNO3", "1", 169.8722, true}, {"NaCl", "1", 58.43976928, true},
                                      {"AgCl", "1", 143.3182, false}, {"NaNO3", "1", 84.99466928, false}};
const std::vector<Species> kMarble = {{"CaCO3", "1", 100.086, true}, {"HCl", "2", 36.458, true}, {"CaCl2", "1", 110.978, false},
                                      {"CO2", "1", 44.009, false}, {"H2O", "1", 18.015, false}};

Amount grams(double value, int figures = 3) { return {value, Unit::Grams, 0, figures}; }

const Result& resultOf(const stoichiometry::Outcome& outcome)
{
    static Result empty;
    if (const auto* failure = std::get_if<Failure>(&outcome)) {
        qWarning("failure %d at row %zu", int(failure->kind), failure->row);
        return empty;
    }
    return std::get<Result>(outcome);
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

} // namespace

// Textbook problems worked by hand (the expected figures come from the molar
// masses above and the mole ratios, not from the code under test).
class TestStoichiometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void octaneCombustion()
    {
        const Result r = resultOf(stoichiometry::compute(kOctane, {grams(10.0), {}, {}, {}}));
        QCOMPARE(r.rows.size(), std::size_t(4));
        QCOMPARE(r.limiting, std::optional<std::size_t>(0));
        QVERIFY(near(r.rows[0].moles, 10.0 / 114.232));
        QVERIFY(near(r.rows[1].moles, 10.0 / 114.232 * 25 / 2));
        QCOMPARE(stoichiometry::rowText(r, kOctane, 1, {}), QStringLiteral("35.0 g (1.09 mol) needed"));
        QCOMPARE(stoichiometry::rowText(r, kOctane, 2, {}), QStringLiteral("theoretical yield 30.8 g (0.700 mol)"));
        QCOMPARE(stoichiometry::rowText(r, kOctane, 3, {}), QStringLiteral("theoretical yield 14.2 g (0.788 mol)"));
        QCOMPARE(stoichiometry::rowText(r, kOctane, 0, {}), QStringLiteral("limiting: 10.0 g (0.0875 mol) used up"));
    }

    void limitingReagent_data()
    {
        QTest::addColumn<double>("hydrogen");
        QTest::addColumn<double>("oxygen");
        QTest::addColumn<int>("limiting");
        QTest::addColumn<QString>("hydrogenText");
        QTest::addColumn<QString>("oxygenText");
        QTest::addColumn<QString>("waterText");
        // 10.0 g H2 = 4.960 mol, 50.0 g O2 = 1.563 mol: O2 runs out, 2 x 1.563 mol H2 react.
        QTest::newRow("oxygen runs out") << 10.0 << 50.0 << 1 << "6.30 g (3.13 mol) used, 3.70 g (1.84 mol) left over"
                                         << "limiting: 50.0 g (1.56 mol) used up" << "theoretical yield 56.3 g (3.13 mol)";
        // 2.00 g H2 = 0.992 mol needs 0.496 mol O2 = 15.9 g of the 50.0 g.
        QTest::newRow("hydrogen runs out") << 2.00 << 50.0 << 0 << "limiting: 2.00 g (0.992 mol) used up"
                                           << "15.9 g (0.496 mol) used, 34.1 g (1.07 mol) left over"
                                           << "theoretical yield 17.9 g (0.992 mol)";
        QTest::newRow("zero hydrogen") << 0.0 << 50.0 << 0 << "limiting: 0 g (0 mol) used up"
                                       << "0 g (0 mol) used, 50.0 g (1.56 mol) left over" << "theoretical yield 0 g (0 mol)";
    }
    void limitingReagent()
    {
        QFETCH(double, hydrogen);
        QFETCH(double, oxygen);
        QFETCH(int, limiting);
        QFETCH(QString, hydrogenText);
        QFETCH(QString, oxygenText);
        QFETCH(QString, waterText);
        const Result r = resultOf(stoichiometry::compute(kWater, {grams(hydrogen), grams(oxygen), {}}));
        QCOMPARE(r.limiting, std::optional<std::size_t>(std::size_t(limiting)));
        QCOMPARE(stoichiometry::rowText(r, kWater, 0, {}), hydrogenText);
        QCOMPARE(stoichiometry::rowText(r, kWater, 1, {}), oxygenText);
        QCOMPARE(stoichiometry::rowText(r, kWater, 2, {}), waterText);
    }

    // 25.0 mL of 0.100 M AgNO3 (2.50 mmol) and 30.0 mL of 0.0800 M NaCl (2.40 mmol): NaCl limits.
    void precipitationBySolution()
    {
        const Amounts amounts = {Amount{25.0, Unit::SolutionMillilitres, 0.100, 3}, Amount{30.0, Unit::SolutionMillilitres, 0.0800, 3}, {}, {}};
        const Result r = resultOf(stoichiometry::compute(kSilver, amounts));
        QCOMPARE(r.limiting, std::optional<std::size_t>(1));
        QVERIFY(near(r.rows[2].moles, 2.40e-3));
        QCOMPARE(stoichiometry::rowText(r, kSilver, 2, {}), QStringLiteral("theoretical yield 0.344 g (0.00240 mol)"));
        // The AgNO3 left over, shown as millilitres of its 0.100 M solution: 0.10 mmol is 1.00 mL.
        QCOMPARE(stoichiometry::rowText(r, kSilver, 0, {Unit::SolutionMillilitres, 0.100}),
                 QStringLiteral("24.0 mL (0.00240 mol) used, 1.00 mL (1.00E-04 mol) left over"));
    }

    // 5.00 g CaCO3 = 0.04996 mol gives as many moles of CO2.
    void gasAtStp_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 °C, 100 kPa") << int(Unit::LitresStp) << "theoretical yield 1.13 L (0.0500 mol)";
        QTest::newRow("0 °C, 1 atm") << int(Unit::LitresOneAtm) << "theoretical yield 1.12 L (0.0500 mol)";
        QTest::newRow("particles") << int(Unit::Particles) << "theoretical yield 3.01E+22 particles (0.0500 mol)";
    }
    void gasAtStp()
    {
        QFETCH(int, unit);
        QFETCH(QString, text);
        const Result r = resultOf(stoichiometry::compute(kMarble, {grams(5.00), {}, {}, {}, {}}));
        QCOMPARE(stoichiometry::rowText(r, kMarble, 3, {Unit(unit), 0}), text);
    }

    // A gas given as a volume works backwards too: 1.00 L of CO2 at STP needs 4.41 g CaCO3.
    void productTargetAloneSetsTheReaction()
    {
        const Result r = resultOf(stoichiometry::compute(kMarble, {{}, {}, {}, Amount{1.00, Unit::LitresStp, 0, 3}, {}}));
        QVERIFY(!r.limiting);
        QVERIFY(near(r.rows[0].moles, 1.0 / 22.711));
        QCOMPARE(stoichiometry::rowText(r, kMarble, 0, {}), QStringLiteral("4.41 g (0.0440 mol) needed"));
    }

    void percentYield()
    {
        const Result r = resultOf(stoichiometry::compute(kOctane, {grams(10.0), {}, {}, {}}));
        const std::optional<double> percent = stoichiometry::percentYield(25.0 / 44.009, r.rows[2].moles);
        QVERIFY(percent);
        QCOMPARE(numbers::formatFigures(*percent, 3), QStringLiteral("81.1"));
        QVERIFY(!stoichiometry::percentYield(1.0, 0.0));
    }

    void figuresFollowTheLeastPreciseAmount_data()
    {
        QTest::addColumn<int>("hydrogenFigures");
        QTest::addColumn<int>("oxygenFigures");
        QTest::addColumn<int>("figures");
        QTest::newRow("both 3") << 3 << 3 << 3;
        QTest::newRow("4 and 5") << 4 << 5 << 4;
        QTest::newRow("never below 3") << 1 << 5 << 3;
    }
    void figuresFollowTheLeastPreciseAmount()
    {
        QFETCH(int, hydrogenFigures);
        QFETCH(int, oxygenFigures);
        QFETCH(int, figures);
        QCOMPARE(resultOf(stoichiometry::compute(kWater, {grams(10.0, hydrogenFigures), grams(50.0, oxygenFigures), {}})).figures, figures);
    }

    void hostileAmounts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("molarity");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("names");
        QTest::newRow("nothing") << std::nan("") << int(Unit::Grams) << 0.0 << int(Failure::Kind::NothingGiven) << "";
        QTest::newRow("negative") << -1.0 << int(Unit::Grams) << 0.0 << int(Failure::Kind::Negative) << "C8H18";
        QTest::newRow("negative molarity") << 10.0 << int(Unit::SolutionMillilitres) << -0.1 << int(Failure::Kind::Negative) << "C8H18";
        QTest::newRow("no molarity") << 10.0 << int(Unit::SolutionMillilitres) << 0.0 << int(Failure::Kind::NoMolarity) << "C8H18";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << int(Unit::Grams) << 0.0 << int(Failure::Kind::TooLarge)
                                  << "C8H18";
        // 1E308 mol of octane asks 12.5E308 mol of O2: beyond a double.
        QTest::newRow("1E308 mol") << 1e308 << int(Unit::Moles) << 0.0 << int(Failure::Kind::TooLarge) << "O2";
    }
    void hostileAmounts()
    {
        QFETCH(double, value);
        QFETCH(int, unit);
        QFETCH(double, molarity);
        QFETCH(int, kind);
        QFETCH(QString, names);
        Amounts amounts(4);
        if (!std::isnan(value))
            amounts[0] = Amount{value, Unit(unit), molarity, 3};
        const stoichiometry::Outcome outcome = stoichiometry::compute(kOctane, amounts);
        const auto* failure = std::get_if<Failure>(&outcome);
        QVERIFY(failure);
        QCOMPARE(int(failure->kind), kind);
        QVERIFY(!stoichiometry::describe(*failure, kOctane).isEmpty());
        QVERIFY(stoichiometry::describe(*failure, kOctane).contains(names));
    }

    // 1E308 g of octane is a finite number of moles, but no gram figure of O2
    // fits a double: the row says moles only, never "inf".
    void hugeMassShowsMolesOnly()
    {
        const Result r = resultOf(stoichiometry::compute(kOctane, {grams(1e308), {}, {}, {}}));
        QCOMPARE(r.rows.size(), std::size_t(4));
        const QString text = stoichiometry::rowText(r, kOctane, 1, {});
        QVERIFY2(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(text, QStringLiteral("1.09E+307 mol needed"));
    }

    // The electron has no molar mass: grams of it are refused, moles are fine.
    void electronHasNoGrams()
    {
        const std::vector<Species> reduction = {{"Ag^+", "1", 107.8682, true}, {"e^-", "1", 0.0, true}, {"Ag", "1", 107.8682, false}};
        const stoichiometry::Outcome outcome = stoichiometry::compute(reduction, {{}, grams(1.0), {}});
        QVERIFY(std::holds_alternative<Failure>(outcome));
        QCOMPARE(int(std::get<Failure>(outcome).kind), int(Failure::Kind::NoMolarMass));
        const Result r = resultOf(stoichiometry::compute(reduction, {{}, Amount{0.500, Unit::Moles, 0, 3}, {}}));
        QCOMPARE(stoichiometry::rowText(r, reduction, 2, {}), QStringLiteral("theoretical yield 53.9 g (0.500 mol)"));
    }

    void workingShowsTheTeachersSteps()
    {
        const Amounts amounts = {grams(10.0), grams(50.0), {}};
        const Result r = resultOf(stoichiometry::compute(kWater, amounts));
        const QString text = stoichiometry::working(r, kWater, amounts, {{}, {}, {}});
        for (const char* step : {"H2: n = m ÷ M = 10.0 g ÷ 2.016 g/mol = 4.96 mol", "O2: 1.56 mol ÷ 1 = 1.56 mol",
                                 "The limiting reagent is O2.", "H2O: 1.56 mol O2 × 2/1 = 3.13 mol H2O",
                                 "H2O: m = n × M = 3.13 mol × 18.015 g/mol = 56.3 g", "H2 left over: 4.96 mol − 3.13 mol = 3.70 g (1.84 mol)",
                                 "3 significant figures"})
            QVERIFY2(text.contains(QString::fromUtf8(step)), qPrintable(QString::fromUtf8(step) + QStringLiteral("\n---\n") + text));
    }
};

VORELLE_TEST_CLASS(TestStoichiometry)
#include "tst_stoichiometry.moc"
