#include "core/compounds/inchikey.h"
#include "core/formula/structuralformula.h"
#include "support/testmain.h"

#include <QTest>

Q_DECLARE_METATYPE(structure::Problem)

// The condensed structural formula reader: texts as school books print them,
// compared by the InChIKeys that PubChem gives for the compounds (the source
// data's own column), and texts it must refuse, with the reason.
class TestStructuralFormula : public QObject {
    Q_OBJECT

private slots:
    void readsTheCompound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("ethanol") << "CH3CH2OH" << "LFQSCWFLJHTTHZ-UHFFFAOYSA-N";
        QTest::newRow("ethanol, ethyl group") << "C2H5OH" << "LFQSCWFLJHTTHZ-UHFFFAOYSA-N";
        QTest::newRow("propan-2-ol, leading branches") << "(CH3)2CHOH" << "KFZMGEQAYNKOFK-UHFFFAOYSA-N";
        QTest::newRow("propan-2-ol, inline OH") << "CH3CHOHCH3" << "KFZMGEQAYNKOFK-UHFFFAOYSA-N";
        QTest::newRow("propan-2-ol, branch OH") << "CH3CH(OH)CH3" << "KFZMGEQAYNKOFK-UHFFFAOYSA-N";
        QTest::newRow("dimethyl ether") << "CH3OCH3" << "LCGLNKUTAGEVQW-UHFFFAOYSA-N";
        QTest::newRow("diethyl ether") << "C2H5OC2H5" << "RTZKZFJDLAIYFH-UHFFFAOYSA-N";
        QTest::newRow("diethyl ether, leading group") << "(C2H5)2O" << "RTZKZFJDLAIYFH-UHFFFAOYSA-N";
        QTest::newRow("benzoic acid") << "C6H5COOH" << "WPYMKLBDIGXBTP-UHFFFAOYSA-N";
        QTest::newRow("butanone") << "CH3COCH2CH3" << "ZWEHNKRNPOVVGH-UHFFFAOYSA-N";
        QTest::newRow("ethylene glycol") << "HOCH2CH2OH" << "LYCAIKOWRPUZTN-UHFFFAOYSA-N";
        QTest::newRow("benzyl alcohol") << "C6H5CH2OH" << "WVDDGKGOMKODPV-UHFFFAOYSA-N";
        QTest::newRow("acetaldehyde") << "CH3CHO" << "IKHGUXGNUITLKF-UHFFFAOYSA-N";
        QTest::newRow("formic acid") << "HCOOH" << "BDAGIHXWWSANSR-UHFFFAOYSA-N";
        QTest::newRow("cyclohexanol") << "C6H11OH" << "HPXRVTGHNJAIIH-UHFFFAOYSA-N";
        QTest::newRow("ethene") << "CH2=CH2" << "VGGSQFUCUMXWEO-UHFFFAOYSA-N";
        QTest::newRow("ethyne") << QString::fromUtf8("HC\u2261CH") << "HSFWRNGVRCDJHI-UHFFFAOYSA-N";
        QTest::newRow("ethyne, hash") << "HC#CH" << "HSFWRNGVRCDJHI-UHFFFAOYSA-N";
        QTest::newRow("ethyl acetate") << "CH3COOCH2CH3" << "XEKOWRVHYACXOJ-UHFFFAOYSA-N";
        QTest::newRow("aniline") << "C6H5NH2" << "PAYRUJLWNCNPSJ-UHFFFAOYSA-N";
        QTest::newRow("adipic acid, chain repeat") << "HOOC(CH2)4COOH" << "WNLRTRBMVRJNCN-UHFFFAOYSA-N";
        QTest::newRow("acetone, leading branches") << "(CH3)2CO" << "CSCPPACGZOOCGX-UHFFFAOYSA-N";
        QTest::newRow("acetone, branch =O") << "CH3C(=O)CH3" << "CSCPPACGZOOCGX-UHFFFAOYSA-N";
        QTest::newRow("isobutane") << "CH3CH(CH3)CH3" << "NNPPMTNAJDCUHE-UHFFFAOYSA-N";
        QTest::newRow("butane") << "CH3(CH2)2CH3" << "IJDNQMDRQITEOD-UHFFFAOYSA-N";
        QTest::newRow("tert-butanol") << "(CH3)3COH" << "DKGAVHZHDRPRBM-UHFFFAOYSA-N";
        QTest::newRow("isobutyl alcohol") << "(CH3)2CHCH2OH" << "ZXEKIIBDNHEJCQ-UHFFFAOYSA-N";
        QTest::newRow("anisole") << "C6H5OCH3" << "RDOXTESZEPMUJZ-UHFFFAOYSA-N";
        QTest::newRow("glyoxal, aldehyde written first") << "OHCCHO" << "LEQAOMBKQFMDFZ-UHFFFAOYSA-N";
        QTest::newRow("glycerol") << "HOCH2CHOHCH2OH" << "PEDCQBHIVMGVHV-UHFFFAOYSA-N";
        QTest::newRow("lactic acid") << "CH3CHOHCOOH" << "JVTAAEKCZFNVCJ-UHFFFAOYSA-N";
        QTest::newRow("acrolein") << "CH2=CHCHO" << "HGINCPLSRVDWNT-UHFFFAOYSA-N";
        QTest::newRow("propene") << "CH2=CHCH3" << "QQONPFPTGQHPMA-UHFFFAOYSA-N";
        QTest::newRow("chloroform, counted halogen") << "CHCl3" << "HEDRZPFGACZZDS-UHFFFAOYSA-N";
        QTest::newRow("acetonitrile") << "CH3CN" << "WEVYAHXRMPXWCK-UHFFFAOYSA-N";
        QTest::newRow("methane") << "CH4" << "VNWKTOKETHGBQD-UHFFFAOYSA-N";
        QTest::newRow("dimethyl sulfide") << "CH3SCH3" << "QMMFVYPAHWMCMS-UHFFFAOYSA-N";
        QTest::newRow("acetic acid") << "CH3COOH" << "QTBSBXVTEAMEQO-UHFFFAOYSA-N";
        QTest::newRow("methanol") << "CH3OH" << "OKKJLVBELUTLKV-UHFFFAOYSA-N";
        QTest::newRow("cyclohexane ring is not read from a chain") << "C6H11" "CH3"
                                                                     << "UAEPNZWRGJTJPN-UHFFFAOYSA-N"; // methylcyclohexane
    }
    void readsTheCompound()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        const auto read = structure::read(text);
        if (const auto* refusal = std::get_if<structure::Refusal>(&read))
            QFAIL(qPrintable(structure::describe(*refusal)));
        QCOMPARE(structure::inchiKey(std::get<structure::Molecule>(read)).value_or(QStringLiteral("<none>")), key);
    }

    void refusesWithReason_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<structure::Problem>("problem");
        QTest::addColumn<QString>("piece");
        using P = structure::Problem;
        QTest::newRow("nothing") << "" << P::Empty << "";
        QTest::newRow("carbon with five hydrogens") << "CH5" << P::TooManyBonds << "CH5";
        QTest::newRow("oxygen with three bonds") << "CH3OHCH3" << P::TooManyBonds << "CH3";
        QTest::newRow("double bond to a full atom") << "CH3=CH2" << P::TooManyBonds << "CH2";
        QTest::newRow("unclosed parenthesis") << "(CH3CH2OH" << P::UnclosedGroup << "(";
        QTest::newRow("unopened parenthesis") << "CH3)CH3" << P::UnopenedGroup << ")";
        QTest::newRow("empty parentheses") << "CH4()" << P::EmptyGroup << "()";
        QTest::newRow("a free bond: no double bond written") << "CH2CH2" << P::FreeBond << "CH2CH2";
        QTest::newRow("a free bond at the end") << "CH3CH2" << P::FreeBond << "CH3CH2";
        QTest::newRow("molecular formula: counted carbon") << "C2H6O" << P::CountOnChainAtom << "C2";
        QTest::newRow("molecular formula: counted oxygen") << "CO2" << P::CountOnChainAtom << "O2";
        QTest::newRow("propyl is two compounds") << "C3H7OH" << P::CountOnChainAtom << "C3";
        QTest::newRow("a metal") << "NaCl" << P::NotInSkeleton << "Na";
        QTest::newRow("a blank") << "CH3 OH" << P::UnexpectedCharacter << " ";
        QTest::newRow("a dot") << "CH4.H2O" << P::UnexpectedCharacter << ".";
        QTest::newRow("a small letter") << "ch4" << P::UnexpectedCharacter << "c";
        QTest::newRow("bond at the start") << "=CH2" << P::BondAtEdge << "=";
        QTest::newRow("bond at the end") << "CH2=" << P::BondAtEdge << "=";
        QTest::newRow("two hydrogens alone") << "H2" << P::FreeBond << "H2";
        QTest::newRow("a leading group's later atoms start no second part") << "(CI64)" << P::TooManyBonds << "I64";
        QTest::newRow("complete groups side by side are two molecules") << "(CH4)(CH4)" << P::SeveralMolecules << "(CH4)(CH4)";
        QTest::newRow("copies of a complete group are several molecules") << "(CH3H)3" << P::SeveralMolecules << "(CH3H)3";
        QTest::newRow("no carbon: water") << "H2O" << P::NoCarbon << "H2O";
        QTest::newRow("no carbon: sulfur dichloride") << "SCl2" << P::NoCarbon << "SCl2";
        QTest::newRow("phosphorus: valence 3 or 5") << "PCl3" << P::NotInSkeleton << "P";
        QTest::newRow("sulfoxide: S=O not written") << "CH3SOCH3" << P::SulfurOxide << "SO";
        QTest::newRow("count of 0") << "(CH2)0" << P::UnexpectedCharacter << "0";
        QTest::newRow("too many atoms") << "CH3(CH2)200(CH2)200CH3" << P::TooLarge << "CH3(CH2)200(CH2)200CH3";
        QTest::newRow("count beyond any atoms") << "CH3(CH2)300CH3" << P::TooLarge << "300";
    }
    void refusesWithReason()
    {
        QFETCH(QString, text);
        QFETCH(structure::Problem, problem);
        QFETCH(QString, piece);
        const auto read = structure::read(text);
        const auto* refusal = std::get_if<structure::Refusal>(&read);
        QVERIFY2(refusal, "read as a structure");
        QCOMPARE(refusal->problem, problem);
        QCOMPARE(refusal->piece, piece);
        QVERIFY(!structure::describe(*refusal).isEmpty());
        QVERIFY(!structure::inchiKeyOf(text));
    }

    // Deep and long texts end in a refusal, never in a crash.
    void hostileTextsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("deep nesting") << QString(400, u'(') + QStringLiteral("CH4") + QString(400, u')');
        QTest::newRow("huge count") << "CH3(CH2)99999999999CH3";
        QTest::newRow("many abbreviations") << QStringLiteral("C6H5").repeated(2000);
    }
    void hostileTextsAreRefused()
    {
        QFETCH(QString, text);
        QVERIFY(std::holds_alternative<structure::Refusal>(structure::read(text)));
    }
};

VORELLE_TEST_CLASS(TestStructuralFormula)
#include "tst_structuralformula.moc"
