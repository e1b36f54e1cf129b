#include "core/elements/elements.h"
#include "core/nuclides/notation.h"
#include "core/nuclides/nuclides.h"
#include "support/testmain.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <map>

using nuclides::Nuclide;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

const QString kTable = QStringLiteral(VORELLE_SOURCE_DIR "/data/nuclides/nuclides.tsv");
const QString kSource = QStringLiteral(VORELLE_SOURCE_DIR "/data/nuclides/source/nubase_4.mas20.txt");

const Nuclide& nuclide(int z, int a, int isomer = 0)
{
    const Nuclide* found = nuclides::table().find(z, a, isomer);
    if (!found)
        qFatal("no nuclide Z=%d A=%d isomer %d", z, a, isomer);
    return *found;
}

// The table's text with one line replaced, for the reader's refusals.
std::string withLine(int lineNumber, const QByteArray& line)
{
    QList<QByteArray> lines = readAll(kTable).split('\n');
    lines[lineNumber - 1] = line;
    return lines.join('\n').toStdString();
}

} // namespace

// The nuclide table against its published source, the NUBASE2020 evaluation
// (Kondev et al., Chin. Phys. C 45 (2021) 030001), and the atomic-mass table.
class TestNuclides : public QObject {
    Q_OBJECT

private slots:
    // The figures below are written as an English reader writes them,
    // whatever the locale the tests run in.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void loadsOnFirstUseQuickly()
    {
        const auto start = std::chrono::steady_clock::now();
        const nuclides::Table& table = nuclides::table();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        qInfo("nuclide table: %zu rows, read in %.1f ms on first use (this call %.1f ms)", table.all().size(),
              nuclides::loadMilliseconds(), ms);
        QVERIFY(table.all().size() > 5000);
        // The goal is 30 ms; the bound leaves room for a loaded shared machine,
        // and five times that for the sanitizer build's instrumented code
        // (244 ms there while another build ran beside it).
#if defined(__SANITIZE_ADDRESS__)
        constexpr double kBudgetMs = 5 * 150;
#else
        constexpr double kBudgetMs = 150;
#endif
        QVERIFY2(nuclides::loadMilliseconds() < kBudgetMs, qPrintable(QString::number(nuclides::loadMilliseconds())));
    }

    // Every entry of the source is a row, save the isobaric analogue states
    // and the states the evaluation shows not to exist, which derive.py leaves out.
    void rowCountMatchesTheSource()
    {
        int entries = 0, analogues = 0, refuted = 0;
        for (const QByteArray& line : readAll(kSource).split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            ++entries;
            if (line.at(7) == '8' || line.at(7) == '9' || line.at(16) == 'i' || line.at(16) == 'j')
                ++analogues;
            else if (line.mid(42, 12).trimmed() == "non-exist")
                ++refuted;
        }
        QCOMPARE(entries, 5843);
        QCOMPARE(entries - analogues - refuted, int(nuclides::table().all().size()));
        int groundStates = 0;
        for (const Nuclide& n : nuclides::table().all())
            groundStates += n.isomer == 0;
        QCOMPARE(groundStates, 3558);
        // Every row of the file is read, none twice.
        int rows = 0;
        for (const QByteArray& line : readAll(kTable).split('\n'))
            rows += !line.isEmpty() && !line.startsWith('#') && !line.startsWith("Z\t");
        QCOMPARE(rows, int(nuclides::table().all().size()));
    }

    // Figures as the publication prints them (its Table I).
    void spotValues_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("isomer");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<QString>("modes");
        constexpr double year = 365.2422 * 86400;
        QTest::newRow("C-14") << 6 << 14 << 0 << "5.70" << "ky" << 5700 * year << "5,700 years" << "β− 100 %";
        // The evaluation's 4.463(3) Gy, not the 4.468 Gy of older tables.
        QTest::newRow("U-238") << 92 << 238 << 0 << "4.463" << "Gy" << 4.463e9 * year << "4.463 × 10⁹ years"
                               << "α 100 %; SF 5.44 × 10⁻⁵ %; 2β− 2.2 × 10⁻¹⁰ %";
        QTest::newRow("Co-60") << 27 << 60 << 0 << "5.2714" << "y" << 5.2714 * year << "5.2714 years" << "β− 100 %";
        QTest::newRow("I-131") << 53 << 131 << 0 << "8.0249" << "d" << 8.0249 * 86400 << "8.0249 days" << "β− 100 %";
        QTest::newRow("Tc-99m") << 43 << 99 << 1 << "6.0066" << "h" << 6.0066 * 3600 << "6.0066 hours"
                                << "IT ≈ 100 %; β− 0.0037 %";
        QTest::newRow("Rn-222") << 86 << 222 << 0 << "3.8215" << "d" << 3.8215 * 86400 << "3.8215 days" << "α 100 %";
        QTest::newRow("free neutron") << 0 << 1 << 0 << "609.8" << "s" << 609.8 << "609.8 seconds" << "β− 100 %";
        QTest::newRow("Be-8, attoseconds") << 4 << 8 << 0 << "81.9" << "as" << 81.9e-18 << "8.19 × 10⁻¹⁷ seconds" << "α 100 %";
        QTest::newRow("Po-214") << 84 << 214 << 0 << "163.47" << "us" << 163.47e-6 << "163.47 microseconds" << "α 100 %";
        QTest::newRow("K-40") << 19 << 40 << 0 << "1.248" << "Gy" << 1.248e9 * year << "1.248 × 10⁹ years"
                              << "β− 89.28 %; β+ 10.72 %";
    }
    void spotValues()
    {
        QFETCH(int, z);
        QFETCH(int, a);
        QFETCH(int, isomer);
        const Nuclide& n = nuclide(z, a, isomer);
        QFETCH(QString, figure);
        QCOMPARE(QString::fromStdString(n.halfLifeFigure), figure);
        QFETCH(QString, unit);
        QCOMPARE(QString::fromStdString(n.halfLifeUnit), unit);
        QFETCH(double, seconds);
        QVERIFY2(std::abs(n.halfLifeSeconds - seconds) <= 1e-9 * seconds, qPrintable(QString::number(n.halfLifeSeconds)));
        QFETCH(QString, readable);
        QCOMPARE(nuclides::halfLifeText(n), readable);
        QFETCH(QString, modes);
        QCOMPARE(nuclides::decayModesText(n), modes);
    }

    void groundStateFacts()
    {
        const Nuclide& carbon12 = nuclide(6, 12);
        QVERIFY(carbon12.isStable());
        QCOMPARE(nuclides::halfLifeText(carbon12), QStringLiteral("stable"));
        QCOMPARE(*carbon12.abundance, 98.94);
        QCOMPARE(nuclides::atomicMass(carbon12), 12.0); // the unit is defined by it
        QCOMPARE(QString::fromStdString(nuclide(92, 235).spinParity), QStringLiteral("7/2-*"));
        QCOMPARE(*nuclide(92, 235).abundance, 0.7204);
        // Ta-180m: the only isomer found in nature.
        const Nuclide& tantalum = nuclide(73, 180, 1);
        QVERIFY(tantalum.isStable());
        QCOMPARE(*tantalum.abundance, 0.01201);
        QCOMPARE(nuclides::nuclideName(nuclide(43, 99, 1)), QStringLiteral("Technetium-99m"));
        QCOMPARE(nuclides::nuclideSymbol(nuclide(43, 99, 1)), QStringLiteral("Tc-99m"));
        QCOMPARE(nuclides::spokenSummary(nuclide(6, 14)), QStringLiteral("Carbon-14, β− decay, half-life 5,700 years"));
        QCOMPARE(nuclides::halfLifeText(nuclide(3, 3)), QStringLiteral("particle-unstable")); // "p-unst"
        QCOMPARE(nuclides::chartClass(nuclide(92, 238)), nuclides::ChartClass::Alpha);
        QCOMPARE(nuclides::chartClass(nuclide(19, 40)), nuclides::ChartClass::BetaMinus);
        QCOMPARE(nuclides::chartClass(nuclide(11, 22)), nuclides::ChartClass::BetaPlus);
        QCOMPARE(nuclides::chartClass(nuclide(98, 254)), nuclides::ChartClass::SpontaneousFission);
        QCOMPARE(nuclides::chartClass(nuclide(26, 56)), nuclides::ChartClass::Stable);
        // Lower bounds and estimates are said as such.
        QVERIFY(nuclides::halfLifeText(nuclide(73, 180, 1)) == QStringLiteral("stable"));
        QCOMPARE(nuclides::halfLifeText(nuclide(118, 295)), QStringLiteral("680 milliseconds"));
    }

    void figureTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a quarter") << 0.25 << "0.25";
        QTest::newRow("four figures") << 0.771727577 << "0.7717";
        QTest::newRow("grouped") << 11400.0 << "11,400";
        QTest::newRow("whole below a million") << 999999.0 << "999,999";
        QTest::newRow("a million") << 1e6 << "1 × 10⁶";
        QTest::newRow("rounds up to the next power") << 9.99996e6 << "1 × 10⁷";
        QTest::newRow("large") << 2.320634878e12 << "2.321 × 10¹²";
        QTest::newRow("small") << 3.85351e-12 << "3.854 × 10⁻¹²";
        QTest::newRow("a thousandth") << 0.001 << "0.001";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -12345.0 << "-12,345";
    }
    void figureTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(nuclides::figureText(value), text);
    }

    void figuresInTheUsersLocale_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("grouped");   // 11400
        QTest::addColumn<QString>("decimal");   // 0.771727577
        QTest::addColumn<QString>("power");     // 2.320634878e12
        QTest::addColumn<QString>("halfLife");  // of carbon-14, the words English without a translator
        QTest::addColumn<QString>("abundance"); // of iron-56
        QTest::addColumn<QString>("shares");    // the decay modes of bismuth-212
        QTest::newRow("German") << QLocale::German << "11.400" << "0,7717" << "2,321 × 10¹²" << "5.700 years" << "91,754 %"
                                << "β− 64,06 %; α 35,94 %; β−α ≈ 0,014 %";
        QTest::newRow("Spanish") << QLocale::Spanish << "11.400" << "0,7717" << "2,321 × 10¹²" << "5.700 years" << "91,754 %"
                                 << "β− 64,06 %; α 35,94 %; β−α ≈ 0,014 %";
        const QString thin = QLocale(QLocale::French).groupSeparator();
        QTest::newRow("French") << QLocale::French << "11" + thin + "400" << "0,7717" << "2,321 × 10¹²" << "5" + thin + "700 years"
                                << "91,754 %" << "β− 64,06 %; α 35,94 %; β−α ≈ 0,014 %";
        QTest::newRow("English") << QLocale::English << "11,400" << "0.7717" << "2.321 × 10¹²" << "5,700 years" << "91.754 %"
                                 << "β− 64.06 %; α 35.94 %; β−α ≈ 0.014 %";
    }
    // Decimal sign and thousands marks are the user's, as in every result of
    // the program; the digits and the powers of ten stay as they are.
    void figuresInTheUsersLocale()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, grouped);
        QFETCH(QString, decimal);
        QFETCH(QString, power);
        QFETCH(QString, halfLife);
        QFETCH(QString, abundance);
        QFETCH(QString, shares);
        QLocale::setDefault(QLocale(language));
        QCOMPARE(nuclides::figureText(11400.0), grouped);
        QCOMPARE(nuclides::figureText(0.771727577), decimal);
        QCOMPARE(nuclides::figureText(2.320634878e12), power);
        QCOMPARE(nuclides::halfLifeText(nuclide(6, 14)), halfLife);
        QCOMPARE(nuclides::abundanceText(nuclide(26, 56)), abundance);
        QCOMPARE(nuclides::decayModesText(nuclide(83, 212)), shares);
    }

    void isotopesOfAnElement()
    {
        const auto tin = nuclides::table().isotopes(50);
        int stable = 0;
        for (const Nuclide* n : tin) {
            QCOMPARE(n->z, 50);
            QCOMPARE(n->isomer, 0);
            stable += n->isStable();
        }
        QCOMPARE(stable, 10); // tin has the most stable isotopes
        for (std::size_t i = 1; i < tin.size(); ++i)
            QVERIFY(tin[i - 1]->a < tin[i]->a);
        QVERIFY(nuclides::table().ofElement(0).size() == 1); // the neutron
        QVERIFY(nuclides::table().ofElement(-1).empty());
        QVERIFY(nuclides::table().ofElement(119).empty());
        QVERIFY(!nuclides::table().find(6, 60));
        QCOMPARE(nuclides::table().highestZ(), 118);
        QVERIFY(nuclides::table().highestN() >= 177);
    }

    // For every element, the shares of its natural isotopes add up to 100 %
    // within their stated uncertainties.
    void abundancesSumToAHundred()
    {
        int elements = 0;
        for (int z = 1; z <= 118; ++z) {
            double sum = 0, uncertainty = 0;
            bool any = false;
            for (const Nuclide& n : nuclides::table().ofElement(z)) {
                if (!n.abundance)
                    continue;
                any = true;
                sum += *n.abundance;
                uncertainty += n.abundanceUncertainty.value_or(0);
            }
            if (!any)
                continue;
            ++elements;
            QVERIFY2(std::abs(sum - 100) <= uncertainty + 1e-9,
                     qPrintable(QStringLiteral("Z=%1: %2 % ± %3").arg(z).arg(sum, 0, 'g', 10).arg(uncertainty)));
        }
        QCOMPARE(elements, 84); // 80 with stable isotopes, and Bi, Th, Pa, U with long-lived ones
    }

    void relativeAtomicMassFromAbundances_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("chlorine") << 17 << 0.01;
        QTest::newRow("copper") << 29 << 0.01;
        QTest::newRow("carbon") << 6 << 0.001;
        QTest::newRow("uranium") << 92 << 0.001;
    }
    void relativeAtomicMassFromAbundances()
    {
        QFETCH(int, z);
        QFETCH(double, tolerance);
        const auto mass = nuclides::relativeAtomicMass(z);
        QVERIFY(mass);
        QVERIFY(std::abs(mass->abundanceSum - 100) < 0.01);
        QVERIFY2(std::abs(mass->fromAbundances - mass->standard) < tolerance,
                 qPrintable(QStringLiteral("%1 against %2").arg(mass->fromAbundances, 0, 'f', 6).arg(mass->standard)));
        QVERIFY(!nuclides::relativeAtomicMass(43)); // technetium: none in nature
    }

    // Over all 84 elements found in nature the weighted mean lies within
    // 0.04 % of the standard atomic weight, save lithium: its weight is the
    // conventional value of a wide interval (lithium sold is short of Li-6).
    void everyRelativeAtomicMassNearTheStandard()
    {
        int elements = 0;
        for (int z = 1; z <= 118; ++z) {
            const auto mass = nuclides::relativeAtomicMass(z);
            if (!mass)
                continue;
            ++elements;
            const double relative = std::abs(mass->fromAbundances - mass->standard) / mass->standard;
            QVERIFY2(relative < (z == 3 ? 0.005 : 0.0004),
                     qPrintable(QStringLiteral("Z=%1: %2 against %3").arg(z).arg(mass->fromAbundances, 0, 'f', 6).arg(mass->standard)));
        }
        QCOMPARE(elements, 84);
    }

    // The atomic-mass table gives elements without a stable isotope the mass
    // number of their longest-lived isotope: the evaluation must agree.
    void longestLivedAgreesWithTheMassTable()
    {
        // Where the evaluation's longest figure rests on a few decay chains
        // (uncertainties of 67 to 79 %), the mass table keeps the isotope
        // whose half-life is established: these four, and only these, differ.
        const std::map<int, std::pair<int, int>> kKnownDifferences = {
            {109, {277, 278}}, {110, {282, 281}}, {114, {290, 289}}, {118, {295, 294}}};
        int compared = 0;
        for (int z = 1; z <= 118; ++z) {
            if (nuclides::table().hasStableIsotope(z))
                continue;
            const elements::AtomicMass* mass = elements::atomicMassOf(z);
            QVERIFY(mass);
            const Nuclide* longest = nuclides::table().longestLived(z);
            QVERIFY2(longest, qPrintable(QString::number(z)));
            const QString figure = QString::fromUtf8(mass->figure.data(), qsizetype(mass->figure.size()));
            // Bi, Th, Pa and U have a standard atomic weight: its whole number is the main isotope's.
            const int tableMassNumber = figure.contains(u'.') ? int(std::lround(figure.toDouble())) : figure.toInt();
            ++compared;
            if (const auto known = kKnownDifferences.find(z); known != kKnownDifferences.end()) {
                QCOMPARE(longest->a, known->second.first);
                QCOMPARE(tableMassNumber, known->second.second);
                QVERIFY(nuclides::table().find(z, tableMassNumber)); // measured, not from systematics
                QVERIFY(!nuclides::table().find(z, tableMassNumber)->halfLifeEstimated);
                continue;
            }
            QVERIFY2(longest->a == tableMassNumber,
                     qPrintable(QStringLiteral("Z=%1: longest-lived %2, table %3").arg(z).arg(longest->a).arg(tableMassNumber)));
        }
        QCOMPARE(compared, 38); // Tc, Pm, and Bi onwards
    }

    void refusesMalformedRows_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray good = "6\t14\t0\t\tC\t3019.893\t0.004\t\t0\t1.798744787e+11\t5.70\tky\t0.03\t\t0+\t\t\tB- = 100\t1936\t114";
        QTest::newRow("a field short") << QByteArray(good).replace("\t114", "") << "has 19 fields, not 20";
        QTest::newRow("atomic number") << QByteArray(good).replace("6\t14", "x\t14") << "atomic number \"x\"";
        QTest::newRow("mass number below Z") << QByteArray(good).replace("6\t14", "6\t5") << "mass number \"5\"";
        QTest::newRow("negative half-life") << QByteArray(good).replace("1.798744787e+11", "-3") << "half-life \"-3\"";
        QTest::newRow("half-life words") << QByteArray(good).replace("1.798744787e+11", "long") << "half-life \"long\"";
        QTest::newRow("decay mode") << QByteArray(good).replace("B- = 100", "B- 100") << "decay mode \"B- 100\"";
        QTest::newRow("abundance over 100") << QByteArray(good).replace("0+\t\t\t", "0+\t101\t\t") << "abundance \"101\"";
        QTest::newRow("twice") << QByteArray("6\t12\t0\t\tC\t0\t0\t\t0\tstable\t\t\t\t\t0+\t98.93\t0.08\t\t1919\t110")
                               << "out of order or twice";
    }
    void refusesMalformedRows()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        // Line 70 of the file is C-14's row.
        QVERIFY(readAll(kTable).split('\n').at(69).startsWith("6\t14\t0\t"));
        const std::string text = withLine(70, line);
        const auto read = nuclides::Table::read(text, QStringLiteral("nuclides.tsv"));
        const auto* error = std::get_if<nuclides::LoadError>(&read);
        QVERIFY(error);
        QVERIFY2(error->message.startsWith(QStringLiteral("nuclides.tsv:70: ")), qPrintable(error->message));
        QVERIFY2(error->message.contains(reason), qPrintable(error->message));
    }

    void readsTheTableAsWritten()
    {
        const QByteArray text = readAll(kTable);
        const auto read = nuclides::Table::read(text.toStdString(), QStringLiteral("nuclides.tsv"));
        QVERIFY(std::holds_alternative<nuclides::Table>(read));
        QCOMPARE(std::get<nuclides::Table>(read).all().size(), nuclides::table().all().size());
    }

    // One table of decay codes gives each code's kind and the nucleus it leaves.
    void daughters_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("daughterZ");
        QTest::addColumn<int>("daughterA");
        QTest::addColumn<QString>("kind");
        QTest::newRow("α") << 92 << 238 << "A" << 90 << 234 << "α decay";
        QTest::newRow("β−") << 6 << 14 << "B-" << 7 << 14 << "β− decay";
        QTest::newRow("β+") << 11 << 22 << "B+" << 10 << 22 << "β+ decay";
        QTest::newRow("electron capture") << 4 << 7 << "EC" << 3 << 7 << "electron capture";
        QTest::newRow("isomeric transition") << 43 << 99 << "IT" << 43 << 99 << "isomeric transition";
        QTest::newRow("β− then a neutron") << 3 << 11 << "B-n" << 4 << 10 << "other decay";
        QTest::newRow("double β−") << 92 << 238 << "2B-" << 94 << 238 << "other decay";
        QTest::newRow("cluster C-14") << 88 << 223 << "14C" << 82 << 209 << "other decay";
        QTest::newRow("two protons") << 26 << 45 << "2p" << 24 << 43 << "proton emission";
        QTest::newRow("two neutrons") << 4 << 16 << "2n" << 4 << 14 << "neutron emission";
        QTest::newRow("fission: none") << 98 << 254 << "SF" << -1 << -1 << "spontaneous fission";
        QTest::newRow("one of two clusters: none") << 92 << 232 << "24Ne+26Ne" << -1 << -1 << "other decay";
        QTest::newRow("β of either sign: none") << 92 << 232 << "B" << -1 << -1 << "other decay";
    }
    void daughters()
    {
        QFETCH(int, z);
        QFETCH(int, a);
        QFETCH(QString, code);
        QFETCH(int, daughterZ);
        QFETCH(int, daughterA);
        QFETCH(QString, kind);
        QCOMPARE(nuclides::decayKindName(nuclides::decayKindOf(code.toStdString())), kind);
        Nuclide parent;
        parent.z = z;
        parent.a = a;
        nuclides::Decay decay;
        decay.code = code.toStdString();
        const auto za = nuclides::daughter(parent, decay);
        if (daughterZ < 0) {
            QVERIFY(!za);
            return;
        }
        QVERIFY(za);
        QCOMPARE(za->z, daughterZ);
        QCOMPARE(za->a, daughterA);
    }

    void notation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("isomer");
        QTest::addColumn<QString>("written");
        QTest::newRow("U-238") << "U-238" << 92 << 238 << 0 << "U-238";
        QTest::newRow("238U") << "238U" << 92 << 238 << 0 << "U-238";
        QTest::newRow("superscript") << "²³⁸U" << 92 << 238 << 0 << "U-238";
        QTest::newRow("with atomic number") << "²³⁸₉₂U" << 92 << 238 << 0 << "U-238";
        QTest::newRow("uranium-238") << "uranium-238" << 92 << 238 << 0 << "U-238";
        QTest::newRow("Uranium 238") << "Uranium 238" << 92 << 238 << 0 << "U-238";
        QTest::newRow("U238") << "U238" << 92 << 238 << 0 << "U-238";
        QTest::newRow("C14") << "C14" << 6 << 14 << 0 << "C-14";
        QTest::newRow("Tc-99m") << "Tc-99m" << 43 << 99 << 1 << "Tc-99m";
        QTest::newRow("99mTc") << "99mTc" << 43 << 99 << 1 << "Tc-99m";
        QTest::newRow("blanks") << "  Co-60 " << 27 << 60 << 0 << "Co-60";
        QTest::newRow("lower-case symbol") << "co-60" << 27 << 60 << 0 << "Co-60";
        QTest::newRow("n") << "n" << 0 << 1 << 0 << "n";
        QTest::newRow("neutron with numbers") << "¹₀n" << 0 << 1 << 0 << "n";
        QTest::newRow("p") << "p" << 1 << 1 << 0 << "p";
        QTest::newRow("e-") << "e-" << -1 << 0 << 0 << "e⁻";
        QTest::newRow("β-") << "β-" << -1 << 0 << 0 << "e⁻";
        QTest::newRow("β−") << "β−" << -1 << 0 << 0 << "e⁻";
        QTest::newRow("⁰₋₁e") << "⁰₋₁e" << -1 << 0 << 0 << "e⁻";
        QTest::newRow("e+") << "e+" << 1 << 0 << 0 << "e⁺";
        QTest::newRow("β+") << "β+" << 1 << 0 << 0 << "e⁺";
        QTest::newRow("α") << "α" << 2 << 4 << 0 << "α";
        QTest::newRow("He-4") << "He-4" << 2 << 4 << 0 << "He-4";
        QTest::newRow("⁴₂He") << "⁴₂He" << 2 << 4 << 0 << "He-4";
        QTest::newRow("γ") << "γ" << 0 << 0 << 0 << "γ";
        QTest::newRow("gamma") << "gamma" << 0 << 0 << 0 << "γ";
        QTest::newRow("d") << "d" << 1 << 2 << 0 << "H-2";
    }
    void notation()
    {
        QFETCH(QString, text);
        const auto particle = nuclides::parseParticle(text);
        QVERIFY(particle);
        QFETCH(int, z);
        QCOMPARE(particle->z, z);
        QFETCH(int, a);
        QCOMPARE(particle->a, a);
        QFETCH(int, isomer);
        QCOMPARE(particle->isomer, isomer);
        QFETCH(QString, written);
        QCOMPARE(nuclides::particleText(*particle), written);
    }

    void notationRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a formula") << "H2O";
        QTest::newRow("a molecule") << "O2";
        QTest::newRow("fullerene, not carbon-60") << "C60";
        QTest::newRow("sulfur S8") << "S8";
        QTest::newRow("CO2") << "CO2";
        QTest::newRow("no such element") << "Xx-12";
        QTest::newRow("mass below Z") << "U-12";
        QTest::newRow("no mass number") << "U-";
        QTest::newRow("wrong atomic number below") << "²³⁸₉₀U";
        QTest::newRow("neutron with mass 2") << "2n";
        QTest::newRow("empty") << "";
        QTest::newRow("four digits") << "U-2380";
        QTest::newRow("isomer junk") << "Tc-99x";
    }
    void notationRefuses()
    {
        QFETCH(QString, text);
        QVERIFY2(!nuclides::parseParticle(text), qPrintable(text));
    }
};

VORELLE_TEST_CLASS(TestNuclides)
#include "tst_nuclides.moc"
