/*
 * Runs the formula parser through Qt Test data-driven slots. Each _data slot fills a table of
 * texts and expected results, and its partner slot fetches one row at a time to check
 * formula::parse, hillOf, formulaKeyOf or hill against that row. Accepted texts must give exact
 * per-element counts across groups, brackets, hydrate separators and leading multipliers. Refused
 * texts must give no value from parse, and the first refusal table also checks hillOf. A seeded
 * random loop checks that the Hill form of every composition parse accepts parses back to the same
 * counts.
 */
#include "core/formula/formula.h"
#include "support/testmain.h"

#include <QRandomGenerator>

using Composition = formula::Composition;
// Registering Composition lets it serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Composition)

namespace {
// Wraps one H in depth pairs of parentheses, so nested(2) gives "((H))" and depth is exactly the
// nesting level; rows use it at kMaxDepth and one beyond.
QString nested(int depth)
{
    return QString(depth, u'(') + QStringLiteral("H") + QString(depth, u')');
}
} // namespace

class TestFormula : public QObject {
    Q_OBJECT

private slots:
    void parsesCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Composition>("counts");
        QTest::newRow("water") << "H2O" << Composition{{"H", 2}, {"O", 1}};
        QTest::newRow("salt") << "NaCl" << Composition{{"Na", 1}, {"Cl", 1}};
        QTest::newRow("two-letter symbol is one element") << "Co" << Composition{{"Co", 1}};
        QTest::newRow("carbon monoxide") << "CO" << Composition{{"C", 1}, {"O", 1}};
        // Counts of a repeated symbol add up: C is 1+1=2 and H is 3+2+1=6.
        QTest::newRow("repeated symbol adds up") << "CH3CH2OH" << Composition{{"C", 2}, {"H", 6}, {"O", 1}};
        QTest::newRow("group with count") << "Ca(OH)2" << Composition{{"Ca", 1}, {"O", 2}, {"H", 2}};
        // A group's count multiplies everything inside it: S is 1×3=3 and O is 4×3=12.
        QTest::newRow("groups") << "Al2(SO4)3" << Composition{{"Al", 2}, {"S", 3}, {"O", 12}};
        QTest::newRow("brackets around parentheses") << "K4[Fe(CN)6]"
                                                     << Composition{{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}};
        // Multipliers compound through nesting: (CH3)3 gives C3 H9, the following C makes C4, and
        // the outer 2 gives C8 H18.
        QTest::newRow("nested parentheses") << "((CH3)3C)2O" << Composition{{"C", 8}, {"H", 18}, {"O", 1}};
        QTest::newRow("group without count") << "(NH4)Cl" << Composition{{"N", 1}, {"H", 4}, {"Cl", 1}};
        // The multiplier after the dot scales only its own part: 5H2O adds H10 O5, so O totals
        // 4+5=9.
        QTest::newRow("hydrate middle dot") << QString::fromUtf8("CuSO4\u00B75H2O")
                                            << Composition{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
        QTest::newRow("hydrate full stop") << "CuSO4.5H2O" << Composition{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
        QTest::newRow("hydrate asterisk") << "CoCl2*6H2O" << Composition{{"Co", 1}, {"Cl", 2}, {"H", 12}, {"O", 6}};
        // A part with no multiplier counts once, so O is 4+1=5.
        QTest::newRow("hydrate without multiplier") << "MgSO4.H2O" << Composition{{"Mg", 1}, {"S", 1}, {"O", 5}, {"H", 2}};
        // With no dot, a leading multiplier scales the whole formula.
        QTest::newRow("leading multiplier") << "2H2O" << Composition{{"H", 4}, {"O", 2}};
        // Blanks are accepted around a separator and after a multiplier, unlike the blanks refused
        // inside a part below.
        QTest::newRow("blanks around a middle dot") << QString::fromUtf8("CuSO4 \u00B7 5H2O") << Composition{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
        QTest::newRow("blanks around a full stop") << "CuSO4  .  5H2O" << Composition{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
        QTest::newRow("blank after the multiplier") << "CuSO4*5 H2O" << Composition{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
        QTest::newRow("blank after a leading multiplier") << "2 H2O" << Composition{{"H", 4}, {"O", 2}};
        // Each part is scaled on its own before the parts are summed: O is 3+2×2+2×1=9.
        QTest::newRow("three parts") << "Al2O3.2SiO2.2H2O"
                                     << Composition{{"Al", 2}, {"O", 9}, {"Si", 2}, {"H", 4}};
        QTest::newRow("heaviest element") << "Og" << Composition{{"Og", 1}};
        // This literal is expected to give kMaxCount, which pins the largest count still accepted.
        QTest::newRow("largest count") << "H2147483647" << Composition{{"H", formula::kMaxCount}};
        // Nesting exactly kMaxDepth deep is still accepted; one level more is refused below.
        QTest::newRow("deepest nesting") << nested(formula::kMaxDepth) << Composition{{"H", 1}};
    }
    void parsesCounts()
    {
        QFETCH(QString, text);
        QFETCH(Composition, counts);
        const std::optional<Composition> parsed = formula::parse(text);
        // Checked first so a refused text fails the row instead of dereferencing an empty
        // optional.
        QVERIFY(parsed.has_value());
        QCOMPARE(*parsed, counts);
    }

    void refusesWhatIsNoFormula_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("lower case") << "nacl";
        QTest::newRow("wrong capitals") << "HCL";
        QTest::newRow("second letter capital missing") << "Hcl";
        QTest::newRow("unknown symbol") << "Xx";
        // Only real element symbols count; a well-formed capital-plus-small-letters shape is not
        // enough.
        QTest::newRow("old placeholder symbol") << "Uuo";
        QTest::newRow("blank inside") << "H2 O";
        QTest::newRow("blank around") << " NaCl";
        // Blanks may surround a separator but not stand inside a part.
        QTest::newRow("blank inside a hydrate part") << "CuSO4 . 5H2 O";
        QTest::newRow("blank between dots") << "CuSO4 . . 5H2O";
        QTest::newRow("multiplier and blank alone") << "CuSO4.5 ";
        QTest::newRow("count first and alone") << "2";
        // A count must start with a non-zero digit, whether it follows a symbol or leads a part.
        QTest::newRow("zero count") << "H0";
        QTest::newRow("leading zero") << "H02";
        QTest::newRow("zero multiplier") << "0H2O";
        QTest::newRow("unclosed") << "Ca(OH2";
        QTest::newRow("unopened") << "CaOH)2";
        QTest::newRow("mismatched") << "K4[Fe(CN)6)";
        QTest::newRow("empty group") << "()2";
        QTest::newRow("trailing dot") << "NaCl.";
        QTest::newRow("leading dot") << ".H2O";
        QTest::newRow("double dot") << "CuSO4..5H2O";
        QTest::newRow("charge") << "SO4-2";
        QTest::newRow("apostrophe") << "O'";
        // Only ASCII digits count, so Arabic-Indic and subscript digits are refused.
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("H\u0662O");
        QTest::newRow("subscript digit") << QString::fromUtf8("H\u2082O");
        QTest::newRow("too deep") << nested(formula::kMaxDepth + 1);
        // A depth far past kMaxDepth must still end in refusal.
        QTest::newRow("very deep") << nested(100000);
    }
    void refusesWhatIsNoFormula()
    {
        QFETCH(QString, text);
        QVERIFY(!formula::parse(text).has_value());
        // hillOf must refuse the same texts that parse refuses.
        QVERIFY(!formula::hillOf(text).has_value());
    }

    void refusesCountsThatOverflow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("count one beyond") << "H2147483648";
        QTest::newRow("count of twenty digits") << "H99999999999999999999";
        QTest::newRow("count of a thousand digits") << "H" + QString(1000, u'9');
        // H2147483647 plus one more H passes the largest count by one.
        QTest::newRow("sum beyond") << "H2147483647H";
        // Counts inside a group multiply: 1000000×1000000 is 10^12.
        QTest::newRow("group product beyond") << "(H1000000)1000000";
        // Five nested factors of 100 give 10^10.
        QTest::newRow("nested products beyond") << "((((H100)100)100)100)100";
        QTest::newRow("multiplier product beyond") << "NaCl.2147483647H2O";
        QTest::newRow("parts add beyond") << "H2147483647.H";
        QTest::newRow("product wraps 64 bits") << "(H2147483647)2147483647";
    }
    void refusesCountsThatOverflow()
    {
        QFETCH(QString, text);
        QVERIFY(!formula::parse(text).has_value());
    }

    void printsHillOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hill");
        // Hill order puts C first, then H, then the other elements alphabetically, and a count of
        // 1 is written without a digit.
        QTest::newRow("ethanol") << "C2H5OH" << "C2H6O";
        QTest::newRow("dimethyl ether") << "CH3OCH3" << "C2H6O";
        QTest::newRow("methane") << "CH4" << "CH4";
        QTest::newRow("chloroform, H after C") << "CHCl3" << "CHCl3";
        QTest::newRow("carbon without hydrogen") << "CCl4" << "CCl4";
        // With carbon but no hydrogen, Ca follows C directly.
        QTest::newRow("carbonate, C first") << "CaCO3" << "CCaO3";
        QTest::newRow("hydrogen cyanide") << "HCN" << "CHN";
        // Without carbon, H has no special place and sorts alphabetically with the rest.
        QTest::newRow("no carbon: alphabetical, H among them") << "H2SO4" << "H2O4S";
        QTest::newRow("salt") << "NaCl" << "ClNa";
        // Both input orders give the same Hill string, so it can serve to compare formulas.
        QTest::newRow("either order of a salt") << "Cl2Co" << "Cl2Co";
        QTest::newRow("cobalt chloride") << "CoCl2" << "Cl2Co";
        QTest::newRow("hydroxide") << "Ca(OH)2" << "CaH2O2";
        QTest::newRow("ammonia") << "NH3" << "H3N";
        QTest::newRow("hydrate") << "CuSO4.5H2O" << "CuH10O9S";
        QTest::newRow("cobalt alone") << "Co" << "Co";
        QTest::newRow("carbon monoxide") << "CO" << "CO";
    }
    void printsHillOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, hill);
        // value_or turns a refusal into "<invalid>" so a failed row prints something readable.
        QCOMPARE(formula::hillOf(text).value_or(QStringLiteral("<invalid>")), hill);
    }

    void keysByParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // formulaKeyOf gives the Hill form of an undotted formula, and for a dotted one the Hill
        // form of each part joined by a middle dot.
        QTest::newRow("undotted: its Hill form") << "C2H5OH" << "C2H6O";
        QTest::newRow("hydrate") << "CuSO4.5H2O" << QString::fromUtf8("CuO4S\u00B75H2O");
        // Reordered parts give the same key, so the key does not depend on the order the parts
        // were typed.
        QTest::newRow("parts in another order") << QString::fromUtf8("5H2O\u00B7CuSO4") << QString::fromUtf8("CuO4S\u00B75H2O");
        // Parts are not merged, even identical ones: two CH2 parts stay two parts.
        QTest::newRow("adduct of two molecules") << "CH2.CH2" << QString::fromUtf8("CH2\u00B7CH2");
        // A leading multiplier stays in front of the part rather than scaling its counts.
        QTest::newRow("leading multiplier kept") << "2HO" << "2HO";
        QTest::newRow("no formula") << "CH2." << "<invalid>";
    }
    void keysByParts()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(formula::formulaKeyOf(text).value_or(QStringLiteral("<invalid>")), key);
    }

    // Random texts over the formula alphabet: never a crash, and whatever
    // parses has a Hill form that parses back to the same counts.
    void hillFormRoundTrips()
    {
        // A fixed seed makes every run draw the same 20000 texts, so a failing text can be
        // reproduced.
        QRandomGenerator random(20260101);
        // The alphabet mixes symbols, brackets, digits, all three separators and a blank, so both
        // valid and refused texts come up.
        const QString alphabet = QString::fromUtf8("HCONaClCoSFe()[]0123456789.\u00B7* ");
        int valid = 0;
        for (int i = 0; i < 20000; ++i) {
            QString text;
            // bounded's upper limit is exclusive, so lengths run from 1 to 13.
            const int length = int(random.bounded(1, 14));
            for (int k = 0; k < length; ++k)
                text += alphabet[int(random.bounded(alphabet.size()))];
            const std::optional<Composition> parsed = formula::parse(text);
            if (!parsed)
                continue;
            ++valid;
            // parse's output goes through hill and then back through parse.
            const std::optional<Composition> again = formula::parse(formula::hill(*parsed));
            // The random text is printed on failure because the seed alone would not show which of
            // the 20000 draws failed.
            QVERIFY2(again && *again == *parsed, qPrintable(text));
        }
        QVERIFY(valid > 100); // the alphabet does produce formulas
    }

    void knowsElementSymbols()
    {
        // Matching is case-exact: "He" is accepted, while "he" and "HE" are refused.
        QVERIFY(formula::isElementSymbol(u"He"));
        QVERIFY(formula::isElementSymbol(u"Ts"));
        QVERIFY(!formula::isElementSymbol(u"he"));
        QVERIFY(!formula::isElementSymbol(u"HE"));
        QVERIFY(!formula::isElementSymbol(u""));
        // An empty composition prints as an empty string.
        QCOMPARE(formula::hill({}), QString());
    }
};

VORELLE_TEST_CLASS(TestFormula)
#include "tst_formula.moc"
