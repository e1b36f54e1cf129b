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
        QTest::newRow("no particle") << "U-238 -> Ac-211 + ?" << Status::Invalid << "mass number 27 and atomic number 3, which is no known nuclide.";
        QTest::newRow("negative charge with mass") << "U-238 -> Np-237 + ?" << Status::Invalid << "No particle has mass number 1 and charge -1.";
        QTest::newRow("no known nuclide") << "Og-294 + Og-294 -> ?" << Status::Invalid << "which is no known nuclide";
        QTest::newRow("no such element") << "U-238 -> Xx-234 + α" << Status::Invalid << "\"Xx-234\" is not a nuclide or particle.";
        QTest::newRow("empty place") << "U-238 -> + α" << Status::Invalid << "empty place";
        QTest::newRow("nothing changes") << "H-2 -> ?" << Status::Invalid << "nothing changes";
        QTest::newRow("nothing after the arrow") << "U-238 ->" << Status::Invalid << "no species at all";
        QTest::newRow("nothing before the arrow") << "-> He-4" << Status::Invalid << "no species at all";
        // Nuclides and excited states the evaluation does not hold are named, never guessed at.
        QTest::newRow("no such isomer") << "C-14m -> ?" << Status::Invalid << "C-14m is not in the nuclide table";
        QTest::newRow("no isomer of a stable nuclide") << "C-12m -> C-12 + ?" << Status::Invalid << "C-12m is not in the nuclide table";
        QTest::newRow("no such superheavy isomer") << "Og-295m -> ?" << Status::Invalid << "Og-295m is not in the nuclide table";
        QTest::newRow("no such nuclide") << "C-40 -> N-40 + ?" << Status::Invalid << "C-40 is not in the nuclide table";
        QTest::newRow("two neutrons make nothing new") << "n + n -> ?" << Status::Invalid << "nothing changes";
        // Conserved, but the lepton number is not, where a neutrino is written.
        QTest::newRow("the wrong neutrino") << "n -> p + e- + ν" << Status::NotConserved
                                            << "The lepton number is not conserved: 0 on the left, 2 on the right.";
        QTest::newRow("the wrong neutrino, plain text") << "Be-7 + e- -> Li-7 + antinu" << Status::NotConserved
                                                        << "The lepton number is not conserved: 1 on the left, -1 on the right.";
        // A decay series written as one step: its α and β− decays counted.
        QTest::newRow("U-238 to Pb-206, not conserved") << "U-238 -> Pb-206" << Status::NotConserved
                                                        << "U-238 does not become Pb-206 in one step: its decay series leads there by 8 α and 6 β− decays.";
        QTest::newRow("Th-232 to Pb-208, not conserved") << "Th-232 -> Pb-208" << Status::NotConserved << "by 6 α and 4 β− decays.";
        QTest::newRow("U-238 to U-234, not conserved") << "U-238 -> U-234" << Status::NotConserved << "by 1 α and 2 β− decays.";
    }

    // Mass number and charge conserved, but no one step of physics: a decay
    // series, a mode the parent does not have, a particle from nowhere.
    void notOneStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("U-238 to Pb-206") << "U-238 -> Pb-206 + ?"
                                         << "U-238 does not become Pb-206 in one step: its decay series leads there by 8 α and 6 β− decays.";
        QTest::newRow("Th-232 to Pb-208") << "Th-232 -> Pb-208 + ?"
                                          << "Th-232 does not become Pb-208 in one step: its decay series leads there by 6 α and 4 β− decays.";
        QTest::newRow("U-238 to U-234") << "U-238 -> U-234 + ?"
                                        << "U-238 does not become U-234 in one step: its decay series leads there by 1 α and 2 β− decays.";
        QTest::newRow("series written out") << "U-238 -> Pb-206 + 8 α + 6 e-" << "by 8 α and 6 β− decays.";
        QTest::newRow("a mode the parent lacks") << "Be-7 -> Li-7 + ?" << "This is not one step of the decay of Be-7, which the nuclide table lists as: EC 100 %.";
        QTest::newRow("no cluster decay listed") << "U-238 -> Pb-206 + Ne-32" << "This is not one step of the decay of U-238";
        QTest::newRow("γ from a ground state") << "Tc-99 -> Tc-99 + ?" << "This is not one step of the decay of Tc-99";
        QTest::newRow("a stable nuclide") << "C-12 -> Be-8 + ?" << "C-12 is stable: it does not decay.";
        QTest::newRow("nothing missing") << "U-238 -> Th-234 + α + ?" << "The equation is complete without the \"?\": U-238 -> Th-234 + α (α decay).";
        QTest::newRow("γ + γ") << "γ + γ -> ?" << "No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.";
        QTest::newRow("e- + e+") << "e- + e+ -> ?" << "No nucleus or nucleon stands before the arrow";
        QTest::newRow("γ absorbed by H-2") << "γ + H-2 -> ?" << "write them out, such as γ + H-2 -> p + n.";
    }
    void notOneStep()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto answer = nuclear::answer(text);
        QVERIFY(answer);
        QVERIFY2(answer->status == Status::NotOneStep, qPrintable(answer->message));
        QVERIFY2(answer->message.contains(message), qPrintable(answer->message));
        QVERIFY(answer->equation.isEmpty());
        QCOMPARE(equation::balance(text).status, equation::Answer::Status::Impossible);
    }

    // The completed answers that are one step of physics: what the "?" is and
    // the step's name. Neutrinos are written νe and ν̄e.
    void oneStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("type");
        QTest::newRow("free neutron") << "n -> p + e- + ?" << "ν̄e" << "β− decay";
        QTest::newRow("C-14 with its antineutrino") << "C-14 -> N-14 + e- + ?" << "ν̄e" << "β− decay";
        QTest::newRow("electron capture's neutrino") << "Be-7 + e- -> Li-7 + ?" << "νe" << "electron capture";
        QTest::newRow("β+ with its neutrino") << "F-18 -> O-18 + νe + ?" << "e⁺" << "β+ decay (positron emission)";
        QTest::newRow("antineutrino typed as antinu") << "n -> p + ? + antinu" << "e⁻" << "β− decay";
        QTest::newRow("neutrino typed as v") << "K-40 + e- -> ? + v" << "Ar-40" << "electron capture";
        QTest::newRow("cluster decay") << "Ra-223 -> Pb-209 + C-14" << "" << "cluster decay";
        QTest::newRow("cluster found") << "Ra-223 -> Pb-209 + ?" << "C-14" << "cluster decay";
        QTest::newRow("spontaneous fission") << "Cf-252 -> Ba-144 + Mo-106 + ?" << "2 n" << "spontaneous fission";
        QTest::newRow("proton emission") << "Co-53m -> Fe-52 + ?" << "p" << "proton emission";
        QTest::newRow("double β−") << "Te-130 -> Xe-130 + ?" << "2 e⁻" << "double β− decay";
        QTest::newRow("γ from an isomer") << "Tc-99m -> Tc-99 + ?" << "γ" << "γ emission";
        QTest::newRow("photodisintegration") << "γ + H-2 -> p + n" << "" << "photodisintegration";
        QTest::newRow("neutron capture") << "n + H-1 -> H-2 + ?" << "γ" << "";
        QTest::newRow("superheavy synthesis") << "Cf-249 + Ca-48 -> Og-294 + ?" << "3 n" << "";
        // Element names in every language Vorelle speaks, wherever a nuclide is typed.
        QTest::newRow("German names") << "Uran-238 -> Thorium-234 + ?" << "α" << "α decay";
        QTest::newRow("German carbon") << "Kohlenstoff-14 -> Stickstoff-14 + ?" << "e⁻" << "β− decay";
        QTest::newRow("French names") << "carbone-14 -> azote-14 + e- + ?" << "ν̄e" << "β− decay";
        QTest::newRow("Spanish names") << "uranio-235 + n -> Ba-141 + Kr-92 + ?" << "3 n" << "nuclear fission";
        QTest::newRow("English name") << "uranium-235 + n -> ? + Kr-92 + 3 n" << "Ba-141" << "nuclear fission";
    }
    void oneStep()
    {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        QFETCH(QString, type);
        const auto answer = nuclear::answer(text);
        QVERIFY(answer);
        QVERIFY2(answer->status == Status::Conserved, qPrintable(answer->message));
        QCOMPARE(answer->filled, filled);
        QCOMPARE(answer->decayType, type);
        QVERIFY(!answer->equation.contains(u'?'));
    }

    // Faults named for what they are, not as an unreadable nuclide.
    void faultsNamedRightly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("two-way arrow") << "n <-> p + e-" << "A nuclear reaction goes one way only";
        QTest::newRow("equilibrium sign") << "n ⇌ p + e-" << "A nuclear reaction goes one way only";
        QTest::newRow("count too large") << "99999 U-238 -> Th-234 + α"
                                         << "\"99999 U-238\": the count in front of a particle is a whole number from 1 to ";
        QTest::newRow("count of nought") << "U-235 + n -> Ba-141 + Kr-92 + 0 n" << "\"0 n\": the count in front of a particle is a whole number from 1 to ";
        QTest::newRow("a counted ?") << "U-235 + n -> Ba-141 + Kr-92 + 3 ?" << "\"3 ?\": the \"?\" stands for the whole unknown";
        QTest::newRow("chemistry with a ?") << "H2 + O2 -> H2O + ?"
                                            << "\"O2\" is a chemical formula: a \"?\" is worked out only in nuclear equations.";
        QTest::newRow("a formula among nuclides") << "U-238 + O2 -> ?"
                                                  << "\"O2\" is a chemical formula, and a nuclear equation holds only nuclides and particles.";
    }
    void faultsNamedRightly()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto answer = nuclear::answer(text);
        QVERIFY(answer);
        QCOMPARE(answer->status, Status::Invalid);
        QVERIFY2(answer->message.contains(message), qPrintable(answer->message));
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
