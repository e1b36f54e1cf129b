#include "core/elements/elements.h"
#include "core/reactions/equation.h"
#include "core/formula/formula.h"
#include "core/practice/practice.h"
#include "support/testmain.h"

#include <QLocale>
#include <QSet>

using practice::Exercise;
using practice::Form;
using practice::Verdict;

Q_DECLARE_METATYPE(practice::Form)
Q_DECLARE_METATYPE(practice::Verdict)
Q_DECLARE_METATYPE(practice::ElementGroup)

namespace {

int compoundIndex(const char* formulaText)
{
    const auto& list = practice::compounds();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].formula == QLatin1String(formulaText))
            return int(i);
    }
    return -1;
}

int reactionIndex(const char* equationText)
{
    const auto& list = practice::reactions();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].equation == QLatin1String(equationText))
            return int(i);
    }
    return -1;
}

QStringList prompts(const QList<practice::Question>& questions)
{
    QStringList texts;
    for (const practice::Question& q : questions)
        texts << q.prompt + QLatin1Char('=') + q.answer;
    return texts;
}

// An answer of the asked kind that is not right.
QString wrongAnswer(const practice::Question& q)
{
    switch (q.form) {
    case Form::MolarMass:
        return QStringLiteral("0");
    case Form::Coefficients:
        return QStringList(practice::reactions()[std::size_t(q.item)].species.size(), QStringLiteral("97")).join(QLatin1Char(' '));
    case Form::FormulaOfCompound:
        return QStringLiteral("He");
    default:
        return QStringLiteral("Zz");
    }
}

const practice::Settings kEverything{{Exercise::ElementSymbols, Exercise::MolarMass, Exercise::Balancing, Exercise::CompoundNames},
                                     practice::ElementGroup::All};

} // namespace

// The practice exercises: their data, seeded generation and the marking rules.
class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void everyReactionBalancesToItsStoredCoefficients()
    {
        QVERIFY(practice::reactions().size() >= 40);
        QSet<QString> seen;
        for (const practice::Reaction& reaction : practice::reactions()) {
            const equation::Answer answer = equation::balance(reaction.equation);
            QVERIFY2(answer.status == equation::Answer::Status::Balanced, qPrintable(reaction.equation));
            QStringList stored;
            for (std::int64_t c : reaction.coefficients)
                stored << QString::number(c);
            QCOMPARE(answer.coefficients, stored);
            QCOMPARE(qsizetype(reaction.species.size()), stored.size());
            QVERIFY2(!seen.contains(reaction.equation), qPrintable(reaction.equation));
            seen.insert(reaction.equation);
        }
    }

    void compoundsAreUnambiguous()
    {
        QVERIFY(practice::compounds().size() >= 40);
        QSet<QString> keys;
        QSet<QString> names;
        for (const practice::Compound& compound : practice::compounds()) {
            const std::optional<QString> key = formula::formulaKeyOf(compound.formula);
            QVERIFY2(key, qPrintable(compound.formula));
            QVERIFY2(!keys.contains(*key), qPrintable(compound.formula + QStringLiteral(" has the atoms of another row")));
            keys.insert(*key);
            QVERIFY(!compound.name.isEmpty());
            for (const QString& name : QStringList{compound.name} + compound.alsoAccepted) {
                // Compared the way the marking compares names.
                const QString folded = name.toLower().simplified().replace(QStringLiteral("sulph"), QStringLiteral("sulf"));
                QVERIFY2(!names.contains(folded), qPrintable(name + QStringLiteral(" names two rows")));
                names.insert(folded);
            }
        }
    }

    void portableRandomSequence()
    {
        // SplitMix64's published first outputs for seed 0 and seed 1234567.
        practice::Random zero(0);
        QCOMPARE(zero.next(), 0xE220A8397B1DCDAFULL);
        QCOMPARE(zero.next(), 0x6E789E6AA1B965F4ULL);
        practice::Random other(1234567);
        QCOMPARE(other.next(), 6457827717110365317ULL);
        QCOMPARE(other.next(), 3203168211198807973ULL);
        practice::Random small(7);
        for (int i = 0; i < 1000; ++i)
            QVERIFY(small.below(3) < 3);
    }

    void sameSeedSameQuestions()
    {
        const auto first = practice::generate(kEverything, 4711, 40);
        QCOMPARE(first.size(), 40);
        QCOMPARE(prompts(practice::generate(kEverything, 4711, 40)), prompts(first));
        QVERIFY(prompts(practice::generate(kEverything, 4712, 40)) != prompts(first));
        // The order in which exercises are chosen does not change the questions.
        practice::Settings reversed = kEverything;
        std::reverse(reversed.exercises.begin(), reversed.exercises.end());
        QCOMPARE(prompts(practice::generate(reversed, 4711, 40)), prompts(first));
        // The four chosen exercises share the questions evenly; one not chosen asks nothing.
        const auto asked = [&](Exercise exercise) {
            return std::count_if(first.begin(), first.end(), [&](const auto& q) { return q.exercise == exercise; });
        };
        for (Exercise exercise : kEverything.exercises)
            QCOMPARE(asked(exercise), 10);
        QCOMPARE(asked(Exercise::OrganicNames), 0);
        QVERIFY(practice::generate({{}, practice::ElementGroup::All}, 1, 10).isEmpty());
        QCOMPARE(practice::generate(kEverything, 1, 100000).size(), practice::kMaxQuestions);
    }

    void elementGroups_data()
    {
        QTest::addColumn<practice::ElementGroup>("group");
        QTest::addColumn<int>("members");
        QTest::newRow("first 20") << practice::ElementGroup::FirstTwenty << 20;
        QTest::newRow("main groups") << practice::ElementGroup::MainGroups << 50;
        QTest::newRow("all") << practice::ElementGroup::All << 118;
    }
    void elementGroups()
    {
        QFETCH(practice::ElementGroup, group);
        QFETCH(int, members);
        const auto questions = practice::generate({{Exercise::ElementSymbols}, group}, 99, members);
        QSet<int> items;
        for (const practice::Question& q : questions) {
            const int number = q.item + 1;
            const auto cell = elements::gridCell(number);
            QVERIFY(cell);
            if (group == practice::ElementGroup::FirstTwenty)
                QVERIFY2(number <= 20, qPrintable(q.prompt));
            if (group == practice::ElementGroup::MainGroups)
                QVERIFY2(cell->row == elements::GridCell::Row::Main && (cell->group <= 2 || cell->group >= 13), qPrintable(q.prompt));
            items.insert(q.item);
        }
        // As many questions as members: each member comes exactly once.
        QCOMPARE(items.size(), members);
    }

    // Every key is right for its own question, and no other item's key is:
    // so no question has two different correct answers among the items.
    void answerKeysAreRightAndUnambiguous()
    {
        for (std::uint64_t seed : {1ULL, 2ULL, 3ULL}) {
            for (const practice::Question& q : practice::generate(kEverything, seed, 60)) {
                QVERIFY2(practice::mark(q, q.answer).verdict == Verdict::Right, qPrintable(q.prompt + QStringLiteral(" / ") + q.answer));
                QVERIFY(!q.working.isEmpty());
                // A mass is marked within a tolerance, so another compound's mass may well be near
                // (CaO and KOH are both 56.1 g/mol); the marking table covers the tolerance.
                if (q.form == Form::MolarMass)
                    continue;
                const int items = q.form == Form::Coefficients ? int(practice::reactions().size())
                                  : (q.form == Form::SymbolOfElement || q.form == Form::NameOfElement) ? 118
                                                                                                        : int(practice::compounds().size());
                for (int other = 0; other < items; ++other) {
                    if (other == q.item)
                        continue;
                    const practice::Question rival = practice::questionFor(q.form, other);
                    if (rival.answer == q.answer && q.form == Form::Coefficients)
                        continue; // two reactions may share coefficients; the equation tells them apart
                    QVERIFY2(practice::mark(q, rival.answer).verdict != Verdict::Right,
                             qPrintable(q.prompt + QStringLiteral(" also accepts ") + rival.answer));
                }
            }
        }
    }

    void marking_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");

        const int na = 10, al = 12, s = 15, cs = 54;
        QTest::newRow("symbol right") << Form::SymbolOfElement << na << "Na" << Verdict::Right;
        QTest::newRow("symbol with blanks") << Form::SymbolOfElement << na << "  Na " << Verdict::Right;
        QTest::newRow("symbol in small letters") << Form::SymbolOfElement << na << "na" << Verdict::Wrong;
        QTest::newRow("symbol in capitals") << Form::SymbolOfElement << na << "NA" << Verdict::Wrong;
        QTest::newRow("name for symbol") << Form::SymbolOfElement << na << "Sodium" << Verdict::Wrong;
        QTest::newRow("empty") << Form::SymbolOfElement << na << "" << Verdict::Unreadable;
        QTest::newRow("only blanks") << Form::SymbolOfElement << na << "   \t" << Verdict::Unreadable;
        QTest::newRow("too long") << Form::SymbolOfElement << na << QString(5000, QLatin1Char('N')) << Verdict::Unreadable;
        QTest::newRow("name any case") << Form::NameOfElement << na << "  SODIUM " << Verdict::Right;
        QTest::newRow("name wrong") << Form::NameOfElement << na << "natrium" << Verdict::Wrong;
        QTest::newRow("aluminum") << Form::NameOfElement << al << "aluminum" << Verdict::Right;
        QTest::newRow("sulphur") << Form::NameOfElement << s << "Sulphur" << Verdict::Right;
        QTest::newRow("cesium") << Form::NameOfElement << cs << "cesium" << Verdict::Right;

        // NaCl is 58.440 g/mol: 0.1 % is 0.058, more than 0.01.
        const int nacl = compoundIndex("NaCl"), water = compoundIndex("H2O");
        QTest::newRow("mass exact") << Form::MolarMass << nacl << "58.440" << Verdict::Right;
        QTest::newRow("mass with unit") << Form::MolarMass << nacl << "58.44 g/mol" << Verdict::Right;
        QTest::newRow("mass within 0.1 %") << Form::MolarMass << nacl << "58.39" << Verdict::Right;
        QTest::newRow("mass beyond 0.1 %") << Form::MolarMass << nacl << "58.50" << Verdict::Wrong;
        QTest::newRow("mass negative") << Form::MolarMass << nacl << "-58.44" << Verdict::Wrong;
        QTest::newRow("mass huge") << Form::MolarMass << nacl << QString(150, QLatin1Char('9')) << Verdict::Wrong;
        QTest::newRow("mass water within") << Form::MolarMass << water << "18.00" << Verdict::Right;
        QTest::newRow("mass water beyond") << Form::MolarMass << water << "17.99" << Verdict::Wrong;
        QTest::newRow("mass as text") << Form::MolarMass << nacl << "fifty-eight" << Verdict::Unreadable;
        QTest::newRow("mass exponent") << Form::MolarMass << nacl << "1e999" << Verdict::Unreadable;
        QTest::newRow("mass in other digits") << Form::MolarMass << nacl << QStringLiteral("\u0665\u0668") << Verdict::Unreadable;
        QTest::newRow("mass two numbers") << Form::MolarMass << nacl << "58 44" << Verdict::Unreadable;

        const int iron = reactionIndex("Fe + O2 -> Fe2O3");
        QTest::newRow("coefficients right") << Form::Coefficients << iron << "4 3 2" << Verdict::Right;
        QTest::newRow("coefficients with commas") << Form::Coefficients << iron << "4, 3, 2" << Verdict::Right;
        QTest::newRow("double") << Form::Coefficients << iron << "8 6 4" << Verdict::NotLowestTerms;
        QTest::newRow("triple") << Form::Coefficients << iron << "12 9 6" << Verdict::NotLowestTerms;
        QTest::newRow("unbalanced") << Form::Coefficients << iron << "4 3 3" << Verdict::Wrong;
        QTest::newRow("half of right") << Form::Coefficients << iron << "2 1 1" << Verdict::Wrong;
        QTest::newRow("zeros") << Form::Coefficients << iron << "0 0 0" << Verdict::Wrong;
        QTest::newRow("fraction") << Form::Coefficients << iron << "2 1.5 1" << Verdict::Unreadable;
        QTest::newRow("too few") << Form::Coefficients << iron << "4 3" << Verdict::Unreadable;
        QTest::newRow("too many") << Form::Coefficients << iron << "4 3 2 1" << Verdict::Unreadable;
        QTest::newRow("words") << Form::Coefficients << iron << "four three two" << Verdict::Unreadable;
        QTest::newRow("other digits") << Form::Coefficients << iron << QStringLiteral("\u0664 \u0663 \u0662") << Verdict::Unreadable;
        QTest::newRow("huge coefficient") << Form::Coefficients << iron << "99999999999999999999 3 2" << Verdict::Unreadable;

        const int hydroxide = compoundIndex("Ca(OH)2");
        QTest::newRow("formula right") << Form::FormulaOfCompound << hydroxide << "Ca(OH)2" << Verdict::Right;
        QTest::newRow("formula same atoms") << Form::FormulaOfCompound << hydroxide << "CaO2H2" << Verdict::Right;
        QTest::newRow("formula small letters") << Form::FormulaOfCompound << hydroxide << "ca(oh)2" << Verdict::Wrong;
        QTest::newRow("formula other atoms") << Form::FormulaOfCompound << hydroxide << "CaOH2" << Verdict::Wrong;
        QTest::newRow("formula unreadable") << Form::FormulaOfCompound << hydroxide << "Ca(OH" << Verdict::Unreadable;

        const int sulfate = compoundIndex("CuSO4"), bicarbonate = compoundIndex("NaHCO3"), alum = compoundIndex("Al2(SO4)3");
        QTest::newRow("compound name right") << Form::NameOfCompound << sulfate << "Copper(II) sulfate" << Verdict::Right;
        QTest::newRow("compound name sulphate, blank") << Form::NameOfCompound << sulfate << "copper (ii)  sulphate" << Verdict::Right;
        QTest::newRow("compound name incomplete") << Form::NameOfCompound << sulfate << "copper sulfate" << Verdict::Wrong;
        QTest::newRow("compound other name") << Form::NameOfCompound << bicarbonate << "sodium bicarbonate" << Verdict::Right;
        QTest::newRow("aluminum sulphate") << Form::NameOfCompound << alum << "Aluminum sulphate" << Verdict::Right;
    }
    void marking()
    {
        QFETCH(Form, form);
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QVERIFY(item >= 0);
        const practice::Question question = practice::questionFor(form, item);
        const practice::Mark result = practice::mark(question, typed);
        QCOMPARE(result.verdict, verdict);
        QVERIFY(!result.message.isEmpty());
        if (verdict == Verdict::Wrong || verdict == Verdict::NotLowestTerms) {
            // A wrong answer is told the right one and shown the working.
            QVERIFY2(result.message.contains(question.answer), qPrintable(result.message));
            QCOMPARE(result.working, question.working);
        }
    }

    // A molar mass is read as the user's language writes numbers: the decimal
    // comma where the user writes one, the full stop everywhere, and a text
    // whose comma could be a thousands mark is refused with the reason.
    void molarMassInTheUsersNotation_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("told"); // a part of the message
        const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German comma") << german << "58,44" << Verdict::Right << "";
        QTest::newRow("German full stop") << german << "58.44 g/mol" << Verdict::Right << "";
        QTest::newRow("German comma, wrong value") << german << "58,50" << Verdict::Wrong << "";
        QTest::newRow("German words") << german << "achtundfünfzig" << Verdict::Unreadable << "58,44";
        QTest::newRow("English comma refused") << english << "58,44" << Verdict::Unreadable << "full stop";
        QTest::newRow("English full stop") << english << "58.44" << Verdict::Right << "";
        QTest::newRow("English words") << english << "fifty-eight" << Verdict::Unreadable << "58.44";
    }
    void molarMassInTheUsersNotation()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QFETCH(QString, told);
        QLocale::setDefault(locale);
        const practice::Mark result = practice::mark(practice::questionFor(Form::MolarMass, compoundIndex("NaCl")), typed);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(result.verdict, verdict);
        QVERIFY2(result.message.contains(told), qPrintable(result.message));
    }

    void workingLines()
    {
        QCOMPARE(practice::questionFor(Form::Coefficients, reactionIndex("Fe + O2 -> Fe2O3")).working,
                 QStringLiteral("4Fe + 3O2 -> 2Fe2O3: Fe 4 = 4, O 6 = 6"));
        const practice::Question mass = practice::questionFor(Form::MolarMass, compoundIndex("H2O"));
        QCOMPARE(mass.answer, QStringLiteral("18.015 g/mol"));
        QCOMPARE(mass.working, QStringLiteral("H2O: 2 × 1.008 (H) + 1 × 15.999 (O) = 18.015 g/mol"));
        QCOMPARE(practice::questionFor(Form::SymbolOfElement, 10).working, QStringLiteral("Na is the symbol of sodium, atomic number 11."));
    }

    void roundKeepsScore()
    {
        practice::Round round(practice::generate(kEverything, 5, practice::kRoundLength));
        QCOMPARE(round.position(), 0);
        // An unreadable answer leaves the question open and counts nothing.
        QCOMPARE(round.answer(u"").verdict, Verdict::Unreadable);
        QVERIFY(!round.answered());
        round.next();
        QCOMPARE(round.position(), 0);
        int expected = 0;
        for (int i = 0; i < practice::kRoundLength; ++i) {
            const practice::Question question = *round.current();
            const bool answerRight = i % 2 == 0;
            const practice::Mark result = round.answer(answerRight ? question.answer : wrongAnswer(question));
            expected += answerRight ? 1 : 0;
            QCOMPARE(result.scores(), answerRight);
            QVERIFY(round.answered());
            // A second answer to a marked question changes nothing.
            round.answer(question.answer);
            QCOMPARE(round.score(), expected);
            round.next();
        }
        QVERIFY(round.finished());
        QCOMPARE(round.marked(), practice::kRoundLength);
        QCOMPARE(round.score(), 5);
        QVERIFY(!round.current());
    }
};

VORELLE_TEST_CLASS(TestPractice)
#include "tst_practice.moc"
