/*
 * Checks formula::parseWithError, which returns a variant holding either a Composition or a
 * ParseError that carries a Problem kind, a 0-based position and the offending piece of text. Each
 * row pins which character the error points at for one kind of fault. The slots also check that
 * parse refuses exactly the texts parseWithError flags, and gives the same counts otherwise.
 * describe turns an error into the user's sentence, and hillOrder lists the symbols in Hill order.
 */
#include "core/formula/formula.h"
#include "support/testmain.h"

using formula::Problem;
// Registered so Problem can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(formula::Problem)

namespace {
// Gives "((H))" for depth 2: a single H nested depth levels deep.
QString nested(int depth)
{
    return QString(depth, u'(') + QStringLiteral("H") + QString(depth, u')');
}
} // namespace

// Where and why the parser refuses a text, and the sentence the user reads.
class TestFormulaErrors : public QObject {
    Q_OBJECT

private slots:
    void pointsAtTheFault_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("piece");
        QTest::newRow("empty") << "" << Problem::Empty << 0 << "";
        // Positions are 0-based offsets into the text, and the piece is the whole symbol that was
        // read.
        QTest::newRow("unknown symbol") << "Xx2" << Problem::UnknownSymbol << 0 << "Xx";
        QTest::newRow("unknown symbol later") << "NaXx" << Problem::UnknownSymbol << 2 << "Xx";
        // H and C are read as symbols, and then the lone capital L is the unknown piece at 2.
        QTest::newRow("wrong capitals") << "HCL" << Problem::UnknownSymbol << 2 << "L";
        QTest::newRow("lower case first") << "nacl" << Problem::UnexpectedCharacter << 0 << "n";
        QTest::newRow("blank inside") << "H2 O" << Problem::UnexpectedCharacter << 2 << " ";
        QTest::newRow("charge sign") << "SO4-2" << Problem::UnexpectedCharacter << 3 << "-";
        QTest::newRow("apostrophe") << "O'" << Problem::UnexpectedCharacter << 1 << "'";
        // A count may not come right after an opening parenthesis.
        QTest::newRow("count inside a group first") << "(2H)" << Problem::UnexpectedCharacter << 1 << "2";
        QTest::newRow("subscript digit") << QString::fromUtf8("H\u2082O") << Problem::UnexpectedCharacter << 1
                                         << QString::fromUtf8("\u2082");
        QTest::newRow("zero count") << "H0" << Problem::ZeroCount << 1 << "0";
        // The piece is the whole digit run "02", not only its zero.
        QTest::newRow("leading zero") << "H02" << Problem::ZeroCount << 1 << "02";
        QTest::newRow("zero multiplier") << "0H2O" << Problem::ZeroCount << 0 << "0";
        QTest::newRow("count too large") << "H2147483648" << Problem::CountTooLarge << 1 << "2147483648";
        // The error points at the H whose addition passes the limit.
        QTest::newRow("sum too large") << "H2147483647H" << Problem::CountTooLarge << 11 << "H";
        // A group product points at the closing parenthesis together with its count.
        QTest::newRow("group product too large") << "(H1000000)1000000" << Problem::CountTooLarge << 9 << ")1000000";
        // A hydrate product takes as its piece the whole part, from its multiplier onward.
        QTest::newRow("hydrate product too large") << "NaCl.2147483647H2O" << Problem::CountTooLarge << 5 << "2147483647H2O";
        QTest::newRow("parts add up too far") << "H2147483647.H" << Problem::CountTooLarge << 12 << "H";
        QTest::newRow("closing parenthesis too many") << "H2O)" << Problem::UnopenedGroup << 3 << ")";
        // An unclosed group points back at its opening parenthesis.
        QTest::newRow("unclosed") << "Ca(OH2" << Problem::UnclosedGroup << 2 << "(";
        // When several groups are open, the innermost one is reported: the "(" at 3, not the "["
        // at 0.
        QTest::newRow("innermost unclosed") << "[Cu(NH3" << Problem::UnclosedGroup << 3 << "(";
        // The ")" at 10 meets an open "[", which counts as a mismatch rather than an unopened
        // group.
        QTest::newRow("mismatched") << "K4[Fe(CN)6)" << Problem::MismatchedGroup << 10 << ")";
        // An empty group is reported at its closing parenthesis.
        QTest::newRow("empty group") << "()2" << Problem::EmptyGroup << 1 << ")";
        // Position kMaxDepth is the first parenthesis past the limit, since positions are 0-based.
        QTest::newRow("too deep") << nested(formula::kMaxDepth + 1) << Problem::TooDeep << formula::kMaxDepth << "(";
        QTest::newRow("leading dot") << ".H2O" << Problem::MisplacedDot << 0 << ".";
        QTest::newRow("trailing dot") << "NaCl." << Problem::MisplacedDot << 4 << ".";
        QTest::newRow("double dot") << "CuSO4..5H2O" << Problem::MisplacedDot << 6 << ".";
        QTest::newRow("dot alone") << QString::fromUtf8("\u00B7") << Problem::MisplacedDot << 0 << QString::fromUtf8("\u00B7");
        // A multiplier with nothing after it is refused, whether it stands alone or follows a dot.
        QTest::newRow("count alone") << "2" << Problem::MultiplierAlone << 0 << "2";
        QTest::newRow("multiplier alone after a dot") << "NaCl.5" << Problem::MultiplierAlone << 5 << "5";
        QTest::newRow("fault after a middle dot") << QString::fromUtf8("CuSO4\u00B75H2O)") << Problem::UnopenedGroup << 10 << ")";
    }
    void pointsAtTheFault()
    {
        QFETCH(QString, text);
        QFETCH(Problem, problem);
        QFETCH(int, position);
        QFETCH(QString, piece);
        const auto parsed = formula::parseWithError(text);
        // get_if yields null when the variant holds a Composition, which fails the row.
        const auto* error = std::get_if<formula::ParseError>(&parsed);
        QVERIFY(error);
        QCOMPARE(error->problem, problem);
        QCOMPARE(error->position, qsizetype(position));
        QCOMPARE(error->piece, piece);
        QVERIFY(!formula::parse(text)); // parse refuses exactly what parseWithError refuses
    }

    void givesTheSameCountsAsParse_data()
    {
        QTest::addColumn<QString>("text");
        // Each text doubles as its own row tag.
        for (const char* text : {"H2O", "Ca(OH)2", "[Cu(NH3)4]SO4", "CuSO4.5H2O", "2H2O", "((CH3)3C)2O", "H2147483647"})
            QTest::newRow(text) << QString::fromLatin1(text);
        QTest::newRow("middle dot") << QString::fromUtf8("CuSO4\u00B75H2O");
        QTest::newRow("deepest") << nested(formula::kMaxDepth);
    }
    void givesTheSameCountsAsParse()
    {
        QFETCH(QString, text);
        const auto parsed = formula::parseWithError(text);
        const auto* composition = std::get_if<formula::Composition>(&parsed);
        QVERIFY(composition);
        // Both results are wrapped as optionals so that a refusal by parse also shows up as a
        // mismatch.
        QCOMPARE(formula::parse(text), std::optional(*composition));
    }

    void describesTheFault_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        // The character number is position plus one, and the whole input is quoted back to the
        // user.
        QTest::newRow("closing parenthesis too many")
            << "H2O)" << "Character 4 of \"H2O)\": \")\" closes no parenthesis or bracket.";
        QTest::newRow("unknown symbol")
            << "Xx2"
            << "Character 1 of \"Xx2\": \"Xx\" is not an element symbol (a symbol is a capital letter, maybe followed by small letters).";
        QTest::newRow("empty") << "" << "No formula was entered.";
        QTest::newRow("unclosed") << "Ca(OH2" << "Character 3 of \"Ca(OH2\": \"(\" is never closed.";
        QTest::newRow("lower case") << "nacl"
                                    << "Character 1 of \"nacl\": \"n\" cannot stand here: an element symbol starts with a capital letter.";
        // A blank gets its own wording rather than having itself quoted as the piece.
        QTest::newRow("blank") << "H2 O" << "Character 3 of \"H2 O\": a blank cannot stand in a formula.";
        // Zero counts and counts with a leading zero share one sentence.
        QTest::newRow("zero") << "H02" << "Character 2 of \"H02\": the count \"02\" is 0 or starts with 0.";
        QTest::newRow("dot") << "NaCl."
                             << "Character 5 of \"NaCl.\": the dot \".\" must stand between two parts of a formula, as in CuSO4.5H2O.";
        // Characters are counted as the user sees them: one for a character
        // outside the basic plane, though it takes two UTF-16 units.
        QTest::newRow("after an emoji") << QString::fromUtf8("\U0001F600H)")
                                        << QString::fromUtf8("Character 1 of \"\U0001F600H)\": \"\U0001F600\" cannot stand in a formula.");
        QTest::newRow("counted by characters") << QString::fromUtf8("H\U0001F600")
                                               << QString::fromUtf8("Character 2 of \"H\U0001F600\": \"\U0001F600\" cannot stand in a formula.");
    }
    void describesTheFault()
    {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        const auto parsed = formula::parseWithError(text);
        QVERIFY(std::holds_alternative<formula::ParseError>(parsed));
        // describe needs the original text as well, to quote it and to count characters as the
        // user sees them.
        QCOMPARE(formula::describe(std::get<formula::ParseError>(parsed), text), sentence);
    }

    void hillOrderPutsCarbonAndHydrogenFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("organic") << "C10H16O3" << QStringList{"C", "H", "O"};
        QTest::newRow("carbonate") << "CaCO3" << QStringList{"C", "Ca", "O"};
        // Without carbon, H sorts alphabetically among the other symbols.
        QTest::newRow("no carbon: alphabetical") << "[Cu(NH3)4]SO4" << QStringList{"Cu", "H", "N", "O", "S"};
    }
    void hillOrderPutsCarbonAndHydrogenFirst()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, order);
        // Every row here must be a formula that parse accepts, because its result is dereferenced
        // directly.
        QCOMPARE(formula::hillOrder(*formula::parse(text)), order);
    }
};

VORELLE_TEST_CLASS(TestFormulaErrors)
#include "tst_formulaerrors.moc"
