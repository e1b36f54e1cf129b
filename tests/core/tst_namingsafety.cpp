#include "core/naming/naming.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QTest>

// The name reader and the namer on input an attacker or a careless student
// types: every text is answered or refused within a fixed time, nothing
// drives the reader's depth past its limit, nonsense is refused where it
// stops making sense, and a stated arrangement is kept in the structure.
//
// The time bound is far above what a plain build needs (well under a
// millisecond for these names) so that a slow or instrumented build passes,
// while an exponential reader (seconds to minutes here) fails.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kBoundMs = 2500;
#else
constexpr qint64 kBoundMs = 500;
#endif

namespace {

QString repeated(const QString& part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

} // namespace

class TestNamingSafety : public QObject {
    Q_OBJECT

private slots:
    void answersHostileNamesInTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("10,000 nested brackets") << repeated(QStringLiteral("("), 10000) + QStringLiteral("methyl") + repeated(QStringLiteral(")"), 10000) + QStringLiteral("methane") << false;
        QTest::newRow("10,000 nested brackets, never closed") << repeated(QStringLiteral("(methyl"), 10000) << false;
        QTest::newRow("bracket nesting at the limit reads") << QStringLiteral("((((((((methyl))))))))benzene") << true;
        QTest::newRow("methyl x 22 + pentane") << repeated(QStringLiteral("methyl"), 22) + QStringLiteral("pentane") << false;
        QTest::newRow("methyl x 18") << repeated(QStringLiteral("methyl"), 18) << false;
        QTest::newRow("200 characters of prefixes") << repeated(QStringLiteral("chloromethyl"), 16) + QStringLiteral("benzene") << false;
        QTest::newRow("ethoxy x 30 + ethane") << repeated(QStringLiteral("ethoxy"), 30) + QStringLiteral("ethane") << false;
        QTest::newRow("100,000 letters") << repeated(QStringLiteral("c"), 100000) << false;
        QTest::newRow("tetrakis nested to the limit") << repeated(QStringLiteral("tetrakis("), 8) + QStringLiteral("methyl") + repeated(QStringLiteral(")"), 8) + QStringLiteral("methane") << false;
        QTest::newRow("hexadecylhexadecylhexadecyl") << QStringLiteral("1-(2-(3-hexadecylhexadecyl)hexadecyl)hexadecane") << false;
    }

    void answersHostileNamesInTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QElapsedTimer timer;
        timer.start();
        const auto result = naming::parseName(text);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < kBoundMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QCOMPARE(std::holds_alternative<naming::ParsedName>(result), readable);
        if (const auto* stop = std::get_if<naming::Unreadable>(&result)) {
            QVERIFY(!stop->message.isEmpty());
            // A message never repeats a long input.
            QVERIFY(stop->message.size() < 300);
        }
    }

    void namesLargeBranchedStructuresInTime_data()
    {
        QTest::addColumn<QString>("smiles");
        // A branched alkane of 127 carbons: every level doubles the branches.
        QString tree = QStringLiteral("C");
        for (int level = 0; level < 6; ++level)
            tree = QStringLiteral("C(%1)%1").arg(tree);
        QTest::newRow("branched alkane of 127 carbons") << tree;
        QTest::newRow("chain of 200 carbons") << repeated(QStringLiteral("C"), 200);
        QTest::newRow("comb of 80 carbons") << repeated(QStringLiteral("C(C)"), 40);
    }

    void namesLargeBranchedStructuresInTime()
    {
        QFETCH(QString, smiles);
        const auto read = naming::parseSmiles(smiles);
        const auto* molecule = std::get_if<naming::Molecule>(&read);
        QVERIFY(molecule);
        QElapsedTimer timer;
        timer.start();
        const auto outcome = naming::nameOf(*molecule);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < kBoundMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        // Answered or refused, with a reason either way.
        if (const auto* beyond = std::get_if<naming::BeyondScope>(&outcome))
            QVERIFY(!beyond->reason.isEmpty());
        else
            QVERIFY(!std::get<naming::Naming>(outcome).systematic.isEmpty());
    }

    void refusesNonsense_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a prefix repeated without multiplier or locants") << "methylmethylpentane";
        QTest::newRow("allene in a three-membered ring") << "cyclopropa-1,2-diene";
        QTest::newRow("cumulated triene in a six-membered ring") << "cyclohexa-1,2,3-triene";
        QTest::newRow("allene in a five-membered ring") << "cyclopenta-1,2-diene";
        QTest::newRow("triple bond in a six-membered ring") << "cyclohexyne";
        QTest::newRow("two triple bonds on one carbon") << "propa-1,2-diyne";
        QTest::newRow("a triple and a double bond on one carbon") << "but-1-en-2-yne";
    }

    void refusesNonsense()
    {
        QFETCH(QString, name);
        const auto result = naming::parseName(name);
        QVERIFY2(!std::holds_alternative<naming::ParsedName>(result), qPrintable(name));
    }

    void refusesImpossibleRingsAsSmiles_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::newRow("cumulated triene in a six-membered ring, not benzene") << "C1=C=C=CCC1";
        QTest::newRow("allene in a three-membered ring") << "C1=C=C1";
    }

    void refusesImpossibleRingsAsSmiles()
    {
        QFETCH(QString, smiles);
        // Refused where the SMILES is read, or else by the namer: never named.
        const auto read = naming::parseSmiles(smiles);
        if (const auto* molecule = std::get_if<naming::Molecule>(&read))
            QVERIFY(std::holds_alternative<naming::BeyondScope>(naming::nameOf(*molecule)));
        else
            QVERIFY(std::holds_alternative<naming::Unreadable>(read));
    }

    void keepsTheStatedArrangement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("smiles");
        QTest::newRow("(2R)-butan-2-ol") << "(2R)-butan-2-ol" << "C[C@@H](O)CC";
        QTest::newRow("(R)-butan-2-ol without locant") << "(R)-butan-2-ol" << "C[C@@H](O)CC";
        QTest::newRow("(S)-lactic acid") << "(2S)-2-hydroxypropanoic acid" << "C[C@H](O)C(=O)O";
        QTest::newRow("(E)-but-2-ene") << "(E)-but-2-ene" << "C/C=C/C";
        QTest::newRow("(Z)-but-2-ene") << "(Z)-but-2-ene" << "C/C=C\\C";
        QTest::newRow("E-but-2-ene without brackets") << "E-but-2-ene" << "C/C=C/C";
        QTest::newRow("trans-but-2-ene") << "trans-but-2-ene" << "C/C=C/C";
        QTest::newRow("cis-but-2-ene") << "cis-but-2-ene" << "C/C=C\\C";
        QTest::newRow("(2Z)-pent-2-ene") << "(2Z)-pent-2-ene" << "C/C=C\\CC";
        QTest::newRow("E by priorities, not by the chain") << "(E)-1-bromo-2-chloroprop-1-ene" << "Br/C=C(/Cl)C";
    }

    void keepsTheStatedArrangement()
    {
        QFETCH(QString, name);
        QFETCH(QString, smiles);
        const auto result = naming::parseName(name);
        const auto* parsed = std::get_if<naming::ParsedName>(&result);
        QVERIFY2(parsed, qPrintable(name));
        const auto expected = naming::parseSmiles(smiles);
        const auto want = naming::nameOf(std::get<naming::Molecule>(expected));
        const auto got = naming::nameOf(parsed->molecule);
        QCOMPARE(std::get<naming::Naming>(got).systematic, std::get<naming::Naming>(want).systematic);
        // The steps no longer say that no arrangement was stated.
        bool stereoStep = false;
        for (const naming::Step& step : std::get<naming::Naming>(got).steps)
            stereoStep = stereoStep || (step.kind == naming::StepKind::Stereo && step.texts.join(u' ').contains(QLatin1String("At locant")));
        QVERIFY(stereoStep);
    }

    void refusesDescriptorsThatFitNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("R on a carbon with two equal groups") << "(3R)-pentane";
        QTest::newRow("E where there is no double bond") << "(E)-butane";
        QTest::newRow("E on a terminal double bond") << "(E)-but-1-ene";
    }

    void refusesDescriptorsThatFitNothing()
    {
        QFETCH(QString, name);
        QVERIFY(!std::holds_alternative<naming::ParsedName>(naming::parseName(name)));
    }

    void writesDiTertButyl()
    {
        const auto read = naming::parseSmiles(QStringLiteral("CCCC(CCCC)(C(C)(C)C)C(C)(C)C"));
        const auto outcome = naming::nameOf(std::get<naming::Molecule>(read));
        QCOMPARE(std::get<naming::Naming>(outcome).systematic, QStringLiteral("4,4-di-tert-butyloctane"));
        const auto back = naming::parseName(QStringLiteral("4,4-di-tert-butyloctane"));
        QVERIFY(std::holds_alternative<naming::ParsedName>(back));
        QVERIFY(std::get<naming::ParsedName>(back).preferred);
    }
};

VORELLE_TEST_CLASS(TestNamingSafety)
#include "tst_namingsafety.moc"
