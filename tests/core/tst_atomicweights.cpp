#include "core/elements/elements.h"
#include "support/testmain.h"

#include <QSet>

namespace {

QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The figure as CIAAW prints it: "40.078(4)", a conventional value "1.008",
// or a mass number in brackets "[97]".
QString printed(const elements::AtomicMass& mass, bool standardWeight)
{
    if (!standardWeight)
        return QStringLiteral("[%1]").arg(q(mass.figure));
    return mass.uncertainty.empty() ? q(mass.figure) : QStringLiteral("%1(%2)").arg(q(mass.figure), q(mass.uncertainty));
}

} // namespace

// The atomic weights compiled in from data/elements.tsv (the table of the
// panel and, through makedb, of the calculator's Elements.mdb) against a second
// transcription written out here by hand: the IUPAC/CIAAW standard atomic
// weights 2021 with the 2024 revisions of Zr, Gd and Lu, conventional values
// for the elements whose weight is an interval, and for elements without a
// standard atomic weight the mass number of the longest-lived isotope
// (NUBASE2020).
class TestAtomicWeights : public QObject {
    Q_OBJECT

private slots:
    void weight_data()
    {
        QTest::addColumn<int>("atomicNumber");
        QTest::addColumn<QString>("printedWeight");
        QTest::newRow("H") << 1 << "1.008";
        QTest::newRow("He") << 2 << "4.002602(2)";
        QTest::newRow("Li") << 3 << "6.94";
        QTest::newRow("Be") << 4 << "9.0121831(5)";
        QTest::newRow("B") << 5 << "10.81";
        QTest::newRow("C") << 6 << "12.011";
        QTest::newRow("N") << 7 << "14.007";
        QTest::newRow("O") << 8 << "15.999";
        QTest::newRow("F") << 9 << "18.998403162(5)";
        QTest::newRow("Ne") << 10 << "20.1797(6)";
        QTest::newRow("Na") << 11 << "22.98976928(2)";
        QTest::newRow("Mg") << 12 << "24.305";
        QTest::newRow("Al") << 13 << "26.9815384(3)";
        QTest::newRow("Si") << 14 << "28.085";
        QTest::newRow("P") << 15 << "30.973761998(5)";
        QTest::newRow("S") << 16 << "32.06";
        QTest::newRow("Cl") << 17 << "35.45";
        QTest::newRow("Ar") << 18 << "39.95";
        QTest::newRow("K") << 19 << "39.0983(1)";
        QTest::newRow("Ca") << 20 << "40.078(4)";
        QTest::newRow("Sc") << 21 << "44.955907(4)";
        QTest::newRow("Ti") << 22 << "47.867(1)";
        QTest::newRow("V") << 23 << "50.9415(1)";
        QTest::newRow("Cr") << 24 << "51.9961(6)";
        QTest::newRow("Mn") << 25 << "54.938043(2)";
        QTest::newRow("Fe") << 26 << "55.845(2)";
        QTest::newRow("Co") << 27 << "58.933194(3)";
        QTest::newRow("Ni") << 28 << "58.6934(4)";
        QTest::newRow("Cu") << 29 << "63.546(3)";
        QTest::newRow("Zn") << 30 << "65.38(2)";
        QTest::newRow("Ga") << 31 << "69.723(1)";
        QTest::newRow("Ge") << 32 << "72.630(8)";
        QTest::newRow("As") << 33 << "74.921595(6)";
        QTest::newRow("Se") << 34 << "78.971(8)";
        QTest::newRow("Br") << 35 << "79.904";
        QTest::newRow("Kr") << 36 << "83.798(2)";
        QTest::newRow("Rb") << 37 << "85.4678(3)";
        QTest::newRow("Sr") << 38 << "87.62(1)";
        QTest::newRow("Y") << 39 << "88.905838(2)";
        QTest::newRow("Zr") << 40 << "91.222(3)";
        QTest::newRow("Nb") << 41 << "92.90637(1)";
        QTest::newRow("Mo") << 42 << "95.95(1)";
        QTest::newRow("Tc") << 43 << "[97]";
        QTest::newRow("Ru") << 44 << "101.07(2)";
        QTest::newRow("Rh") << 45 << "102.90549(2)";
        QTest::newRow("Pd") << 46 << "106.42(1)";
        QTest::newRow("Ag") << 47 << "107.8682(2)";
        QTest::newRow("Cd") << 48 << "112.414(4)";
        QTest::newRow("In") << 49 << "114.818(1)";
        QTest::newRow("Sn") << 50 << "118.710(7)";
        QTest::newRow("Sb") << 51 << "121.760(1)";
        QTest::newRow("Te") << 52 << "127.60(3)";
        QTest::newRow("I") << 53 << "126.90447(3)";
        QTest::newRow("Xe") << 54 << "131.293(6)";
        QTest::newRow("Cs") << 55 << "132.90545196(6)";
        QTest::newRow("Ba") << 56 << "137.327(7)";
        QTest::newRow("La") << 57 << "138.90547(7)";
        QTest::newRow("Ce") << 58 << "140.116(1)";
        QTest::newRow("Pr") << 59 << "140.90766(1)";
        QTest::newRow("Nd") << 60 << "144.242(3)";
        QTest::newRow("Pm") << 61 << "[145]";
        QTest::newRow("Sm") << 62 << "150.36(2)";
        QTest::newRow("Eu") << 63 << "151.964(1)";
        QTest::newRow("Gd") << 64 << "157.249(2)";
        QTest::newRow("Tb") << 65 << "158.925354(7)";
        QTest::newRow("Dy") << 66 << "162.500(1)";
        QTest::newRow("Ho") << 67 << "164.930329(5)";
        QTest::newRow("Er") << 68 << "167.259(3)";
        QTest::newRow("Tm") << 69 << "168.934219(5)";
        QTest::newRow("Yb") << 70 << "173.045(10)";
        QTest::newRow("Lu") << 71 << "174.96669(5)";
        QTest::newRow("Hf") << 72 << "178.486(6)";
        QTest::newRow("Ta") << 73 << "180.94788(2)";
        QTest::newRow("W") << 74 << "183.84(1)";
        QTest::newRow("Re") << 75 << "186.207(1)";
        QTest::newRow("Os") << 76 << "190.23(3)";
        QTest::newRow("Ir") << 77 << "192.217(2)";
        QTest::newRow("Pt") << 78 << "195.084(9)";
        QTest::newRow("Au") << 79 << "196.966570(4)";
        QTest::newRow("Hg") << 80 << "200.592(3)";
        QTest::newRow("Tl") << 81 << "204.38";
        QTest::newRow("Pb") << 82 << "207.2";
        QTest::newRow("Bi") << 83 << "208.98040(1)";
        QTest::newRow("Po") << 84 << "[209]";
        QTest::newRow("At") << 85 << "[210]";
        QTest::newRow("Rn") << 86 << "[222]";
        QTest::newRow("Fr") << 87 << "[223]";
        QTest::newRow("Ra") << 88 << "[226]";
        QTest::newRow("Ac") << 89 << "[227]";
        QTest::newRow("Th") << 90 << "232.0377(4)";
        QTest::newRow("Pa") << 91 << "231.03588(1)";
        QTest::newRow("U") << 92 << "238.02891(3)";
        QTest::newRow("Np") << 93 << "[237]";
        QTest::newRow("Pu") << 94 << "[244]";
        QTest::newRow("Am") << 95 << "[243]";
        QTest::newRow("Cm") << 96 << "[247]";
        QTest::newRow("Bk") << 97 << "[247]";
        QTest::newRow("Cf") << 98 << "[251]";
        QTest::newRow("Es") << 99 << "[252]";
        QTest::newRow("Fm") << 100 << "[257]";
        QTest::newRow("Md") << 101 << "[258]";
        QTest::newRow("No") << 102 << "[259]";
        QTest::newRow("Lr") << 103 << "[266]";
        QTest::newRow("Rf") << 104 << "[267]";
        QTest::newRow("Db") << 105 << "[268]";
        QTest::newRow("Sg") << 106 << "[269]";
        QTest::newRow("Bh") << 107 << "[270]";
        QTest::newRow("Hs") << 108 << "[269]";
        QTest::newRow("Mt") << 109 << "[278]";
        QTest::newRow("Ds") << 110 << "[281]";
        QTest::newRow("Rg") << 111 << "[282]";
        QTest::newRow("Cn") << 112 << "[285]";
        QTest::newRow("Nh") << 113 << "[286]";
        QTest::newRow("Fl") << 114 << "[289]";
        QTest::newRow("Mc") << 115 << "[290]";
        QTest::newRow("Lv") << 116 << "[293]";
        QTest::newRow("Ts") << 117 << "[294]";
        QTest::newRow("Og") << 118 << "[294]";
    }
    void weight()
    {
        QFETCH(int, atomicNumber);
        QFETCH(QString, printedWeight);
        const elements::AtomicMass* mass = elements::atomicMassOf(atomicNumber);
        QVERIFY(mass);
        QCOMPARE(q(mass->symbol), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(printed(*mass, !printedWeight.startsWith(u'[')), printedWeight);
    }

    void everyElementOnceWithItsPlaceholders()
    {
        QSet<int> numbers;
        QSet<QString> symbols;
        for (const elements::AtomicMass& mass : elements::atomicMasses()) {
            numbers.insert(mass.atomicNumber);
            QVERIFY2(!symbols.contains(q(mass.symbol)), mass.symbol.data());
            symbols.insert(q(mass.symbol));
            // A placeholder symbol weighs what its element weighs.
            const elements::AtomicMass* element = elements::atomicMassOf(mass.atomicNumber);
            QCOMPARE(q(mass.figure), q(element->figure));
        }
        QCOMPARE(numbers.size(), 118);
        QCOMPARE(elements::atomicMasses().size(), std::size_t(125));
        for (const char* old : {"Uub", "Uut", "Uuq", "Uup", "Uuh", "Uus", "Uuo"})
            QVERIFY2(symbols.contains(QLatin1String(old)), old);
        QVERIFY(!elements::atomicMassOf(0));
        QVERIFY(!elements::atomicMassOf(119));
    }

    void panelTextCarriesTheTablesFigure()
    {
        // Every record's mass text shows the figure of the table, once.
        for (const elements::ElementRecord& record : elements::records()) {
            const QString shown = q(elements::massText(record));
            const QString figure = q(elements::atomicMassOf(record.atomicNumber)->figure);
            QVERIFY2(shown.startsWith(QLatin1String("Atomic Mass (g/mol):")), qPrintable(shown));
            QVERIFY2(shown.count(figure) == 1, qPrintable(shown + " / " + figure));
            QVERIFY2(!shown.contains(u'{'), qPrintable(shown));
        }
    }
};

VORELLE_TEST_CLASS(TestAtomicWeights)
#include "tst_atomicweights.moc"
