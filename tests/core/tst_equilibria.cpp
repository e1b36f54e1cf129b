#include "core/equilibria/cells.h"
#include "core/equilibria/ph.h"
#include "core/equilibria/solubility.h"
#include "core/equilibria/titration.h"
#include "support/testmain.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace equilibria;

namespace {

Solution read(const QString& text)
{
    const auto result = readSolution(text);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        qFatal("%s: %s", qPrintable(text), qPrintable(refusal->message));
    return std::get<Solution>(result);
}

double concentrationOf(const Equilibrium& equilibrium, const QString& species)
{
    double sum = 0;
    for (const Ion& ion : equilibrium.species)
        if (ion.formula == species)
            sum += ion.concentration;
    return sum;
}

QStringList namesOf(const std::vector<const Indicator*>& list)
{
    QStringList names;
    for (const Indicator* indicator : list)
        names << indicator->name;
    return names;
}

} // namespace

// Acids, bases, buffers, titrations, precipitates and cells against the
// figures of textbooks worked by hand (constants of OpenStax Chemistry 2e).
class TestEquilibria : public QObject {
    Q_OBJECT

private slots:
    void tablesRead()
    {
        // Every step of phosphoric acid, the bases, the salts and the half-reactions are there.
        const auto phosphoric = std::find_if(weakAcids().begin(), weakAcids().end(), [](const WeakAcid& a) { return a.name == QLatin1String("phosphoric"); });
        QVERIFY(phosphoric != weakAcids().end());
        QCOMPARE(phosphoric->steps.size(), std::size_t(3));
        QCOMPARE(phosphoric->steps[2].formula, QStringLiteral("HPO4^2-"));
        QCOMPARE(phosphoric->steps[2].ka, 4.2e-13);
        QVERIFY(findSalt(QStringLiteral("AgCl")));
        QCOMPARE(findSalt(QStringLiteral("CaSO4"))->salt, QStringLiteral("CaSO4·2H2O"));
        QVERIFY(!findSalt(QStringLiteral("NaCl")));
        QVERIFY(halfReactions().size() > 100);
        QVERIFY(indicators().size() >= 10);
    }

    void exactPH_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<double>("pH");
        QTest::addColumn<double>("tolerance");
        // x²/(0.10 − x) = 1.8e-5: x = 1.333e-3, pH 2.875 (2.88 in the books; 2.87 by the shortcut).
        QTest::newRow("0.10 M ethanoic acid") << "0.10 M CH3COOH" << 2.875 << 0.005;
        QTest::newRow("ethanoic acid as the table writes it") << "0.10 M CH3CO2H" << 2.875 << 0.005;
        QTest::newRow("0.10 M ammonia") << "0.10 M NH3" << 11.125 << 0.005;
        QTest::newRow("ammonia by name") << "0.10 M ammonia" << 11.125 << 0.005;
        QTest::newRow("ethanoate buffer 1:1") << "0.10 M CH3COOH + 0.10 M CH3COONa" << 4.745 << 0.005;
        QTest::newRow("ethanoate buffer 1:2") << "0.10 M CH3COOH + 0.20 M CH3COONa" << 5.046 << 0.005;
        QTest::newRow("0.10 M HCl") << "0.10 M HCl" << 1.0 << 0.001;
        // [H3O+]² − 1e-8 [H3O+] − 1e-14 = 0: [H3O+] = 1.051e-7, pH 6.98 — acid, not pH 8.
        QTest::newRow("1.0e-8 M HCl") << "1.0e-8 M HCl" << 6.978 << 0.002;
        QTest::newRow("0.050 M Ba(OH)2") << "0.050 M Ba(OH)2" << 13.0 << 0.001;
        // Kb(CH3COO−) = 1e-14/1.8e-5: [OH−] = √(5.56e-10 · 0.10) = 7.45e-6, pH 8.87.
        QTest::newRow("0.10 M sodium ethanoate") << "0.10 M CH3COONa" << 8.872 << 0.005;
        // Ka(NH4+) = 5.56e-10: [H3O+] = 7.45e-6, pH 5.13.
        QTest::newRow("0.10 M ammonium chloride") << "0.10 M NH4Cl" << 5.128 << 0.005;
        // Ka1 = 7.5e-3: x² + 7.5e-3 x − 7.5e-4 = 0, x = 0.02389, pH 1.62.
        QTest::newRow("0.10 M phosphoric acid") << "0.10 M H3PO4" << 1.622 << 0.005;
        // Amphiprotic: pH ≈ (pKa1 + pKa2)/2 = (2.125 + 7.208)/2 = 4.67 at this concentration.
        QTest::newRow("0.10 M NaH2PO4") << "0.10 M NaH2PO4" << 4.67 << 0.03;
        // HSO4− gives its proton partly: 0.010 M H2SO4 has [H3O+] = 0.0145, pH 1.84.
        QTest::newRow("0.010 M sulfuric acid") << "0.010 M H2SO4" << 1.84 << 0.01;
        QTest::newRow("strong acid and base cancel") << "0.10 M HCl + 0.10 M NaOH" << 7.0 << 0.001;
        QTest::newRow("millimoles per litre") << "10 mM HCl" << 2.0 << 0.001;
    }
    void exactPH()
    {
        QFETCH(QString, solution);
        QFETCH(double, pH);
        QFETCH(double, tolerance);
        const Solution read_ = read(solution);
        const Equilibrium result = solve(read_);
        QVERIFY2(std::abs(result.pH - pH) <= tolerance, qPrintable(QString::number(result.pH, 'f', 4)));
        QCOMPARE(result.pH + result.pOH, 14.0);
        QVERIFY(std::abs(result.hydronium * result.hydroxide / kKw - 1) < 1e-9);
        // The charge balance it solved holds, against the largest concentration present.
        double largest = result.hydronium + result.hydroxide;
        for (const Ion& ion : result.species)
            largest = std::max(largest, ion.concentration);
        QVERIFY(std::abs(chargeBalance(read_, result.hydronium)) < 1e-9 * largest);
    }

    void speciesAddUp()
    {
        const Equilibrium result = solve(read(QStringLiteral("0.10 M H3PO4")));
        const double sum = concentrationOf(result, QStringLiteral("H3PO4")) + concentrationOf(result, QStringLiteral("H2PO4^-"))
            + concentrationOf(result, QStringLiteral("HPO4^2-")) + concentrationOf(result, QStringLiteral("PO4^3-"));
        QVERIFY(std::abs(sum - 0.10) < 1e-12);
        QVERIFY(std::abs(concentrationOf(result, QStringLiteral("H2PO4^-")) - result.hydronium) / result.hydronium < 0.01);
        const Equilibrium buffer = solve(read(QStringLiteral("0.1 M CH3COOH + 0.1 M CH3COONa")));
        QCOMPARE(concentrationOf(buffer, QStringLiteral("Na^+")), 0.1);
    }

    void classroomShortcut_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("pH");
        QTest::addColumn<bool>("holds");
        using K = Approximation::Kind;
        QTest::newRow("ethanoic acid: x is small") << "0.10 M CH3COOH" << int(K::WeakAcid) << 2.872 << true;
        QTest::newRow("ammonia") << "0.10 M NH3" << int(K::WeakBase) << 11.128 << true;
        QTest::newRow("1e-8 M HCl: the classic failure") << "1.0e-8 M HCl" << int(K::StrongAcid) << 8.0 << false;
        // Ka = 6.0e-2 for 0.010 M oxalic acid: √(Ka·c) = 0.0245 > c; the shortcut is far off.
        QTest::newRow("strong weak acid, dilute") << "0.010 M H2C2O4" << int(K::WeakAcid) << 1.611 << false;
        QTest::newRow("buffer") << "0.10 M CH3COOH + 0.10 M CH3COONa" << int(K::Buffer) << 4.745 << true;
        QTest::newRow("a mixture has none") << "0.10 M HCl + 0.10 M NH3 + 0.1 M HCN" << int(K::None) << 0.0 << false;
    }
    void classroomShortcut()
    {
        QFETCH(QString, solution);
        QFETCH(int, kind);
        QFETCH(double, pH);
        QFETCH(bool, holds);
        const Solution read_ = read(solution);
        const Approximation shortcut = classroom(read_, solve(read_));
        QCOMPARE(int(shortcut.kind), kind);
        if (shortcut.kind == Approximation::Kind::None) {
            QVERIFY(shortcut.working.isEmpty());
            return;
        }
        QVERIFY2(std::abs(shortcut.pH - pH) < 0.005, qPrintable(QString::number(shortcut.pH)));
        QCOMPARE(shortcut.holds, holds);
        QVERIFY(shortcut.working.size() >= 2);
    }

    void hostileSolutions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("position");
        using R = Refusal::Reason;
        QTest::newRow("zero") << "0 M HCl" << int(R::OutOfRange) << 0;
        QTest::newRow("negative") << "-0.1 M HCl" << int(R::OutOfRange) << 0;
        QTest::newRow("NaN") << "nan M HCl" << int(R::Unreadable) << 0;
        QTest::newRow("infinite") << "inf M HCl" << int(R::Unreadable) << 0;
        QTest::newRow("1e308") << "1e308 M HCl" << int(R::OutOfRange) << 0;
        QTest::newRow("second part too big") << "0.1 M HCl + 1e308 M NaOH" << int(R::OutOfRange) << 12;
        QTest::newRow("not in the tables") << "0.1 M HXyz" << int(R::NotInData) << 6;
        QTest::newRow("neither acid nor base") << "0.1 M NaCl" << int(R::NotInData) << 6;
        QTest::newRow("no unit") << "0.1 HCl" << int(R::Unreadable) << 0;
        QTest::newRow("empty") << "" << int(R::Unreadable) << 0;
    }
    void hostileSolutions()
    {
        QFETCH(QString, text);
        QFETCH(int, reason);
        QFETCH(int, position);
        const auto result = readSolution(text);
        const auto* refusal = std::get_if<Refusal>(&result);
        QVERIFY(refusal);
        QCOMPARE(int(refusal->reason), reason);
        QCOMPARE(refusal->position, position);
        QVERIFY(!refusal->message.isEmpty());
    }

    void extremesStillSolve()
    {
        // The most concentrated solutions and the weakest acid still balance.
        for (const char* text : {"100 M HCl", "100 M NaOH", "1e-12 M HCl", "100 M H2S", "1e-12 M HS^-"}) {
            const auto result = readSolution(QString::fromLatin1(text));
            if (std::holds_alternative<Refusal>(result))
                continue;
            const Equilibrium equilibrium = solve(std::get<Solution>(result));
            QVERIFY2(std::isfinite(equilibrium.pH) && equilibrium.pH > -3 && equilibrium.pH < 17, text);
        }
    }

    void titrationCurves_data()
    {
        QTest::addColumn<QString>("analyte");
        QTest::addColumn<QString>("titrant");
        QTest::addColumn<QList<double>>("volumes");
        QTest::addColumn<QList<double>>("pHs");
        QTest::addColumn<double>("halfPH");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("notProposed");
        QTest::newRow("HCl with NaOH") << "0.100 M HCl" << "0.100 M NaOH" << QList<double>{25.0} << QList<double>{7.0} << -1.0
                                       << "bromothymol blue" << "alizarin yellow R";
        // [CH3COO−] = 0.0500 M at 25.0 mL: [OH−] = √(5.56e-10 · 0.05) → pH 8.72.
        QTest::newRow("ethanoic acid with NaOH") << "0.100 M CH3COOH" << "0.100 M NaOH" << QList<double>{25.0} << QList<double>{8.72} << 4.745
                                                 << "phenolphthalein" << "methyl orange";
        // NH3 with HCl: NH4+ 0.0500 M at 25 mL → pH 5.28; methyl red, not phenolphthalein.
        QTest::newRow("ammonia with HCl") << "0.100 M NH3" << "0.100 M HCl" << QList<double>{25.0} << QList<double>{5.28} << 9.255
                                          << "methyl red" << "phenolphthalein";
        // Sulfurous acid gives two protons: points at 25 and 50 mL. At the first, 0.050 M HSO3−:
        // [H3O+] = √(Ka1·Ka2·c/(Ka1 + c)) = 2.79e-5, pH 4.56; at the second, 0.0333 M SO3^2−:
        // [OH−] = √(Kw/Ka2 · c) = 7.2e-5, pH 9.86. Half-way to the first, Ka1 is too large for
        // pH = pKa1 (1.80): h + [Na+] = c·Ka1/(Ka1 + h) with c = 0.0667, [Na+] = 0.0333 gives pH 2.04.
        QTest::newRow("diprotic sulfurous acid") << "0.100 M H2SO3" << "0.100 M NaOH" << QList<double>{25.0, 50.0} << QList<double>{4.555, 9.86} << 2.04
                                                 << "" << "";
    }
    void titrationCurves()
    {
        QFETCH(QString, analyte);
        QFETCH(QString, titrant);
        QFETCH(QList<double>, volumes);
        QFETCH(QList<double>, pHs);
        QFETCH(double, halfPH);
        QFETCH(QString, proposed);
        QFETCH(QString, notProposed);
        const Titration t = titrate(read(analyte), 25.0, read(titrant), 401);
        QCOMPARE(int(t.equivalence.size()), volumes.size());
        for (int i = 0; i < volumes.size(); ++i) {
            QVERIFY(std::abs(t.equivalence[i].volume - volumes[i]) < 1e-9);
            QVERIFY2(std::abs(t.equivalence[i].pH - pHs[i]) < 0.03, qPrintable(QString::number(t.equivalence[i].pH)));
        }
        QCOMPARE(t.hasHalfEquivalence, halfPH > 0);
        if (halfPH > 0) {
            QVERIFY2(std::abs(t.halfEquivalencePH - halfPH) < 0.1, qPrintable(QString::number(t.halfEquivalencePH)));
            QVERIFY(t.bufferFrom < t.halfEquivalenceVolume && t.bufferTo > t.halfEquivalenceVolume);
        }
        const QStringList names = namesOf(t.equivalence.back().indicators);
        if (!proposed.isEmpty())
            QVERIFY2(names.contains(proposed), qPrintable(names.join(u',')));
        if (!notProposed.isEmpty())
            QVERIFY2(!names.contains(notProposed), qPrintable(names.join(u',')));
        // The curve runs from the analyte alone to twice the last equivalence volume, the pH rising
        // (or falling) all the way.
        QCOMPARE(t.curve.size(), std::size_t(401));
        QCOMPARE(t.curve.back().volume, 2 * volumes.last());
        const bool rising = t.curve.back().pH > t.curve.front().pH;
        for (std::size_t i = 1; i < t.curve.size(); ++i)
            QVERIFY(rising ? t.curve[i].pH >= t.curve[i - 1].pH - 1e-9 : t.curve[i].pH <= t.curve[i - 1].pH + 1e-9);
    }

    void thousandPointCurve()
    {
        const Solution acid = read(QStringLiteral("0.100 M CH3COOH"));
        const Solution base = read(QStringLiteral("0.100 M NaOH"));
        QElapsedTimer timer;
        timer.start();
        const Titration t = titrate(acid, 25.0, base, 1000);
        const qint64 ns = timer.nsecsElapsed();
        qInfo("1000-point titration curve: %.2f ms", ns / 1e6);
        QCOMPARE(t.curve.size(), std::size_t(1000));
    }

    void fiveComponentMixture()
    {
        const Solution mixture = read(QStringLiteral("0.10 M H3PO4 + 0.050 M CH3COOH + 0.020 M NH3 + 0.030 M Na2CO3 + 0.010 M HCl"));
        QCOMPARE(mixture.systems.size(), std::size_t(4));
        QElapsedTimer timer;
        timer.start();
        Equilibrium result;
        constexpr int kRounds = 100;
        for (int i = 0; i < kRounds; ++i)
            result = solve(mixture);
        qInfo("five-component pH: %.1f µs per solve", timer.nsecsElapsed() / 1e3 / kRounds);
        QVERIFY(std::abs(chargeBalance(mixture, result.hydronium)) < 1e-12);
        // The bases (0.020 NH3 + 2 × 0.030 CO3^2−) outweigh the 0.010 HCl by 0.070 M, which
        // turns that much H3PO4 into H2PO4−: pH ≈ pKa1 + log(0.07/0.03) = 2.49.
        QVERIFY2(std::abs(result.pH - 2.49) < 0.1, qPrintable(QString::number(result.pH)));
    }

    void solubility_data()
    {
        QTest::addColumn<QString>("salt");
        QTest::addColumn<double>("cation");
        QTest::addColumn<double>("anion");
        QTest::addColumn<double>("expected");
        QTest::newRow("AgCl in water") << "AgCl" << 0.0 << 0.0 << std::sqrt(1.6e-10);          // 1.26e-5 mol/L
        QTest::newRow("AgCl in 0.10 M NaCl") << "AgCl" << 0.0 << 0.10 << 1.6e-9;               // Ksp / 0.10
        QTest::newRow("PbI2, 1:2") << "PbI2" << 0.0 << 0.0 << std::cbrt(1.4e-8 / 4);           // 1.52e-3
        QTest::newRow("Ca3(PO4)2, 3:2") << "Ca3(PO4)2" << 0.0 << 0.0 << std::pow(1.3e-32 / 108, 0.2);
        QTest::newRow("Ag2CrO4 with 0.1 M Ag+") << "Ag2CrO4" << 0.10 << 0.0 << 9.0e-12 / 0.01;
        QTest::newRow("Bi2S3, Ksp 1e-97") << "Bi2S3" << 0.0 << 0.0 << std::pow(1e-97 / 108, 0.2);
    }
    void solubility()
    {
        QFETCH(QString, salt);
        QFETCH(double, cation);
        QFETCH(double, anion);
        QFETCH(double, expected);
        const SparinglySoluble* found = findSalt(salt);
        QVERIFY(found);
        const double s = molarSolubility(*found, cation, anion);
        QVERIFY2(std::abs(s - expected) / expected < 1e-3, qPrintable(QString::number(s)));
        if (cation == 0 && anion == 0)
            QVERIFY(std::abs(kspFromSolubility(*found, s) / found->ksp - 1) < 1e-9);
    }

    void precipitates()
    {
        const SparinglySoluble& agcl = *findSalt(QStringLiteral("AgCl"));
        // 1e-5 M each: Q = 1e-10 < 1.6e-10, nothing forms.
        const Precipitation none = precipitation(agcl, 1e-5, 1e-5);
        QVERIFY(!none.forms);
        QCOMPARE(none.amount, 0.0);
        // 0.010 M each: nearly all comes out, leaving √Ksp of each.
        const Precipitation lots = precipitation(agcl, 0.010, 0.010);
        QVERIFY(lots.forms);
        QVERIFY(std::abs(lots.ionProduct - 1e-4) < 1e-12);
        QVERIFY(std::abs(lots.amount - (0.010 - std::sqrt(1.6e-10))) < 1e-9);
        // PbI2: 0.01 M Pb2+ with 0.001 M I−: Q = 1e-8 < 1.4e-8.
        QVERIFY(!precipitation(*findSalt(QStringLiteral("PbI2")), 0.01, 0.001).forms);
    }

    void cells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("emf");
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<double>("deltaG");
        // 0.337 − (−0.7618) = 1.0988 V; ΔG° = −2 · 96485 · 1.0988 = −212.0 kJ/mol.
        QTest::newRow("Daniell") << "Zn|Zn2+||Cu2+|Cu" << 1.0988 << "Cu" << "Cu^2+ + Zn -> Cu + Zn^2+" << -212.04;
        QTest::newRow("Daniell the wrong way round") << "Cu|Cu2+||Zn2+|Zn" << -1.0988 << "Cu" << "Cu^2+ + Zn -> Cu + Zn^2+" << 212.04;
        // Two electrons against one: 2 Ag+ + Cu → 2 Ag + Cu2+, 0.7996 − 0.337 = 0.4626 V.
        QTest::newRow("copper and silver") << "Cu|Cu2+||Ag+|Ag" << 0.4626 << "Ag" << "2 Ag^+ + Cu -> 2 Ag + Cu^2+" << -89.27;
        QTest::newRow("hydrogen electrode") << "Pt|H2|H+||Cu2+|Cu" << 0.337 << "Cu" << "Cu^2+ + H2 + 2 H2O -> Cu + 2 H3O^+" << -65.03;
        QTest::newRow("iron ions on platinum") << "Zn|Zn2+||Fe3+,Fe2+|Pt" << 1.5328 << "Pt" << "2 Fe^3+ + Zn -> 2 Fe^2+ + Zn^2+" << -295.78;
    }
    void cells()
    {
        QFETCH(QString, cell);
        QFETCH(double, emf);
        QFETCH(QString, positive);
        QFETCH(QString, equation);
        QFETCH(double, deltaG);
        const auto result = readCell(cell);
        QVERIFY(std::holds_alternative<Cell>(result));
        const Cell& c = std::get<Cell>(result);
        QVERIFY2(std::abs(c.emf - emf) < 1e-9, qPrintable(QString::number(c.emf)));
        QCOMPARE(c.positive, positive);
        QCOMPARE(c.equation, equation);
        QVERIFY2(std::abs(c.deltaG - deltaG) < 0.05, qPrintable(QString::number(c.deltaG)));
        QCOMPARE(nernst(c, {}), c.emf);
    }

    void nernstVoltage()
    {
        const Cell daniell = std::get<Cell>(readCell(QStringLiteral("Zn|Zn2+||Cu2+|Cu")));
        // Q = [Zn2+]/[Cu2+] = 0.1: E = 1.0988 − (0.025693/2) ln 0.1 = 1.1284 V.
        const double e = nernst(daniell, {{QStringLiteral("Zn^2+"), 0.1}, {QStringLiteral("Cu^2+"), 1.0}});
        QVERIFY2(std::abs(e - 1.1284) < 1e-4, qPrintable(QString::number(e)));
    }

    void hostileCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("species");
        using R = Refusal::Reason;
        QTest::newRow("no bridge") << "Zn|Zn2+" << int(R::Unreadable) << "";
        QTest::newRow("two bridges") << "Zn|Zn2+||Cu2+|Cu||Ag" << int(R::Unreadable) << "";
        QTest::newRow("unknown metal") << "Xx|Xx2+||Cu2+|Cu" << int(R::NotInData) << "Xx|Xx2+";
        QTest::newRow("empty half-cell") << "||Cu2+|Cu" << int(R::Unreadable) << "";
        QTest::newRow("wrong ion") << "Zn|Zn3+||Cu2+|Cu" << int(R::NotInData) << "Zn|Zn3+";
    }
    void hostileCells()
    {
        QFETCH(QString, text);
        QFETCH(int, reason);
        QFETCH(QString, species);
        const auto result = readCell(text);
        const auto* refusal = std::get_if<Refusal>(&result);
        QVERIFY(refusal);
        QCOMPARE(int(refusal->reason), reason);
        QCOMPARE(refusal->species, species);
    }
};

VORELLE_TEST_CLASS(TestEquilibria)
#include "tst_equilibria.moc"
