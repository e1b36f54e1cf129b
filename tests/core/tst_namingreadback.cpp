#include "core/naming/naming.h"
#include "support/testmain.h"

#include <QTest>

// Names from school books and examination papers read into the structure a
// chemist means, and names that leave out what matters refused with what is
// missing, never guessed.
class TestNamingReadBack : public QObject {
    Q_OBJECT

    static QString keyOfSmiles(const QString& smiles)
    {
        const auto read = naming::parseSmiles(smiles);
        return naming::inchiKey(std::get<naming::Molecule>(read)).value_or(QString());
    }

private slots:
    void readsWhatAChemistMeans_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("smiles");
        // retained parents: substituents on the ring, numbered from the parent's carbon 1
        QTest::newRow("TNT") << "2,4,6-trinitrotoluene" << "Cc1c(cc(cc1[N+](=O)[O-])[N+](=O)[O-])[N+](=O)[O-]";
        QTest::newRow("4-chlorotoluene") << "4-chlorotoluene" << "Cc1ccc(Cl)cc1";
        QTest::newRow("2-nitrotoluene") << "2-nitrotoluene" << "Cc1ccccc1[N+](=O)[O-]";
        QTest::newRow("2,4-dinitrotoluene") << "2,4-dinitrotoluene" << "Cc1ccc(cc1[N+](=O)[O-])[N+](=O)[O-]";
        QTest::newRow("4-nitrostyrene") << "4-nitrostyrene" << "C=Cc1ccc(cc1)[N+](=O)[O-]";
        QTest::newRow("3-bromoanisole") << "3-bromoanisole" << "COc1cccc(Br)c1";
        QTest::newRow("2-chlorophenol") << "2-chlorophenol" << "Oc1ccccc1Cl";
        QTest::newRow("4-aminobenzoic acid") << "4-aminobenzoic acid" << "Nc1ccc(cc1)C(=O)O";
        QTest::newRow("3-nitrobenzaldehyde") << "3-nitrobenzaldehyde" << "O=Cc1cccc(c1)[N+](=O)[O-]";
        // o-, m-, p-
        QTest::newRow("m-ethylphenol") << "m-ethylphenol" << "CCc1cccc(O)c1";
        QTest::newRow("m-ethyltoluene") << "m-ethyltoluene" << "CCc1cccc(C)c1";
        QTest::newRow("p-dichlorobenzene") << "p-dichlorobenzene" << "Clc1ccc(Cl)cc1";
        QTest::newRow("o-nitrophenol") << "o-nitrophenol" << "Oc1ccccc1[N+](=O)[O-]";
        QTest::newRow("p-xylene") << "p-xylene" << "Cc1ccc(C)cc1";
        QTest::newRow("o-cresol") << "o-cresol" << "Cc1ccccc1O";
        QTest::newRow("4-chloro-m-cresol") << "4-chloro-m-cresol" << "Cc1cc(O)ccc1Cl";
        // fully substituted parents need no locants
        QTest::newRow("tetrafluoroethene") << "tetrafluoroethene" << "FC(F)=C(F)F";
        QTest::newRow("hexachlorobenzene") << "hexachlorobenzene" << "Clc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl";
        QTest::newRow("hexachloroethane") << "hexachloroethane" << "ClC(Cl)(Cl)C(Cl)(Cl)Cl";
        // one place only
        QTest::newRow("methylbutane") << "methylbutane" << "CC(C)CC";
        QTest::newRow("ethylpentane: only 3 keeps the chain longest") << "ethylpentane" << "CCC(CC)CC";
        QTest::newRow("2-methylpropene") << "2-methylpropene" << "CC(C)=C";
        QTest::newRow("1-cyclohexylethanone") << "1-cyclohexylethanone" << "CC(=O)C1CCCCC1";
        QTest::newRow("cyclohexylethanone: a ketone, not an aldehyde") << "cyclohexylethanone" << "CC(=O)C1CCCCC1";
        QTest::newRow("ethoxymethoxyethane: the one reading without locants") << "ethoxymethoxyethane" << "CCOCOCC";
    }

    void readsWhatAChemistMeans()
    {
        QFETCH(QString, name);
        QFETCH(QString, smiles);
        const auto result = naming::parseName(name);
        const auto* parsed = std::get_if<naming::ParsedName>(&result);
        QVERIFY2(parsed, qPrintable(name));
        QCOMPARE(naming::inchiKey(parsed->molecule).value_or(QString()), keyOfSmiles(smiles));
    }

    void refusesWhatItWouldHaveToGuess_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said"); // a word of the refusal: what is missing
        QTest::newRow("butene") << "butene" << "but-1-ene, but-2-ene";
        QTest::newRow("pentyne") << "pentyne" << "pent-1-yne, pent-2-yne";
        QTest::newRow("(Z)-1,4-dichlorobutene") << "(Z)-1,4-dichlorobutene" << "multiple bond";
        QTest::newRow("nonylphenol") << "nonylphenol" << "locant";
        QTest::newRow("methylaniline") << "methylaniline" << "locant";
        QTest::newRow("ethylaniline") << "ethylaniline" << "locant";
        QTest::newRow("chlorotoluene") << "chlorotoluene" << "locant";
        QTest::newRow("methylpentane") << "methylpentane" << "locant";
        QTest::newRow("chloropropane") << "chloropropane" << "locant";
        QTest::newRow("2-methylaminoethanol: compound prefix without brackets") << "2-methylaminoethanol" << "brackets";
        QTest::newRow("4-acetylaminobenzonitrile") << "4-acetylaminobenzonitrile" << "brackets";
        QTest::newRow("ethanone: a ketone at a chain's end") << "ethanone" << "aldehyde";
        QTest::newRow("dioxidanylmethane is no diol") << "dioxidanylmethane" << "";
        QTest::newRow("m- on a chain means nothing") << "m-ethylpentane" << "";
    }

    void refusesWhatItWouldHaveToGuess()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        const auto result = naming::parseName(name);
        QVERIFY2(!std::holds_alternative<naming::ParsedName>(result), qPrintable(name));
        const QString message = std::holds_alternative<naming::Unreadable>(result) ? std::get<naming::Unreadable>(result).message
                                                                                     : std::get<naming::BeyondScope>(result).reason;
        QVERIFY2(message.contains(said), qPrintable(message));
    }

    void saysARetainedParentIsNotThePreferredName()
    {
        const auto result = naming::parseName(QStringLiteral("4-chlorotoluene"));
        const auto* parsed = std::get_if<naming::ParsedName>(&result);
        QVERIFY(parsed);
        QVERIFY(!parsed->preferred);
        QCOMPARE(parsed->correctName, QStringLiteral("1-chloro-4-methylbenzene"));
        QVERIFY2(parsed->brokenRule.contains(QLatin1String("retained parent")), qPrintable(parsed->brokenRule));
    }
};

VORELLE_TEST_CLASS(TestNamingReadBack)
#include "tst_namingreadback.moc"
