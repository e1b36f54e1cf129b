#include "core/balancer.h"
#include "support/testmain.h"

using balancer::Outcome;
using balancer::Species;
using Coefficients = std::vector<std::int64_t>;

Q_DECLARE_METATYPE(std::vector<Species>)
Q_DECLARE_METATYPE(Coefficients)
Q_DECLARE_METATYPE(balancer::Outcome)

namespace {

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
        QTest::addColumn<Coefficients>("coefficients");

        const Species o2 = sp({{"O", 2}});
        const Species h2o = sp({{"H", 2}, {"O", 1}});
        const Species co2 = sp({{"C", 1}, {"O", 2}});
        QTest::newRow("copper oxide, the tutorial's example")
            << std::vector{sp({{"Cu", 1}}), o2} << std::vector{sp({{"Cu", 2}, {"O", 1}})}
            << Outcome::Balanced << Coefficients{4, 1, 2};
        QTest::newRow("octane combustion")
            << std::vector{sp({{"C", 8}, {"H", 18}}), o2} << std::vector{co2, h2o}
            << Outcome::Balanced << Coefficients{2, 25, 16, 18};
        QTest::newRow("photosynthesis")
            << std::vector{co2, h2o} << std::vector{sp({{"C", 6}, {"H", 12}, {"O", 6}}), o2}
            << Outcome::Balanced << Coefficients{6, 6, 1, 6};
        QTest::newRow("permanganate and iron(II) in acid")
            << std::vector{sp({{"Mn", 1}, {"O", 4}}, -1), sp({{"Fe", 1}}, 2), sp({{"H", 1}}, 1)}
            << std::vector{sp({{"Mn", 1}}, 2), sp({{"Fe", 1}}, 3), h2o}
            << Outcome::Balanced << Coefficients{1, 5, 8, 1, 5, 4};
        QTest::newRow("half reaction with electrons")
            << std::vector{sp({{"Mn", 1}, {"O", 4}}, -1), sp({{"H", 1}}, 1), sp({}, -1)}
            << std::vector{sp({{"Mn", 1}}, 2), h2o}
            << Outcome::Balanced << Coefficients{1, 8, 5, 1, 4};
        QTest::newRow("already balanced")
            << std::vector{sp({{"Na", 1}}), sp({{"Cl", 1}})} << std::vector{sp({{"Na", 1}, {"Cl", 1}})}
            << Outcome::Balanced << Coefficients{1, 1, 1};
        QTest::newRow("nothing in common")
            << std::vector{sp({{"H", 2}})} << std::vector{o2} << Outcome::Impossible << Coefficients{};
        QTest::newRow("charge cannot balance")
            << std::vector{sp({{"Na", 1}})} << std::vector{sp({{"Na", 1}}, 1)} << Outcome::Impossible << Coefficients{};
        QTest::newRow("a species would have to vanish")
            << std::vector{sp({{"H", 2}}), sp({{"He", 1}})} << std::vector{sp({{"H", 2}})}
            << Outcome::Impossible << Coefficients{};
        QTest::newRow("two reactions mixed")
            << std::vector{sp({{"H", 2}}), o2} << std::vector{h2o, sp({{"H", 2}, {"O", 2}})}
            << Outcome::Ambiguous << Coefficients{};
        QTest::newRow("empty side") << std::vector<Species>{} << std::vector{o2} << Outcome::Impossible << Coefficients{};
        const std::int64_t big = std::int64_t(1) << 40;
        QTest::newRow("numbers beyond 64 bits")
            << std::vector{sp({{"X", big + 1}, {"Y", 3}}), sp({{"Y", big - 1}, {"Z", 7}})}
            << std::vector{sp({{"X", big - 3}, {"Z", big + 5}}), sp({{"X", 5}, {"Y", big + 7}, {"Z", 1}})}
            << Outcome::Overflow << Coefficients{};
    }
    void balance()
    {
        QFETCH(std::vector<Species>, reactants);
        QFETCH(std::vector<Species>, products);
        QFETCH(Outcome, outcome);
        QFETCH(Coefficients, coefficients);
        const balancer::Result result = balancer::balance(reactants, products);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.coefficients, coefficients);
    }

    // Whatever the coefficients, a balanced result conserves every element and the charge.
    void balancedResultsConserveAtomsAndCharge()
    {
        const std::vector reactants{sp({{"K", 1}, {"Mn", 1}, {"O", 4}}), sp({{"H", 1}, {"Cl", 1}})};
        const std::vector products{sp({{"K", 1}, {"Cl", 1}}), sp({{"Mn", 1}, {"Cl", 2}}), sp({{"H", 2}, {"O", 1}}),
                                   sp({{"Cl", 2}})};
        const balancer::Result result = balancer::balance(reactants, products);
        QCOMPARE(result.outcome, Outcome::Balanced);
        QCOMPARE(result.coefficients, (Coefficients{2, 16, 2, 2, 8, 5}));
        std::map<QString, std::int64_t> net;
        for (std::size_t i = 0; i < reactants.size() + products.size(); ++i) {
            const Species& s = i < reactants.size() ? reactants[i] : products[i - reactants.size()];
            const std::int64_t sign = i < reactants.size() ? 1 : -1;
            for (const auto& [element, count] : s.counts)
                net[element] += sign * result.coefficients[i] * count;
        }
        for (const auto& [element, count] : net)
            QVERIFY2(count == 0, qPrintable(element));
    }
};

VORELLE_TEST_CLASS(TestBalancer)
#include "tst_balancer.moc"
