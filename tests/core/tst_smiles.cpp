#include "core/namecard/namecard.h"
#include "core/naming/naming.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace {

QString repeated(const QString& piece, int times)
{
    return piece.repeated(times);
}

// Forty benzene rings in a row and a ring of five aromatic carbons last:
// no alternating double bonds exist, and a search that tries every way of
// the rings before it would never end.
QString ringsWithoutKekuleForm()
{
    return repeated(QStringLiteral("c1ccccc1-"), 40) + QStringLiteral("c1cccc1");
}

} // namespace

// The SMILES reader on hostile and nonsensical input: every text is read or
// refused at once, where reading stopped, and nothing it reads is silently
// changed into another structure.
class TestSmiles : public QObject {
    Q_OBJECT

private slots:
    void refusesWhereReadingStopped_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::addColumn<int>("position");
        QTest::newRow("aromatic atom alone") << "c" << 0;
        QTest::newRow("two aromatic atoms, no ring") << "cc" << 0;
        QTest::newRow("aromatic atom hanging off a ring") << "c1ccccc1c" << 8;
        QTest::newRow("empty branch") << "C()C" << 2;
        QTest::newRow("branch in a branch's first place") << "C((C))C" << 2;
        QTest::newRow("ring number alone in a branch") << "C(1)CC1" << 2;
        QTest::newRow("bond sign before a branch") << "C=(C)C" << 2;
        QTest::newRow("allene in a six-membered ring") << "C1=C=C=CCC1" << 3;
        QTest::newRow("allene in a three-membered ring") << "C1=C=C1" << 3;
        QTest::newRow("triple bond in a six-membered ring") << "C1#CCCCC1" << 3;
        QTest::newRow("carbon with five bonds") << "CC(C)(C)(C)C" << 1;
        QTest::newRow("bracket carbon with five") << "[CH4]C" << 0;
        QTest::newRow("oxygen with three bonds") << "CO(C)C" << 1;
        QTest::newRow("mass number below the protons") << "[1C]" << 1;
        QTest::newRow("charge beyond any atom") << "[C++++++++++]" << 12;
        QTest::newRow("100,000 carbons: stops at the atom limit") << repeated(QStringLiteral("C"), 100000) << 256;
        QTest::newRow("10,000 nested branches: stops at the atom limit") << repeated(QStringLiteral("C("), 10000) + QStringLiteral("C") + repeated(QStringLiteral(")"), 10000) << 512;
        QTest::newRow("10,000 opening brackets") << repeated(QStringLiteral("("), 10000) << 0;
        QTest::newRow("10,000 closing brackets") << QStringLiteral("C") + repeated(QStringLiteral(")"), 10000) << 1;
        QTest::newRow("10,000 square brackets") << repeated(QStringLiteral("["), 10000) << 1;
        QTest::newRow("ring numbers never closed") << QStringLiteral("C") + repeated(QStringLiteral("%12"), 1) + QStringLiteral("C%13") << 1;
        QTest::newRow("aromatic rings without a Kekulé form") << ringsWithoutKekuleForm() << 0;
    }

    void refusesWhereReadingStopped()
    {
        QFETCH(QString, smiles);
        QFETCH(int, position);
        QElapsedTimer clock;
        clock.start();
        const auto read = naming::parseSmiles(smiles);
        const qint64 took = clock.elapsed();
        const auto* stop = std::get_if<naming::Unreadable>(&read);
        QVERIFY2(stop, qPrintable(smiles.left(80)));
        QCOMPARE(stop->position, position);
        QVERIFY(!stop->message.isEmpty());
        QVERIFY2(took < 500, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }

    // What the reader must still read: the checks above refuse nonsense only.
    void readsWhatIsSound_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::addColumn<QString>("formula");
        QTest::newRow("benzene") << "c1ccccc1" << "C6H6";
        QTest::newRow("pyrrole") << "c1cc[nH]c1" << "C4H5N";
        QTest::newRow("thiophene") << "c1ccsc1" << "C4H4S";
        QTest::newRow("biphenyl") << "c1ccccc1-c1ccccc1" << "C12H10";
        QTest::newRow("allene, open chain") << "C=C=C" << "C3H4";
        QTest::newRow("butatriene") << "C=C=C=C" << "C4H4";
        QTest::newRow("allene in a nine-membered ring") << "C1CCCCCC=C=C1" << "C9H14";
        QTest::newRow("cyclooctyne") << "C1#CCCCCCC1" << "C8H12";
        QTest::newRow("nitro written with five bonds") << "CN(=O)=O" << "CH3NO2";
        QTest::newRow("nitro as ions") << "C[N+](=O)[O-]" << "CH3NO2";
        QTest::newRow("ammonium") << "[NH4+].[Cl-]" << "ClH4N";
        QTest::newRow("ring number after a branch") << "C(C)1CC1" << "C4H8";
        QTest::newRow("branch with a bond sign") << "CC(=O)O" << "C2H4O2";
        QTest::newRow("256 carbons, the atom limit") << repeated(QStringLiteral("C"), 256) << "C256H514";
    }

    void readsWhatIsSound()
    {
        QFETCH(QString, smiles);
        QFETCH(QString, formula);
        const auto read = naming::parseSmiles(smiles);
        const auto* molecule = std::get_if<naming::Molecule>(&read);
        QVERIFY2(molecule, qPrintable(molecule ? QString() : std::get<naming::Unreadable>(read).message));
        QCOMPARE(naming::molecularFormula(*molecule), formula);
    }

    // An isotope label is kept in the structure and the answer says why it
    // names nothing, never methane of 16.04 g/mol.
    void keepsIsotopeLabels_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::addColumn<QString>("label");
        QTest::newRow("carbon-13") << "[13CH4]" << "C-13";
        QTest::newRow("deuterium as hydrogen-2") << "[2H]C([2H])([2H])[2H]" << "H-2";
        QTest::newRow("heavy water") << "[2H]O[2H]" << "H-2";
        QTest::newRow("label inside a chain") << "CC[14CH2]O" << "C-14";
    }

    void keepsIsotopeLabels()
    {
        QFETCH(QString, smiles);
        QFETCH(QString, label);
        const auto read = naming::parseSmiles(smiles);
        const auto* molecule = std::get_if<naming::Molecule>(&read);
        QVERIFY(molecule);
        const QString element = label.section(u'-', 0, 0);
        const int mass = label.section(u'-', 1).toInt();
        QVERIFY(std::any_of(molecule->atoms.begin(), molecule->atoms.end(), [&](const naming::Atom& atom) {
            return atom.element == element && atom.massNumber == mass;
        }));
        const namecard::Answer answer = namecard::answer(smiles);
        QCOMPARE(answer.outcome, namecard::Outcome::BeyondScope);
        QVERIFY2(answer.message.contains(label), qPrintable(answer.message));
        QVERIFY(answer.card.systematic.isEmpty());
    }

    // Through the whole card (every reader tried, then the rules): hostile
    // texts are answered or refused within half a second, and a long text is
    // quoted shortened.
    void answersHostileTextsQuickly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("100,000 carbons") << repeated(QStringLiteral("C"), 100000);
        QTest::newRow("10,000 nested branches") << repeated(QStringLiteral("C("), 10000) + QStringLiteral("C") + repeated(QStringLiteral(")"), 10000);
        QTest::newRow("10,000 opening brackets") << repeated(QStringLiteral("("), 10000);
        QTest::newRow("1,900 carbons") << repeated(QStringLiteral("C"), 1900);
        QTest::newRow("300 nested branches") << repeated(QStringLiteral("C("), 300) + QStringLiteral("C") + repeated(QStringLiteral(")"), 300);
        QTest::newRow("aromatic rings without a Kekulé form") << ringsWithoutKekuleForm();
        QString open = QStringLiteral("C");
        for (int number = 10; number <= 99; ++number)
            open += QStringLiteral("%%1").arg(number);
        QTest::newRow("ninety ring numbers, all open") << open;
    }

    void answersHostileTextsQuickly()
    {
        QFETCH(QString, text);
        QElapsedTimer clock;
        clock.start();
        const namecard::Answer answer = namecard::answer(text);
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 500, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY(answer.outcome != namecard::Outcome::Answered || !answer.card.molecularFormula.isEmpty());
        QVERIFY(!answer.message.isEmpty() || answer.outcome == namecard::Outcome::Answered);
        QVERIFY2(answer.message.size() < 400, qPrintable(answer.message.left(400)));
    }

    // A typical structure is read in well under a millisecond (the median of
    // many readings, so that a busy machine's pauses do not count).
    void readsTypicalSmilesQuickly()
    {
        const QStringList typical{QStringLiteral("CCO"), QStringLiteral("CC(C)O"), QStringLiteral("CC(=O)Oc1ccccc1C(=O)O"),
                                  QStringLiteral("C1CCCCC1"), QStringLiteral("CC(C)CC(C)(C)C"), QStringLiteral("OC(=O)CC(O)(CC(=O)O)C(=O)O"),
                                  QStringLiteral("Cc1c(cc(cc1[N+](=O)[O-])[N+](=O)[O-])[N+](=O)[O-]"), QStringLiteral("C/C=C/C")};
        std::vector<qint64> times;
        for (int round = 0; round < 25; ++round)
            for (const QString& smiles : typical) {
                QElapsedTimer clock;
                clock.start();
                const auto read = naming::parseSmiles(smiles);
                times.push_back(clock.nsecsElapsed());
                QVERIFY(std::holds_alternative<naming::Molecule>(read));
            }
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        const qint64 median = times[times.size() / 2];
        qInfo("median of reading one SMILES: %lld ns", median);
        QVERIFY2(median < 1000000, qPrintable(QStringLiteral("%1 ns").arg(median)));
    }
};

VORELLE_TEST_CLASS(TestSmiles)
#include "tst_smiles.moc"
