#include "core/reactions/equation.h"
#include "core/reactions/nuclearequation.h"
#include "support/testmain.h"

using Status = nuclear::Answer::Status;

Q_DECLARE_METATYPE(nuclear::Answer::Status)

// Nuclear equations: mass number and charge conserved, one "?" worked out,
// the kind of reaction named; chemical equations left to the chemical balancer.
class TestNuclearEquations : public QObject {
    Q_OBJECT

private slots:
    void conserved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("type");
        QTest::newRow("α decay") << "U-238 -> Th-234 + α" << "U-238 -> Th-234 + α" << "" << "α decay";
        QTest::newRow("α decay, He-4") << "Ra-226 -> Rn-222 + He-4" << "Ra-226 -> Rn-222 + He-4" << "" << "α decay";
        QTest::newRow("α found") << "U-238 -> Th-234 + ?" << "U-238 -> Th-234 + α" << "α" << "α decay";
        QTest::newRow("mass number first") << "238U -> 234Th + 4He" << "238U -> 234Th + 4He" << "" << "α decay";
        QTest::newRow("super- and subscripts") << "²³⁸₉₂U → ²³⁴₉₀Th + ⁴₂He" << "²³⁸₉₂U -> ²³⁴₉₀Th + ⁴₂He" << "" << "α decay";
        QTest::newRow("names") << "uranium-238 -> thorium-234 + alpha" << "uranium-238 -> thorium-234 + alpha" << "" << "α decay";
        QTest::newRow("β− decay") << "C-14 -> N-14 + e-" << "C-14 -> N-14 + e-" << "" << "β− decay";
        QTest::newRow("β− written β-") << "I-131 -> Xe-131 + β-" << "I-131 -> Xe-131 + β-" << "" << "β− decay";
        QTest::newRow("β− found") << "C-14 -> N-14 + ?" << "C-14 -> N-14 + e⁻" << "e⁻" << "β− decay";
        QTest::newRow("daughter found") << "Co-60 -> ? + e-" << "Co-60 -> Ni-60 + e-" << "Ni-60" << "β− decay";
        QTest::newRow("β+ decay") << "Na-22 -> Ne-22 + e+" << "Na-22 -> Ne-22 + e+" << "" << "β+ decay (positron emission)";
        QTest::newRow("β+ found") << "F-18 -> O-18 + ?" << "F-18 -> O-18 + e⁺" << "e⁺" << "β+ decay (positron emission)";
        QTest::newRow("electron capture") << "K-40 + e- -> Ar-40" << "K-40 + e- -> Ar-40" << "" << "electron capture";
        QTest::newRow("captured electron found") << "Be-7 + ? -> Li-7" << "Be-7 + e⁻ -> Li-7" << "e⁻" << "electron capture";
        QTest::newRow("γ emission") << "Tc-99m -> Tc-99 + γ" << "Tc-99m -> Tc-99 + γ" << "" << "γ emission";
        QTest::newRow("fission, three neutrons") << "U-235 + n -> Ba-141 + Kr-92 + ?"
                                                << "U-235 + n -> Ba-141 + Kr-92 + 3 n" << "3 n" << "nuclear fission";
        QTest::newRow("fission, counts typed") << "U-235 + n -> Sr-94 + Xe-140 + 2n"
                                              << "U-235 + n -> Sr-94 + Xe-140 + 2 n" << "" << "nuclear fission";
        QTest::newRow("fusion") << "H-2 + H-3 -> He-4 + ?" << "H-2 + H-3 -> He-4 + n" << "n" << "nuclear fusion";
        QTest::newRow("fusion, d and t") << "d + t -> α + n" << "d + t -> α + n" << "" << "nuclear fusion";
        QTest::newRow("the first transmutation") << "N-14 + α -> O-17 + ?" << "N-14 + α -> O-17 + p" << "p" << "";
        QTest::newRow("parent found") << "? -> Th-234 + α" << "U-238 -> Th-234 + α" << "U-238" << "α decay";
        QTest::newRow("other arrows") << "C-14 => N-14 + e-" << "C-14 -> N-14 + e-" << "" << "β− decay";
        QTest::newRow("electron before the arrow") << "K-40 + e--> Ar-40" << "K-40 + e- -> Ar-40" << "" << "electron capture";
    }
    void conserved()
    {
        QFETCH(QString, text);
        QFETCH(QString, equation);
        QFETCH(QString, filled);
        QFETCH(QString, type);
        const auto answer = nuclear::answer(text);
        QVERIFY(answer);
        QVERIFY2(answer->status == Status::Conserved, qPrintable(answer->message));
        QCOMPARE(answer->equation, equation);
        QCOMPARE(answer->filled, filled);
        QCOMPARE(answer->decayType, type);
        QCOMPARE(answer->massLeft, answer->massRight);
        QCOMPARE(answer->chargeLeft, answer->chargeRight);
        QVERIFY(nuclear::looksNuclear(text) || text.startsWith(u'2'));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("mass number not conserved") << "U-238 -> Th-233 + α" << Status::NotConserved
                                                   << "The mass number is not conserved: 238 on the left, 237 on the right.";
        QTest::newRow("charge not conserved") << "U-238 -> Pa-234 + α" << Status::NotConserved
                                              << "The charge (atomic number) is not conserved: 92 on the left, 93 on the right.";
        QTest::newRow("neither") << "C-14 -> N-15 + e+" << Status::NotConserved
                                 << "The mass number is not conserved: 14 on the left, 15 on the right. "
                                    "The charge (atomic number) is not conserved: 6 on the left, 8 on the right.";
        QTest::newRow("two unknowns") << "? -> ? + α" << Status::Invalid << "Only one unknown";
        QTest::newRow("negative mass number") << "n -> U-238 + ?" << Status::Invalid << "no particle has a negative mass number";
        QTest::newRow("no particle") << "U-238 -> Th-236 + ?" << Status::Invalid << "mass number 2 and atomic number 2, which is no known nuclide.";
        QTest::newRow("negative charge with mass") << "U-238 -> Np-237 + ?" << Status::Invalid << "No particle has mass number 1 and charge -1.";
        QTest::newRow("no known nuclide") << "Og-294 + Og-294 -> ?" << Status::Invalid << "which is no known nuclide";
        QTest::newRow("no such element") << "U-238 -> Xx-234 + α" << Status::Invalid << "\"Xx-234\" is not a nuclide or particle.";
        QTest::newRow("empty place") << "U-238 -> + α" << Status::Invalid << "empty place";
        QTest::newRow("nothing changes") << "H-2 -> ?" << Status::Invalid << "nothing changes";
        QTest::newRow("nothing after the arrow") << "U-238 ->" << Status::Invalid << "no species at all";
        QTest::newRow("nothing before the arrow") << "-> He-4" << Status::Invalid << "no species at all";
    }
    void refused()
    {
        QFETCH(QString, text);
        QFETCH(Status, status);
        QFETCH(QString, message);
        const auto answer = nuclear::answer(text);
        QVERIFY(answer);
        QCOMPARE(answer->status, status);
        QVERIFY2(answer->message.contains(message), qPrintable(answer->message));
        QVERIFY(answer->equation.isEmpty());
    }

    void chemicalEquationsAreLeftAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("balanced");
        QTest::newRow("water") << "H2 + O2 -> H2O" << "2H2 + O2 -> 2H2O";
        QTest::newRow("half-equation with e-") << "Fe^3+ + e- -> Fe^2+" << "Fe^3+ + e- -> Fe^2+";
        QTest::newRow("coefficient before a symbol") << "2H2 + O2 -> 2H2O" << "2H2 + O2 -> 2H2O";
        QTest::newRow("fullerene") << "C60 + O2 -> CO2" << "C60 + 60O2 -> 60CO2";
        QTest::newRow("atoms that read as one nuclide") << "C20 -> 20C" << "C20 -> 20C";
        QTest::newRow("iron and oxygen") << "Fe + O2 -> Fe2O3" << "4Fe + 3O2 -> 2Fe2O3";
        QTest::newRow("superscript charges") << "Fe³⁺ + Sn²⁺ → Fe²⁺ + Sn⁴⁺" << "2Fe³⁺ + Sn²⁺ -> 2Fe²⁺ + Sn⁴⁺";
    }
    void chemicalEquationsAreLeftAlone()
    {
        QFETCH(QString, text);
        QFETCH(QString, balanced);
        QVERIFY(!nuclear::looksNuclear(text));
        QVERIFY(!nuclear::answer(text));
        const equation::Answer answer = equation::balance(text);
        QCOMPARE(answer.status, equation::Answer::Status::Balanced);
        QCOMPARE(answer.balanced, balanced);
        QVERIFY(!answer.nuclear);
    }

    // An arrow alone is no equation of either kind: it is never reported balanced.
    void anArrowAloneIsNoEquation()
    {
        QVERIFY(!nuclear::answer(u"->"));
        QVERIFY(!nuclear::answer(u" -> "));
        QCOMPARE(equation::balance(u"->").status, equation::Answer::Status::NotAnEquation);
    }

    // The balancer answers a nuclear equation as the window and the command line show it.
    void throughTheBalancer()
    {
        const equation::Answer fission = equation::balance(u"U-235 + n -> Ba-141 + Kr-92 + ?");
        QCOMPARE(fission.status, equation::Answer::Status::Balanced);
        QCOMPARE(fission.balanced, QStringLiteral("U-235 + n -> Ba-141 + Kr-92 + 3 n (nuclear fission)"));
        QVERIFY(fission.nuclear);
        QCOMPARE(fission.nuclear->filled, QStringLiteral("3 n"));
        QVERIFY(equation::message(fission).isEmpty());

        const equation::Answer wrong = equation::balance(u"U-238 -> Th-233 + α");
        QCOMPARE(wrong.status, equation::Answer::Status::Impossible);
        QCOMPARE(equation::message(wrong), QStringLiteral("The mass number is not conserved: 238 on the left, 237 on the right."));

        const equation::Answer unreadable = equation::balance(u"? -> ? + α");
        QCOMPARE(unreadable.status, equation::Answer::Status::NotAnEquation);
        QVERIFY(equation::message(unreadable).contains(QStringLiteral("Only one unknown")));
    }
};

VORELLE_TEST_CLASS(TestNuclearEquations)
#include "tst_nuclearequations.moc"
