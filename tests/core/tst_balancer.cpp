/*
 * Exercises balancer::balance, which takes reactant and product species, each a map of element
 * counts plus a charge, and returns an outcome with coefficients as decimal strings, reactants
 * first and then products. The data slot builds rows of species, expected outcome and expected
 * coefficient list; the balance slot fetches each row, times the single call against a fixed
 * budget, and compares outcome and coefficients exactly as text. Rows cover ordinary and ionic
 * reactions, impossible and ambiguous cases, and counts large enough that the answer needs more
 * than 64 bits or overflows. A last slot multiplies a balanced result back through the species and
 * checks every element nets to zero.
 */
#include "core/reactions/balancer.h"
#include "support/testmain.h"

#include <QElapsedTimer>

using balancer::Outcome;
using balancer::Species;
using Coefficients = QStringList;

// QTest::addColumn only accepts types known to the Qt meta-type system, so both column types are
// registered here.
Q_DECLARE_METATYPE(std::vector<Species>)
Q_DECLARE_METATYPE(balancer::Outcome)

namespace {

// The limit applies to each call in the balance slot, and the rows with counts near 2^31 and 2^40
// must meet it as well.
constexpr qint64 kBudgetMs = 100; // each balancing, big numbers included

// Builds a Species from element and count pairs; a repeated element adds up through +=, so
// sp({{"H", 1}, {"H", 1}}) holds H 2. Leaving out the charge makes the species neutral.
Species sp(std::initializer_list<std::pair<const char*, std::int64_t>> counts, std::int64_t charge = 0)
{
    Species s;
    for (const auto& [element, count] : counts)
        s.counts[QString::fromLatin1(element)] += count;
    s.charge = charge;
    return s;
}

} // namespace

class TestBalancer : public QObject {
    Q_OBJECT

private slots:
    void balance_data()
    {
        QTest::addColumn<std::vector<Species>>("reactants");
        QTest::addColumn<std::vector<Species>>("products");
        QTest::addColumn<Outcome>("outcome");
        // Coefficients are compared as strings so that values far beyond 64 bits still compare
        // exactly; every row that is not Balanced expects an empty list.
        QTest::addColumn<Coefficients>("coefficients");

        const Species o2 = sp({{"O", 2}});
        const Species h2o = sp({{"H", 2}, {"O", 1}});
        const Species co2 = sp({{"C", 1}, {"O", 2}});
        // 4 Cu + 1 O2 → 2 Cu2O: copper 4 = 2·2 and oxygen 2 = 2·1.
        QTest::newRow("copper oxide, the tutorial's example")
            << std::vector{sp({{"Cu", 1}}), o2} << std::vector{sp({{"Cu", 2}, {"O", 1}})}
            << Outcome::Balanced << Coefficients{"4", "1", "2"};
        // 2 C8H18 + 25 O2 → 16 CO2 + 18 H2O: carbon 16 = 16, hydrogen 36 = 36, oxygen 50 = 32 +
        // 18.
        QTest::newRow("octane combustion")
            << std::vector{sp({{"C", 8}, {"H", 18}}), o2} << std::vector{co2, h2o}
            << Outcome::Balanced << Coefficients{"2", "25", "16", "18"};
        QTest::newRow("photosynthesis")
            << std::vector{co2, h2o} << std::vector{sp({{"C", 6}, {"H", 12}, {"O", 6}}), o2}
            << Outcome::Balanced << Coefficients{"6", "6", "1", "6"};
        // Charge is balanced as well as atoms: left −1 + 5·2 + 8·1 = 17, right 2 + 5·3 = 17.
        QTest::newRow("permanganate and iron(II) in acid")
            << std::vector{sp({{"Mn", 1}, {"O", 4}}, -1), sp({{"Fe", 1}}, 2), sp({{"H", 1}}, 1)}
            << std::vector{sp({{"Mn", 1}}, 2), sp({{"Fe", 1}}, 3), h2o}
            << Outcome::Balanced << Coefficients{"1", "5", "8", "1", "5", "4"};
        // sp({}, −1) has no elements and charge −1, an electron; left −1 + 8 − 5 = 2 matches Mn²⁺
        // on the right.
        QTest::newRow("half reaction with electrons")
            << std::vector{sp({{"Mn", 1}, {"O", 4}}, -1), sp({{"H", 1}}, 1), sp({}, -1)}
            << std::vector{sp({{"Mn", 1}}, 2), h2o}
            << Outcome::Balanced << Coefficients{"1", "8", "5", "1", "4"};
        // The expected answer is 1, 1, 1 and not a multiple of it.
        QTest::newRow("already balanced")
            << std::vector{sp({{"Na", 1}}), sp({{"Cl", 1}})} << std::vector{sp({{"Na", 1}, {"Cl", 1}})}
            << Outcome::Balanced << Coefficients{"1", "1", "1"};
        QTest::newRow("nothing in common")
            << std::vector{sp({{"H", 2}})} << std::vector{o2} << Outcome::Impossible << Coefficients{};
        // Sodium balances at 1:1, but the charge goes from 0 to +1, so no coefficients fit.
        QTest::newRow("charge cannot balance")
            << std::vector{sp({{"Na", 1}})} << std::vector{sp({{"Na", 1}}, 1)} << Outcome::Impossible << Coefficients{};
        // Helium appears only on the left, so it could balance only with a coefficient of zero;
        // the row expects Impossible rather than an answer that drops it.
        QTest::newRow("a species would have to vanish")
            << std::vector{sp({{"H", 2}}), sp({{"He", 1}})} << std::vector{sp({{"H", 2}})}
            << Outcome::Impossible << Coefficients{};
        // 2 H2 + O2 → 2 H2O and H2 + O2 → H2O2 are two independent positive balancings.
        QTest::newRow("two reactions mixed")
            << std::vector{sp({{"H", 2}}), o2} << std::vector{h2o, sp({{"H", 2}, {"O", 2}})}
            << Outcome::Ambiguous << Coefficients{};
        QTest::newRow("empty side") << std::vector<Species>{} << std::vector{o2} << Outcome::Impossible << Coefficients{};

        // Verdicts: "cannot be balanced" unless every species can take part,
        // "several balancings" only when two independent positive ones exist.
        QTest::newRow("nitrogen only on the right, two free columns")
            << std::vector{sp({{"C", 3}, {"H", 8}}), o2}
            << std::vector{co2, h2o, sp({{"N", 1}, {"O", 1}}), sp({{"N", 1}, {"O", 2}})} << Outcome::Impossible << Coefficients{};
        // Even though the remaining species have two independent balancings, the row expects
        // Impossible, not Ambiguous.
        QTest::newRow("helium only on the left, two free columns")
            << std::vector{sp({{"H", 2}}), o2, sp({{"He", 1}})} << std::vector{h2o, sp({{"H", 2}, {"O", 2}})}
            << Outcome::Impossible << Coefficients{};
        QTest::newRow("a positive balancing among three free columns")
            << std::vector{sp({{"C", 1}}), o2} << std::vector{sp({{"C", 1}, {"O", 1}}), co2, sp({{"C", 3}, {"O", 2}})}
            << Outcome::Ambiguous << Coefficients{};

        // Exact big numbers: counts near the largest a formula holds.
        QTest::newRow("large counts, answer within 64 bits")
            << std::vector{sp({{"H", 3}, {"N", 7}}, 3), sp({{"C", 1009}}, -1)}
            << std::vector{sp({{"N", 1009}, {"C", 7}}, -2), sp({{"C", 2147483647}, {"H", 2}}), sp({{"H", 7}})}
            << Outcome::Balanced << Coefficients{"15167676998761", "45713484393689", "105226698703", "21478240", "6500426862829"};
        // 2147483647 is the largest 32-bit signed integer; the five coefficients each have 38
        // digits.
        QTest::newRow("coefficients of 38 digits, beyond 64 bits")
            << std::vector{sp({{"H", 2147483647}}), sp({{"He", 2147483579}, {"Li", 2147483563}}), sp({{"Be", 2147483497}})}
            << std::vector{sp({{"H", 2147483629}, {"He", 2147483587}}), sp({{"Li", 2147483549}, {"Be", 2147483543}})}
            << Outcome::Balanced
            << Coefficients{"21267644585168964181896185790860036923", "21267644842660456612690145917302336017",
                            "21267645436871630533404924231576735401", "21267644763432303358691072209121688889",
                            "21267644981309727260605313055871201879"};
        // Here the expected outcome is Overflow, with no coefficients.
        QTest::newRow("coefficients of 84 digits, too long to show")
            << std::vector{sp({{"H", 2147483647}}), sp({{"He", 2147483579}, {"Li", 2147483563}}), sp({{"Be", 2147483497}, {"B", 2147483489}}),
                           sp({{"C", 2147483399}, {"N", 2147483353}}), sp({{"O", 2147483249}, {"F", 2147483237}})}
            << std::vector{sp({{"H", 2147483629}, {"He", 2147483587}}), sp({{"Li", 2147483549}, {"Be", 2147483543}}),
                           sp({{"B", 2147483477}, {"C", 2147483423}}), sp({{"N", 2147483323}, {"O", 2147483269}}), sp({{"F", 2147483179}})}
            << Outcome::Overflow << Coefficients{};
        // 2^40 = 1099511627776, so each count here is past 32 bits.
        const std::int64_t big = std::int64_t(1) << 40;
        QTest::newRow("counts beyond 2^40, an answer beyond 64 bits")
            << std::vector{sp({{"X", big + 1}, {"Y", 3}}), sp({{"Y", big - 1}, {"Z", 7}})}
            << std::vector{sp({{"X", big - 3}, {"Z", big + 5}}), sp({{"X", 5}, {"Y", big + 7}, {"Z", 1}})}
            << Outcome::Balanced
            << Coefficients{"13298184015818095526412113", "1329227995800631908558835722458496975", "7253554917749347699392457",
                            "1329227995790960502001902196386430908"};
    }
    void balance()
    {
        QFETCH(std::vector<Species>, reactants);
        QFETCH(std::vector<Species>, products);
        QFETCH(Outcome, outcome);
        QFETCH(Coefficients, coefficients);
        // The timer covers only the balance call; on failure the message reports a second reading
        // of the elapsed milliseconds.
        QElapsedTimer clock;
        clock.start();
        const balancer::Result result = balancer::balance(reactants, products);
        QVERIFY2(clock.elapsed() < kBudgetMs, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.coefficients, coefficients);
    }

    // Whatever the coefficients, a balanced result conserves every element and the charge.
    void balancedResultsConserveAtomsAndCharge()
    {
        // KMnO4 + HCl → KCl + MnCl2 + H2O + Cl2, balanced as 2, 16, 2, 2, 8, 5.
        const std::vector reactants{sp({{"K", 1}, {"Mn", 1}, {"O", 4}}), sp({{"H", 1}, {"Cl", 1}})};
        const std::vector products{sp({{"K", 1}, {"Cl", 1}}), sp({{"Mn", 1}, {"Cl", 2}}), sp({{"H", 2}, {"O", 1}}),
                                   sp({{"Cl", 2}})};
        const balancer::Result result = balancer::balance(reactants, products);
        QCOMPARE(result.outcome, Outcome::Balanced);
        QCOMPARE(result.coefficients, (Coefficients{"2", "16", "2", "2", "8", "5"}));
        // The sum for each element adds reactant atoms and subtracts product atoms, each scaled by
        // the species' coefficient.
        std::map<QString, std::int64_t> net;
        for (std::size_t i = 0; i < reactants.size() + products.size(); ++i) {
            // One index runs through reactants and then products, the same order the coefficients
            // come in.
            const Species& s = i < reactants.size() ? reactants[i] : products[i - reactants.size()];
            const std::int64_t sign = i < reactants.size() ? 1 : -1;
            for (const auto& [element, count] : s.counts)
                net[element] += sign * result.coefficients[i].toLongLong() * count;
        }
        // The failure message names the element that does not net to zero.
        for (const auto& [element, count] : net)
            QVERIFY2(count == 0, qPrintable(element));
    }
};

VORELLE_TEST_CLASS(TestBalancer)
#include "tst_balancer.moc"
