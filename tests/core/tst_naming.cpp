#include "core/naming/naming.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Every text of the naming rules in brackets: what reaches the user went
// through the translator, and a rule is told by what was judged, not by
// the English of its sentence.
class BracketTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArrayView(context) == "naming" ? u'[' + QString::fromUtf8(source) + u']' : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The naming rules on the cases a textbook teaches, each row with the rule
// it tests; names that break a rule; the readers' inputs and refusals.
class TestNaming : public QObject {
    Q_OBJECT

    static naming::Molecule read(const QString& text)
    {
        const auto reading = naming::readStructure(text);
        const auto* r = std::get_if<naming::Reading>(&reading);
        if (!r)
            qWarning("not read: %s", qPrintable(text));
        return r ? r->molecule : naming::Molecule{};
    }

private slots:
    void namesTextbookCases_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<QString>("systematic");
        QTest::addColumn<QString>("retained");
        // rule tested                                                        structure               systematic                       retained
        QTest::newRow("alkane, unbranched") << "CH3CH2CH2CH3" << "butane" << "";
        QTest::newRow("two groups on the one carbon of methane, no locants") << "OCO" << "methanediol" << "";
        QTest::newRow("bis before a compound prefix, read back as two of it") << "COCOCCOCOC" << "1,2-bis(methoxymethoxy)ethane" << "";
        QTest::newRow("chain longer through a branch") << "CH3CH(CH2CH3)CH2CH3" << "3-methylpentane" << "";
        QTest::newRow("longest chain bends through two branches") << "CC(CC)C(C)CC" << "3,4-dimethylhexane" << "";
        QTest::newRow("lowest locants to prefixes together") << "CC(C)CC(C)(C)C" << "2,2,4-trimethylpentane" << "";
        QTest::newRow("lowest locants together before alphabetical order") << "CCC(CC)C(C)(C)CC" << "4-ethyl-3,3-dimethylhexane" << "";
        QTest::newRow("alphabetical order, di ignored") << "CCC(C)(C)C(CC)CCC" << "4-ethyl-3,3-dimethylheptane" << "";
        QTest::newRow("alphabetical first gets the lower locant") << "CC(Cl)CC(Br)C" << "2-bromo-4-chloropentane" << "";
        QTest::newRow("numbering decided by the double bond") << "CH2=CHCH2CH3" << "but-1-ene" << "";
        QTest::newRow("double bond before a prefix") << "CC(C)CC=C" << "4-methylpent-1-ene" << "";
        QTest::newRow("branch on the double bond") << "C=C(C)CC" << "2-methylbut-1-ene" << "";
        QTest::newRow("ene before yne, lowest together") << "C=CCC#C" << "pent-1-en-4-yne" << "";
        QTest::newRow("diene with the added a") << "C=CC=C" << "buta-1,3-diene" << "";
        QTest::newRow("propene, one place only") << "CH2=CHCH3" << "propene" << "propylene";
        QTest::newRow("alcohol suffix, lowest locant") << "CH3CH(OH)CH3" << "propan-2-ol" << "isopropyl alcohol";
        QTest::newRow("suffix before a prefix") << "CC(C)CCO" << "3-methylbutan-1-ol" << "";
        QTest::newRow("ketone beside an alcohol: one is the suffix") << "CC(=O)CC(O)C" << "4-hydroxypentan-2-one" << "";
        QTest::newRow("aldehyde beats ketone, oxo prefix") << "CC(=O)CC=O" << "3-oxobutanal" << "";
        QTest::newRow("acid beats alcohol") << "CC(O)C(=O)O" << "2-hydroxypropanoic acid" << "lactic acid";
        QTest::newRow("acid, terminal suffix without locant") << "CH3COOH" << "ethanoic acid" << "acetic acid";
        QTest::newRow("methanal") << "HCHO" << "methanal" << "formaldehyde";
        QTest::newRow("methanoic acid") << "HCOOH" << "methanoic acid" << "formic acid";
        QTest::newRow("propanone, locant not needed") << "CH3COCH3" << "propanone" << "acetone";
        QTest::newRow("butanone") << "CH3COCH2CH3" << "butanone" << "methyl ethyl ketone";
        QTest::newRow("pentan-3-one needs its locant") << "CCC(=O)CC" << "pentan-3-one" << "";
        QTest::newRow("diol keeps the e") << "OCCO" << "ethane-1,2-diol" << "ethylene glycol";
        QTest::newRow("dioic acid") << "OC(=O)CCC(=O)O" << "butanedioic acid" << "";
        QTest::newRow("amine") << "CCCN" << "propan-1-amine" << "";
        QTest::newRow("amide") << "CC(N)=O" << "ethanamide" << "acetamide";
        QTest::newRow("nitrile counts its carbon") << "CCC#N" << "propanenitrile" << "";
        QTest::newRow("acyl chloride") << "CC(Cl)=O" << "ethanoyl chloride" << "acetyl chloride";
        QTest::newRow("ether as alkoxy prefix on the longer chain") << "CCOCCC" << "1-ethoxypropane" << "";
        QTest::newRow("halogen prefixes counted") << "ClC(Cl)Cl" << "trichloromethane" << "chloroform";
        QTest::newRow("nitro prefix") << "CC[N+](=O)[O-]" << "nitroethane" << "";
        QTest::newRow("ester: alkyl alkanoate") << "CH3COOCH2CH3" << "ethyl ethanoate" << "ethyl acetate";
        QTest::newRow("ester of a branched alcohol") << "CC(=O)OC(C)C" << "propan-2-yl ethanoate" << "propan-2-yl acetate";
        QTest::newRow("salt of a carboxylic acid") << "CC(=O)[O-].[Na+]" << "sodium ethanoate" << "sodium acetate";
        QTest::newRow("salt of a dicarboxylic acid") << "[O-]C(=O)C(=O)[O-].[Ca+2]" << "calcium ethanedioate" << "calcium oxalate";
        QTest::newRow("cycloalkane with a substituent") << "CC1CCCCC1" << "methylcyclohexane" << "";
        QTest::newRow("ring with two substituents") << "CC1CCCC(C)C1" << "1,3-dimethylcyclohexane" << "";
        QTest::newRow("cyclohexanol from the condensed formula") << "C6H11OH" << "cyclohexanol" << "";
        QTest::newRow("ring ketone with a prefix") << "CC1CCCCC1=O" << "2-methylcyclohexan-1-one" << "";
        QTest::newRow("cycloalkene, the double bond at 1") << "CC1=CCCCC1" << "1-methylcyclohexene" << "";
        QTest::newRow("methylbenzene") << "C6H5CH3" << "methylbenzene" << "toluene";
        QTest::newRow("phenol") << "c1ccccc1O" << "phenol" << "";
        QTest::newRow("benzoic acid") << "C6H5COOH" << "benzoic acid" << "";
        QTest::newRow("phenylamine") << "C6H5NH2" << "phenylamine" << "aniline";
        QTest::newRow("nitrobenzene") << "c1ccccc1[N+](=O)[O-]" << "nitrobenzene" << "";
        QTest::newRow("disubstituted benzene, lowest locants") << "Cc1ccc(Cl)cc1" << "1-chloro-4-methylbenzene" << "";
        QTest::newRow("substituted phenol numbered from the OH") << "Oc1ccccc1Cl" << "2-chlorophenol" << "";
        QTest::newRow("phenyl as a substituent on the chain with the suffix") << "OCCc1ccccc1" << "2-phenylethanol" << "";
        QTest::newRow("ring senior to a chain without suffix") << "CCCc1ccccc1" << "propylbenzene" << "";
        QTest::newRow("branched substituent") << "CC(C)C1CCCCC1" << "(propan-2-yl)cyclohexane" << "";
        QTest::newRow("tert-butyl kept") << "CC(C)(C)c1ccccc1" << "tert-butylbenzene" << "";
        QTest::newRow("E from the SMILES marks") << "C/C=C/C" << "(E)-but-2-ene" << "";
        QTest::newRow("Z from the SMILES marks") << "C/C=C\\C" << "(Z)-but-2-ene" << "";
        QTest::newRow("S centre") << "C[C@H](O)C(=O)O" << "(2S)-2-hydroxypropanoic acid" << "(2S)-lactic acid";
        QTest::newRow("R centre") << "C[C@@H](O)CC" << "(2R)-butan-2-ol" << "";
        QTest::newRow("no R/S on a symmetric ring") << "CC[C@H]1CC[C@H](CC)CC1" << "1,4-diethylcyclohexane" << "";
    }

    void namesTextbookCases()
    {
        QFETCH(QString, structure);
        QFETCH(QString, systematic);
        QFETCH(QString, retained);
        const naming::NameOutcome outcome = naming::nameOf(read(structure));
        const auto* name = std::get_if<naming::Naming>(&outcome);
        QVERIFY2(name, qPrintable(structure));
        QCOMPARE(name->systematic, systematic);
        QCOMPARE(name->retained, retained);
        // The steps end with the assembled name and name the principal group first.
        QVERIFY(!name->steps.empty());
        QVERIFY(name->steps.front().kind == naming::StepKind::PrincipalGroup || name->steps.front().kind == naming::StepKind::Class);
        bool assembled = false;
        for (const naming::Step& step : name->steps)
            assembled = assembled || (step.kind == naming::StepKind::Assembled && step.texts.join(u' ').contains(systematic));
        QVERIFY(assembled);
        // The name reads back into the same structure.
        const auto back = naming::parseName(systematic);
        const auto* parsed = std::get_if<naming::ParsedName>(&back);
        QVERIFY2(parsed, qPrintable(systematic));
        QCOMPARE(naming::inchiKey(parsed->molecule), naming::inchiKey(read(structure)));
        QVERIFY(parsed->preferred);
        if (!retained.isEmpty() && !retained.startsWith(u'(')) {
            const auto fromRetained = naming::parseName(retained);
            const auto* r = std::get_if<naming::ParsedName>(&fromRetained);
            QVERIFY2(r, qPrintable(retained));
            QCOMPARE(naming::inchiKey(r->molecule), naming::inchiKey(read(structure)));
        }
    }

    void locatesThePrincipalChain()
    {
        // CH3CH(OH)CH3: the chain's carbons carry 1, 2, 3; the oxygen is off it.
        const naming::Molecule molecule = read(QStringLiteral("CC(O)C"));
        const auto outcome = naming::nameOf(molecule);
        const auto& name = std::get<naming::Naming>(outcome);
        QCOMPARE(name.locants.size(), molecule.atoms.size());
        std::vector<int> sorted = name.locants;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(name.locants[1], 2); // the carbon with the OH
        QCOMPARE(molecule.atoms[2].element, QStringLiteral("O"));
        QCOMPARE(name.locants[2], 0);
    }

    void acceptsNamesThatBreakARule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("ruleWord");
        QTest::newRow("chain not the longest") << "2-ethylbutane" << "3-methylpentane" << "longest";
        QTest::newRow("numbered from the wrong end") << "3-methylbutan-4-ol" << "2-methylbutan-1-ol" << "wrong end";
        QTest::newRow("numbered from the wrong end, same chain") << "2-methylpentan-4-ol" << "4-methylpentan-2-ol" << "wrong end";
        QTest::newRow("a branch on the first carbon lengthens the chain") << "1-methylpropan-1-ol" << "butan-2-ol" << "longest";
        QTest::newRow("double bond numbered high") << "but-3-ene" << "but-1-ene" << "wrong end";
        QTest::newRow("prefixes not alphabetical") << "2-chloro-1-bromoethane" << "1-bromo-2-chloroethane" << "alphabetical";
        QTest::newRow("ketone numbered from the wrong end") << "pentan-4-one" << "pentan-2-one" << "wrong end";
    }

    void acceptsNamesThatBreakARule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, correct);
        QFETCH(QString, ruleWord);
        const auto result = naming::parseName(typed);
        const auto* parsed = std::get_if<naming::ParsedName>(&result);
        QVERIFY2(parsed, qPrintable(typed));
        QVERIFY(!parsed->preferred);
        QCOMPARE(parsed->correctName, correct);
        QVERIFY2(parsed->brokenRule.contains(ruleWord), qPrintable(parsed->brokenRule));
        const auto right = naming::parseName(correct);
        QCOMPARE(naming::inchiKey(parsed->molecule), naming::inchiKey(std::get<naming::ParsedName>(right).molecule));
    }

    void reasonsReachTheTranslator()
    {
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const auto wrongEnd = naming::parseName(QStringLiteral("3-methylbutan-4-ol"));
        const auto longest = naming::parseName(QStringLiteral("2-ethylbutane"));
        const auto misfit = naming::parseName(QStringLiteral("5-chloropropane"));
        const auto bridged = naming::nameOf(read(QStringLiteral("C1CC2CCC1C2")));
        QCoreApplication::removeTranslator(&translator);

        const auto* parsed = std::get_if<naming::ParsedName>(&wrongEnd);
        QVERIFY(parsed);
        QVERIFY2(parsed->brokenRule.startsWith(QLatin1String("[The chain is numbered from the wrong end")), qPrintable(parsed->brokenRule));
        parsed = std::get_if<naming::ParsedName>(&longest);
        QVERIFY(parsed);
        QVERIFY2(parsed->brokenRule.startsWith(QLatin1String("[The parent chain is not the longest")), qPrintable(parsed->brokenRule));
        const auto* stop = std::get_if<naming::Unreadable>(&misfit);
        QVERIFY(stop);
        QCOMPARE(stop->message, QStringLiteral("[A locant is larger than the parent chain or ring.]"));
        const auto* beyond = std::get_if<naming::BeyondScope>(&bridged);
        QVERIFY(beyond);
        QVERIFY2(beyond->reason.startsWith(u'[') && beyond->reason.contains(QLatin1String("bridged")), qPrintable(beyond->reason));
    }

    void saysWhereReadingStopped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("unknown parent") << "2-methylfooane" << 8;
        QTest::newRow("bond sign closed by a bracket") << "C(=)(O)N(O)O" << 3;
        QTest::newRow("unknown prefix") << "2-blahpropane" << 2;
        QTest::newRow("locant beyond the chain") << "5-chloropropane" << 0;
        QTest::newRow("unknown suffix") << "propanxyz" << 6;
        QTest::newRow("SMILES branch never closed") << "CC(C" << 4;
        QTest::newRow("SMILES ring never closed") << "C1CCC" << 1;
    }

    void saysWhereReadingStopped()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        const auto result = naming::readStructure(text);
        const auto* stop = std::get_if<naming::Unreadable>(&result);
        QVERIFY2(stop, qPrintable(text));
        QCOMPARE(stop->position, position);
        QVERIFY(!stop->message.isEmpty());
    }

    void refusesWhatItDoesNotName_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::newRow("fused rings") << "c1ccc2ccccc2c1";
        QTest::newRow("heterocycle") << "c1ccncc1";
        QTest::newRow("secondary amine") << "CNC";
        QTest::newRow("sulfur") << "CCS";
        QTest::newRow("anhydride") << "CC(=O)OC(C)=O";
        QTest::newRow("ylidene branch") << "C=C(CC(=O)O)C(=O)O";
        QTest::newRow("ketene") << "C=C=O";
        QTest::newRow("inorganic") << "O";
        QTest::newRow("radical") << "[CH3]";
    }

    void refusesWhatItDoesNotName()
    {
        QFETCH(QString, smiles);
        const auto read = naming::parseSmiles(smiles);
        QVERIFY(std::holds_alternative<naming::Molecule>(read));
        const auto outcome = naming::nameOf(std::get<naming::Molecule>(read));
        QVERIFY(std::holds_alternative<naming::BeyondScope>(outcome));
        QVERIFY(!std::get<naming::BeyondScope>(outcome).reason.isEmpty());
    }

    void writesFormulas_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("condensed");
        QTest::addColumn<QString>("molecular");
        QTest::addColumn<double>("mass");
        QTest::newRow("propan-2-ol") << "propan-2-ol" << "CH3CH(OH)CH3" << "C3H8O" << 60.096;
        QTest::newRow("propene") << "propene" << "CH2=CHCH3" << "C3H6" << 42.081;
        QTest::newRow("ethyl ethanoate") << "ethyl ethanoate" << "CH3COOCH2CH3" << "C4H8O2" << 88.106;
        QTest::newRow("2-methylpropan-1-ol") << "2-methylpropan-1-ol" << "CH3CH(CH3)CH2OH" << "C4H10O" << 74.123;
        QTest::newRow("methylbenzene") << "methylbenzene" << "C6H5CH3" << "C7H8" << 92.141;
        QTest::newRow("sodium ethanoate") << "sodium ethanoate" << "CH3COONa" << "C2H3NaO2" << 82.034;
        QTest::newRow("ethanenitrile") << "ethanenitrile" << "CH3CN" << "C2H3N" << 41.053;
        QTest::newRow("glycerol") << "glycerol" << "HOCH2CH(OH)CH2OH" << "C3H8O3" << 92.094;
    }

    void writesFormulas()
    {
        QFETCH(QString, input);
        QFETCH(QString, condensed);
        QFETCH(QString, molecular);
        QFETCH(double, mass);
        const naming::Molecule molecule = read(input);
        QCOMPARE(naming::condensedFormula(molecule), condensed);
        QCOMPARE(naming::molecularFormula(molecule), molecular);
        QVERIFY2(std::abs(naming::molarMass(molecule) - mass) < 0.01, qPrintable(QString::number(naming::molarMass(molecule))));
        // The condensed formula reads back into the same structure.
        QCOMPARE(naming::inchiKey(read(condensed)), naming::inchiKey(molecule));
    }

    void smilesRoundTrip_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::newRow("branches") << "CC(C)(C)CC(=O)O";
        QTest::newRow("ring closure") << "C1CCC(O)CC1";
        QTest::newRow("aromatic") << "Cc1ccc(cc1)[N+](=O)[O-]";
        QTest::newRow("salt") << "CCC(=O)[O-].[K+]";
        QTest::newRow("triple bond") << "CC#CC";
    }

    void smilesRoundTrip()
    {
        QFETCH(QString, smiles);
        const auto first = naming::parseSmiles(smiles);
        QVERIFY(std::holds_alternative<naming::Molecule>(first));
        const QString written = naming::toSmiles(std::get<naming::Molecule>(first));
        const auto second = naming::parseSmiles(written);
        QVERIFY2(std::holds_alternative<naming::Molecule>(second), qPrintable(written));
        QCOMPARE(naming::inchiKey(std::get<naming::Molecule>(second)), naming::inchiKey(std::get<naming::Molecule>(first)));
    }
};

VORELLE_TEST_CLASS(TestNaming)
#include "tst_naming.moc"
