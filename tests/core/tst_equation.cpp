/*
 * Tests equation::parse, equation::balance, equation::format and equation::message on equations as
 * they are typed. parse returns a variant holding either an Equation of reactant and product
 * species or a ParseError with a message, position and length, and the slots tell which with
 * std::get_if. balance returns an Answer with a status, the balanced text, the parsed equation,
 * its coefficients and an optional error. The coefficients and equation must feed format to
 * rebuild that same text. The tables fix exact wording, positions and spacing, so any change in
 * them shows here.
 */
#include "core/reactions/equation.h"
#include "support/testmain.h"

#include <QStringList>

using equation::Answer;
using Status = equation::Answer::Status;

// Declaring the metatype lets a data column hold Status and lets QFETCH read it back.
Q_DECLARE_METATYPE(equation::Answer::Status)

namespace {

// A species as "text : Hill formula charge", so that one table cell shows what
// the reader made of it.
QStringList describe(const std::vector<equation::Species>& side)
{
    // Species with no atoms, such as an electron, give an empty Hill formula, so "e^-" describes
    // as "e^- :  -1" with two blanks. Sulphate reads as "SO4^2- : O4S -2", elements in
    // alphabetical order when there is no carbon.
    QStringList described;
    for (const equation::Species& species : side)
        described << QStringLiteral("%1 : %2 %3").arg(species.text, formula::hill(species.counts)).arg(species.charge);
    return described;
}

} // namespace

// Equations as students type them: read into species, balanced, and written
// back with the smallest whole coefficients.
class TestEquation : public QObject {
    Q_OBJECT

private slots:
    void reads_data()
    {
        // Each list holds one described entry per species, in the order typed. Coefficients are
        // not part of a species, so "8Cu" describes like "Cu".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("reactants");
        QTest::addColumn<QStringList>("products");
        const QStringList copper{"Cu : Cu 0", "O2 : O2 0"}, oxide{"Cu2O : Cu2O 0"};
        QTest::newRow("arrow ->") << "Cu + O2 -> Cu2O" << copper << oxide;
        QTest::newRow("arrow -->") << "Cu + O2 --> Cu2O" << copper << oxide;
        QTest::newRow("the tutorial's arrow ---->") << "Cu + O2 ----> Cu2O" << copper << oxide;
        QTest::newRow("arrow →") << "Cu + O2 → Cu2O" << copper << oxide;
        QTest::newRow("arrow ⟶") << "Cu + O2 ⟶ Cu2O" << copper << oxide;
        QTest::newRow("arrow =") << "Cu+O2=Cu2O" << copper << oxide;
        QTest::newRow("arrow =>") << "Cu + O2 => Cu2O" << copper << oxide;
        QTest::newRow("blanks and tabs anywhere between species") << "  Cu\t+   O2->Cu2O   " << copper << oxide;
        QTest::newRow("coefficients are read and dropped") << "8Cu + 2 O2 -> 1Cu2O" << copper << oxide;
        QTest::newRow("caret charges")
            << "MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O"
            << QStringList{"MnO4^- : MnO4 -1", "Fe^2+ : Fe 2", "H^+ : H 1"}
            << QStringList{"Mn^2+ : Mn 2", "Fe^3+ : Fe 3", "H2O : H2O 0"};
        QTest::newRow("charge of two minus") << "Ba^2+ + SO4^2- -> BaSO4"
                                             << QStringList{"Ba^2+ : Ba 2", "SO4^2- : O4S -2"} << QStringList{"BaSO4 : BaO4S 0"};
        // The charge "^-" is read before the arrow, so "e^-->" splits into the electron and "->"
        // rather than into "e^" and "-->".
        QTest::newRow("charged species against the arrow")
            << "Fe^3+ + e^-->Fe^2+" << QStringList{"Fe^3+ : Fe 3", "e^- :  -1"} << QStringList{"Fe^2+ : Fe 2"};
        QTest::newRow("electron written e-") << "Cu^2+ + 2e- -> Cu" << QStringList{"Cu^2+ : Cu 2", "e- :  -1"} << QStringList{"Cu : Cu 0"};
        QTest::newRow("superscript charges") << "Fe³⁺ + e⁻ -> Fe²⁺" << QStringList{"Fe³⁺ : Fe 3", "e⁻ :  -1"} << QStringList{"Fe²⁺ : Fe 2"};
        QTest::newRow("bare single signs") << "Na+ + Cl- -> NaCl" << QStringList{"Na+ : Na 1", "Cl- : Cl -1"} << QStringList{"NaCl : ClNa 0"};
        // The first "+" closes sodium's charge and the second separates the species.
        QTest::newRow("bare sign against the next species") << "Na++Cl- -> NaCl"
                                                            << QStringList{"Na+ : Na 1", "Cl- : Cl -1"} << QStringList{"NaCl : ClNa 0"};
        QTest::newRow("caret charge after a bracket's count")
            << "Fe(CN)6^3- + K+ -> K3Fe(CN)6" << QStringList{"Fe(CN)6^3- : C6FeN6 -3", "K+ : K 1"} << QStringList{"K3Fe(CN)6 : C6FeK3N6 0"};
        // The dot adds five waters to the copper salt: H 10, O 4 + 5 = 9, S 1 and Cu 1, which Hill
        // order writes as CuH10O9S.
        QTest::newRow("hydrate") << "CuSO4·5H2O -> CuSO4 + H2O" << QStringList{"CuSO4·5H2O : CuH10O9S 0"}
                                 << QStringList{"CuSO4 : CuO4S 0", "H2O : H2O 0"};
        // Inside the complex the ammine counts multiply by 4, giving N4 and H12, and the sulphate
        // adds O4 and S.
        QTest::newRow("parentheses and brackets") << "[Cu(NH3)4]SO4 -> Ca3(PO4)2"
                                                  << QStringList{"[Cu(NH3)4]SO4 : CuH12N4O4S 0"} << QStringList{"Ca3(PO4)2 : Ca3O8P2 0"};
        QTest::newRow("subscript counts, kept as typed") << "H₂ + O₂ -> H₂O" << QStringList{"H₂ : H2 0", "O₂ : O2 0"}
                                                         << QStringList{"H₂O : H2O 0"};
        QTest::newRow("states") << "Zn(s) + Fe^3+(aq) -> H2(g) + H2O(l)" << QStringList{"Zn(s) : Zn 0", "Fe^3+(aq) : Fe 3"}
                                << QStringList{"H2(g) : H2 0", "H2O(l) : H2O 0"};
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, reactants);
        QFETCH(QStringList, products);
        auto parsed = equation::parse(text);
        const auto* fault = std::get_if<equation::ParseError>(&parsed);
        // On failure the parse message is printed. QVERIFY2 returns from the slot, so std::get
        // below only runs on an Equation.
        QVERIFY2(!fault, fault ? qPrintable(fault->message) : "");
        const equation::Equation& read = std::get<equation::Equation>(parsed);
        QCOMPARE(describe(read.reactants), reactants);
        QCOMPARE(describe(read.products), products);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Messages count characters from 1 and the position column from 0. "Xx + O2 -> XxO" names
        // character 1 and expects position 0; the second arrow of "H2 -> H -> H2" is character 9,
        // at position 8 and length 2.
        QTest::addColumn<int>("position"); // first character of the piece named, from 0
        QTest::addColumn<int>("length");
        // A text of only blanks names the whole text: position 0, length 3.
        QTest::newRow("empty") << "   " << "Type an equation first, such as Cu + O2 -> Cu2O." << 0 << 3;
        QTest::newRow("no arrow") << "H2 + O2" << "The equation has no arrow: write the reactants, then ->, then the products." << 0 << 7;
        QTest::newRow("a lone minus is no arrow") << "H2 + O2 - H2O" << "The equation has no arrow: write the reactants, then ->, then the products." << 0 << 13;
        QTest::newRow("two arrows") << "H2 -> H -> H2" << "The equation has a second arrow at character 9: write one reaction with one arrow." << 8 << 2;
        QTest::newRow("nothing before the arrow") << "  -> H2O" << "Nothing stands before the arrow: write the reactants there." << 2 << 2;
        QTest::newRow("nothing after the arrow") << "H2 + O2 =" << "Nothing stands after the arrow: write the products there." << 8 << 1;
        QTest::newRow("plus before the arrow") << "H2 + -> H2" << "The '+' at character 4 has no species after it." << 3 << 1;
        QTest::newRow("plus at the start") << "+ H2 -> H2" << "The '+' at character 1 has no species before it." << 0 << 1;
        QTest::newRow("two pluses") << "H2 + + O2 -> H2O" << "The '+' at character 6 has no species before it." << 5 << 1;
        QTest::newRow("unknown symbol") << "Xx + O2 -> XxO" << "'Xx' at character 1 is not an element symbol." << 0 << 2;
        QTest::newRow("unknown symbol on the right") << "H2 + O2 -> H2Oq" << "'Oq' at character 14 is not an element symbol." << 13 << 2;
        QTest::newRow("small letter") << "h2 + o2 -> h2o" << "'h' at character 1 is not an element symbol: symbols begin with a capital letter." << 0 << 1;
        QTest::newRow("bracket never closed") << "Ca(OH2 -> CaO" << "'(' at character 3 is never closed." << 2 << 1;
        QTest::newRow("bracket not opened") << "CaOH)2 -> CaO" << "')' at character 5 has no matching '('." << 4 << 1;
        QTest::newRow("mismatched brackets") << "[Cu(NH3]4 -> Cu" << "']' at character 8 has no matching '['." << 7 << 1;
        QTest::newRow("empty brackets") << "Ca()2 -> Ca" << "The brackets at character 3 hold nothing." << 2 << 2;
        // The upper bound 2147483647 is the largest 32-bit signed int.
        QTest::newRow("count of zero") << "H0 -> H" << "The count '0' at character 2 is not allowed: a count is a whole number from 1 to 2147483647." << 1 << 1;
        QTest::newRow("count too large") << "H9999999999 -> H"
                                         << "The count '9999999999' at character 2 is not allowed: a count is a whole number from 1 to 2147483647."
                                         << 1 << 10;
        QTest::newRow("number inside brackets") << "(2H)O -> H2O" << "The number '2' at character 2 must follow an element symbol or a closing bracket." << 1 << 1;
        QTest::newRow("nothing after the dot") << "CuSO4· -> CuSO4" << "Nothing follows the dot at character 6." << 5 << 1;
        QTest::newRow("blank inside a species") << "H2 O -> H2O" << "'H2 O' at character 1 has a blank inside it: write each species without blanks." << 0 << 4;
        QTest::newRow("stray character") << "H2O -> H2O%" << "'%' at character 11 cannot stand in a formula." << 10 << 1;
        // The message quotes the right-to-left override between the isolate marks U+2068 and
        // U+2069, so it can't reverse the rest of the sentence when shown.
        QTest::newRow("right-to-left override kept inside its isolate")
            << QString::fromUtf8("H2 + \u202EXy -> H2") << QString::fromUtf8("'\u2068\u202E\u2069' at character 6 cannot stand in a formula.") << 5 << 1;
        // The named piece is the 100 C's, a blank and O: 102 characters from position 5. The quote
        // keeps its first 40 characters and ends with an ellipsis, U+2026.
        QTest::newRow("long species quoted as an excerpt")
            << QStringLiteral("H2 + ") + QString(100, QLatin1Char('C')) + QStringLiteral(" O -> H2")
            << QStringLiteral("'") + QString(40, QLatin1Char('C')) + QChar(0x2026) + QStringLiteral("' at character 6 has a blank inside it: write each species without blanks.")
            << 5 << 102;
        QTest::newRow("a number alone") << "2 + H2 -> H2" << "'2' at character 1 is a number, not a species." << 0 << 1;
        QTest::newRow("two numbers") << "2 3H2O -> H2O" << "Two numbers stand before the species at character 1." << 0 << 6;
        QTest::newRow("bare charge after a count") << "Fe3+ -> Fe" << "'Fe3+' at character 1 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-." << 0 << 4;
        QTest::newRow("caret without a sign") << "Fe^3 -> Fe" << "The charge '^3' at character 3 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-." << 2 << 2;
        QTest::newRow("caret alone") << "Fe^ + e^- -> Fe" << "The charge '^' at character 3 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-." << 2 << 1;
        QTest::newRow("charge of zero") << "Fe^0+ -> Fe" << "The charge '^0+' at character 3 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-." << 2 << 3;
        QTest::newRow("charge without a formula") << "^2+ -> Fe" << "The charge at character 1 has no formula before it." << 0 << 3;
        // The text is one character over the limit, and the piece named is at index 2000, the
        // first character past it.
        QTest::newRow("too long") << QString(equation::kMaxLength + 1, u'H') << "The equation is longer than 2000 characters." << 2000 << 1;
    }
    void refuses()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, position);
        QFETCH(int, length);
        const auto parsed = equation::parse(text);
        const auto* fault = std::get_if<equation::ParseError>(&parsed);
        QVERIFY(fault);
        QCOMPARE(fault->message, message);
        // Position and length are compared as qsizetype because the ParseError holds them in that
        // type.
        QCOMPARE(fault->position, qsizetype(position));
        QCOMPARE(fault->length, qsizetype(length));
    }

    void balances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Status>("status");
        // Empty for every status but Balanced. A coefficient of 1 is not written, the arrow is
        // always written "->", and species keep their typed spelling.
        QTest::addColumn<QString>("balanced");
        // Octane checks out: C 2×8 = 16, H 2×18 = 36 = 18×2, O 25×2 = 50 = 16×2 + 18.
        QTest::newRow("combustion of octane") << "C8H18 + O2 -> CO2 + H2O" << Status::Balanced << "2C8H18 + 25O2 -> 16CO2 + 18H2O";
        QTest::newRow("permanganate and iron(II) in acid")
            << "MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O" << Status::Balanced << "MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O";
        QTest::newRow("the tutorial's example") << "Cu + O2 ----> Cu2O" << Status::Balanced << "4Cu + O2 -> 2Cu2O";
        QTest::newRow("photosynthesis") << "CO2 + H2O -> C6H12O6 + O2" << Status::Balanced << "6CO2 + 6H2O -> C6H12O6 + 6O2";
        QTest::newRow("permanganate half-reaction with electrons")
            << "MnO4^- + H^+ + e^- -> Mn^2+ + H2O" << Status::Balanced << "MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O";
        QTest::newRow("dichromate half-reaction, electrons as e-")
            << "Cr2O7^2- + H^+ + e- → Cr^3+ + H2O" << Status::Balanced << "Cr2O7^2- + 14H^+ + 6e- -> 2Cr^3+ + 7H2O";
        QTest::newRow("electrons on the product side") << "Fe^2+ -> Fe^3+ + e^-" << Status::Balanced << "Fe^2+ -> Fe^3+ + e^-";
        QTest::newRow("neutralisation with parentheses")
            << "Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O" << Status::Balanced << "3Ca(OH)2 + 2H3PO4 -> Ca3(PO4)2 + 6H2O";
        QTest::newRow("hydrate losing its water") << "CuSO4·5H2O = CuSO4 + H2O" << Status::Balanced << "CuSO4·5H2O -> CuSO4 + 5H2O";
        QTest::newRow("complex salt") << "[Cu(NH3)4]SO4 -> CuSO4 + NH3" << Status::Balanced << "[Cu(NH3)4]SO4 -> CuSO4 + 4NH3";
        QTest::newRow("typed coefficients are replaced") << "2Cu + 2 O2 -> 3Cu2O" << Status::Balanced << "4Cu + O2 -> 2Cu2O";
        QTest::newRow("already balanced, ones not written") << "Ag^+ + Cl^- -> AgCl" << Status::Balanced << "Ag^+ + Cl^- -> AgCl";
        QTest::newRow("superscript charges kept as typed") << "Fe³⁺ + Sn²⁺ → Fe²⁺ + Sn⁴⁺" << Status::Balanced << "2Fe³⁺ + Sn²⁺ -> 2Fe²⁺ + Sn⁴⁺";
        QTest::newRow("subscripts kept as typed") << "H₂ + O₂ → H₂O" << Status::Balanced << "2H₂ + O₂ -> 2H₂O";
        QTest::newRow("states kept as typed") << "Zn(s) + HCl(aq) -> ZnCl2(aq) + H2(g)" << Status::Balanced << "Zn(s) + 2HCl(aq) -> ZnCl2(aq) + H2(g)";
        QTest::newRow("chlorine from permanganate")
            << "KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2" << Status::Balanced << "2KMnO4 + 16HCl -> 2KCl + 2MnCl2 + 8H2O + 5Cl2";
        // Impossible covers cases where no set of positive coefficients conserves every element
        // and the charge. Ambiguous covers cases with more than one independent balance, as when
        // two reactions are written as one.
        QTest::newRow("no element in common") << "H2 -> O2" << Status::Impossible << "";
        QTest::newRow("charge not conserved") << "Na -> Na^+" << Status::Impossible << "";
        QTest::newRow("a species would have to vanish") << "H2 + He -> H2" << Status::Impossible << "";
        QTest::newRow("two reactions mixed") << "H2 + O2 -> H2O + H2O2" << Status::Ambiguous << "";
        QTest::newRow("carbon burning to two oxides") << "C + O2 -> CO + CO2" << Status::Ambiguous << "";
        QTest::newRow("nitrogen only on the right") << "C3H8 + O2 -> CO2 + H2O + NO + NO2" << Status::Impossible << "";
        QTest::newRow("not an equation") << "H2 + O2" << Status::NotAnEquation << "";
    }
    void balances()
    {
        QFETCH(QString, text);
        QFETCH(Status, status);
        QFETCH(QString, balanced);
        const Answer answer = equation::balance(text);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.balanced, balanced);
        // An error is carried only when the text did not parse.
        QCOMPARE(answer.error.has_value(), status == Status::NotAnEquation);
        // The species and coefficients given with the answer write the same equation.
        if (status == Status::Balanced) {
            // One coefficient per species, reactants first, then products.
            QCOMPARE(answer.coefficients.size(), answer.equation.reactants.size() + answer.equation.products.size());
            QCOMPARE(equation::format(answer.equation, answer.coefficients), balanced);
        } else {
            QVERIFY(answer.coefficients.empty());
        }
        // A sentence for every answer but a balanced one.
        QCOMPARE(equation::message(answer).isEmpty(), status == Status::Balanced);
    }

    // Counts near the largest a formula may hold: the answer is exact however
    // long the elimination's numbers grow.
    void hugeCountsBalanceExactly()
    {
        // The expected strings pin every digit. The second answer's coefficients, near 10^28, are
        // beyond the range of a 64-bit integer, so rounding anywhere would change the text.
        const Answer answer = equation::balance(u"H3N7^3+ + C1009^- -> N1009C7^2- + C2147483647H2 + H7");
        QCOMPARE(answer.status, Status::Balanced);
        QCOMPARE(answer.balanced, QStringLiteral("15167676998761H3N7^3+ + 45713484393689C1009^- -> 105226698703N1009C7^2- + "
                                                 "21478240C2147483647H2 + 6500426862829H7"));
        QCOMPARE(equation::balance(u"C2147483647H2147483646 + O2147483629 -> C2147483587O2147483639 + H2147483621O2147483641").balanced,
                 QStringLiteral("9903519820832645354960684483C2147483647H2147483646 + 19807040135115682234836712375O2147483629 -> "
                                "9903520097533800533549121023C2147483587O2147483639 + 9903519936124791520678115058H2147483621O2147483641"));
    }

    // The written equation reads back as the same species, so the result can be
    // balanced again and gives itself.
    void balancedTextBalancesToItself()
    {
        // The first pass rewrites "---->" as "->" and adds coefficients. Balancing that output
        // again must keep every coefficient and spelling, which also shows that typed coefficients
        // are read and replaced.
        for (const char* text : {"C8H18 + O2 -> CO2 + H2O", "MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O", "Cu + O2 ----> Cu2O"}) {
            const Answer first = equation::balance(QString::fromUtf8(text));
            QCOMPARE(first.status, Status::Balanced);
            QCOMPARE(equation::balance(first.balanced).balanced, first.balanced);
        }
    }
};

VORELLE_TEST_CLASS(TestEquation)
#include "tst_equation.moc"
