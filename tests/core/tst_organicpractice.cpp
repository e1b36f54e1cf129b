#include "core/naming/naming.h"
#include "core/practice/practice.h"
#include "support/testmain.h"

#include <QSet>

using practice::Exercise;
using practice::Form;
using practice::Verdict;

Q_DECLARE_METATYPE(practice::Form)
Q_DECLARE_METATYPE(practice::Verdict)

namespace {

// The exercise's compound with this preferred name, or -1.
int organicIndex(const char* name)
{
    const auto& list = practice::organicCompounds();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == QLatin1String(name))
            return int(i);
    }
    return -1;
}

} // namespace

// "Name the compound / Give the formula": organic structures named by the
// rules, and answers marked by reading them back into structures.
class TestOrganicPractice : public QObject {
    Q_OBJECT

private slots:
    // Every listed structure is named by the rules and printed in book form,
    // and none comes twice: a left-out row would shrink the exercise unseen.
    void everyListedStructureIsNamed()
    {
        const auto& list = practice::organicCompounds();
        QVERIFY(list.size() >= 50);
        QSet<QString> names, formulas;
        for (const practice::OrganicCompound& c : list) {
            QVERIFY2(!c.name.isEmpty() && !c.condensed.isEmpty() && !c.steps.isEmpty(), qPrintable(c.smiles));
            names.insert(c.name);
            formulas.insert(c.condensed);
        }
        QCOMPARE(names.size(), qsizetype(list.size()));
        QCOMPARE(formulas.size(), qsizetype(list.size()));
    }

    void questionsShowTheBookFormulaOrTheName()
    {
        const int item = organicIndex("propan-2-ol");
        QVERIFY(item >= 0);
        const practice::Question name = practice::questionFor(Form::NameOfStructure, item);
        QCOMPARE(name.exercise, Exercise::OrganicNames);
        QCOMPARE(name.prompt, QStringLiteral("Name the compound: CH3CH(OH)CH3"));
        QCOMPARE(name.answer, QStringLiteral("propan-2-ol"));
        QVERIFY(name.working.contains(QStringLiteral("propan-2-ol")));
        const practice::Question formula = practice::questionFor(Form::StructureOfName, item);
        QCOMPARE(formula.prompt, QStringLiteral("Give the formula of: propan-2-ol"));
        QCOMPARE(formula.answer, QStringLiteral("CH3CH(OH)CH3"));
    }

    void marking_data()
    {
        QTest::addColumn<QString>("compound");
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("says"); // a part of the message
        const Form name = Form::NameOfStructure;
        const Form formula = Form::StructureOfName;
        QTest::newRow("preferred name") << "propan-2-ol" << name << "propan-2-ol" << Verdict::Right << "Right.";
        QTest::newRow("letter case aside") << "propan-2-ol" << name << "Propan-2-ol" << Verdict::Right << "Right.";
        QTest::newRow("another name of the same structure")
            << "2-methylpropan-1-ol" << name << "2-methylpropan-3-ol" << Verdict::Right << "preferred name is 2-methylpropan-1-ol";
        QTest::newRow("an isomer's name") << "propan-2-ol" << name << "propan-1-ol" << Verdict::Wrong << "The answer is propan-2-ol.";
        QTest::newRow("not a name") << "propan-2-ol" << name << "propanolol!" << Verdict::Wrong << "cannot be read";
        QTest::newRow("condensed formula") << "propan-2-ol" << formula << "CH3CH(OH)CH3" << Verdict::Right << "Right.";
        QTest::newRow("written another way") << "propan-2-ol" << formula << "CH3CHOHCH3" << Verdict::Right << "Right.";
        QTest::newRow("SMILES") << "propan-2-ol" << formula << "CC(O)C" << Verdict::Right << "Right.";
        QTest::newRow("an isomer") << "propan-2-ol" << formula << "CH3CH2CH2OH" << Verdict::Wrong << "The answer is CH3CH(OH)CH3.";
        QTest::newRow("molecular formula only") << "propan-2-ol" << formula << "C3H8O" << Verdict::Wrong << "condensed structural formula";
        QTest::newRow("not a formula") << "propan-2-ol" << formula << "CH3CH(OH" << Verdict::Unreadable << "condensed structural formula";
        QTest::newRow("ester name") << "ethyl ethanoate" << name << "ethyl ethanoate" << Verdict::Right << "Right.";
        QTest::newRow("ester formula") << "ethyl ethanoate" << formula << "CH3COOCH2CH3" << Verdict::Right << "Right.";
    }
    void marking()
    {
        QFETCH(QString, compound);
        QFETCH(Form, form);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QFETCH(QString, says);
        const int item = organicIndex(qPrintable(compound));
        QVERIFY2(item >= 0, qPrintable(compound));
        const practice::Question question = practice::questionFor(form, item);
        const practice::Mark mark = practice::mark(question, typed);
        QCOMPARE(mark.verdict, verdict);
        QVERIFY2(mark.message.contains(says), qPrintable(mark.message));
        if (mark.counts())
            QCOMPARE(mark.working, question.working);
    }

    // Chosen with the others, the exercise takes its share of a round, and the
    // same seed gives the same questions.
    void roundsMixTheExerciseIn()
    {
        const practice::Settings settings{{Exercise::Balancing, Exercise::OrganicNames}, practice::ElementGroup::FirstTwenty};
        const QList<practice::Question> questions = practice::generate(settings, 2024, 20);
        QCOMPARE(questions.size(), 20);
        int organic = 0;
        for (const practice::Question& q : questions) {
            if (q.exercise == Exercise::OrganicNames) {
                ++organic;
                QVERIFY(q.form == Form::NameOfStructure || q.form == Form::StructureOfName);
                // The key is right by the exercise's own marking.
                QCOMPARE(practice::mark(q, q.answer).verdict, Verdict::Right);
            }
        }
        QCOMPARE(organic, 10);
        const QList<practice::Question> again = practice::generate(settings, 2024, 20);
        for (qsizetype i = 0; i < questions.size(); ++i)
            QCOMPARE(again[i].prompt, questions[i].prompt);
    }
};

VORELLE_TEST_CLASS(TestOrganicPractice)
#include "tst_organicpractice.moc"
