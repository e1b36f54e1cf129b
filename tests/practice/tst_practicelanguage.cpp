#include "core/practice/practice.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/windowtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testsupport::switchLanguage;

const practice::Settings kElementsOnly{{practice::Exercise::ElementSymbols}, practice::ElementGroup::FirstTwenty};

QLineEdit* box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(QLatin1String(name)); }
QString labelText(QWidget* window, const char* name) { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
QString said(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

void typeAndEnter(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The first seed whose second question asks for an element's name, which
// differs between languages.
std::uint64_t seedAskingANameSecond()
{
    for (std::uint64_t seed = 1; seed < 1000; ++seed)
        if (practice::generate(kElementsOnly, seed, practice::kRoundLength).at(1).form == practice::Form::NameOfElement)
            return seed;
    return 0;
}

} // namespace

// The practice window follows a change of language in the middle of a
// round: the round goes on where it was, in the new words.
class TestPracticeLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup()
    {
        switchLanguage(m_program->forms, QStringLiteral("en"));
        m_program.reset();
    }

    // A marked question keeps the key it was marked with; every question
    // still to come is asked, and keyed, in the new language.
    void roundRetellsInTheNewLanguage()
    {
        const std::uint64_t seed = seedAskingANameSecond();
        QVERIFY(seed > 0);
        const QList<practice::Question> english = practice::generate(kElementsOnly, seed, practice::kRoundLength);
        practice::Round round(english);
        QVERIFY(round.answer(english[0].answer).scores());
        QCOMPARE(language::apply(QStringLiteral("de")), QStringLiteral("de"));
        round.retell();
        QCOMPARE(round.current()->answer, english[0].answer);
        QCOMPARE(round.current()->prompt, practice::questionFor(english[0].form, english[0].item).prompt);
        QVERIFY(round.current()->prompt != english[0].prompt);
        round.next();
        const practice::Question german = practice::questionFor(english[1].form, english[1].item);
        QCOMPARE(round.current()->answer, german.answer);
        QVERIFY(german.answer != english[1].answer);
        QVERIFY(round.answer(german.answer).scores());
        QCOMPARE(round.score(), 2);
        QCOMPARE(round.position(), 1);
    }

    void roundFollowsTheLanguage()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("Practice"));
        QVERIFY(window);
        for (const char* name : {"chkMolarMass", "chkBalancing", "chkNames", "chkOrganic"})
            window->findChild<QCheckBox*>(QLatin1String(name))->setChecked(false);
        const std::uint64_t seed = seedAskingANameSecond();
        QVERIFY(seed > 0);
        typeAndEnter(box(window, "txtSeed"), QString::number(seed));
        const QList<practice::Question> english = practice::generate(kElementsOnly, seed, practice::kRoundLength);
        QCOMPARE(labelText(window, "lblQuestion"), english[0].prompt);
        // The first question marked wrong: its mark, score and "Next" must follow.
        typeAndEnter(box(window, "txtAnswer"), QStringLiteral("Zz"));
        QVERIFY(labelText(window, "lblMark").startsWith(QStringLiteral("Wrong. The answer is %1.").arg(english[0].answer)));
        const QStringList englishTexts = testsupport::windowTexts(window);

        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("de")));
        QCOMPARE(labelText(window, "lblProgress"), said("PracticeWindow", "Question %1 of %2 (seed %3)").arg(1).arg(10).arg(seed));
        QVERIFY(!labelText(window, "lblProgress").startsWith(QLatin1String("Question")));
        QCOMPARE(labelText(window, "lblScore"), said("PracticeWindow", "Score: %1 of %2").arg(0).arg(1));
        const practice::Question first = practice::questionFor(english[0].form, english[0].item);
        QCOMPARE(labelText(window, "lblQuestion"), first.prompt);
        QVERIFY(first.prompt != english[0].prompt);
        // Marked against the key it was marked with: still wrong, said in German.
        QVERIFY2(labelText(window, "lblMark").startsWith(said("Marking", "Wrong. The answer is %1.").arg(english[0].answer)),
                 qPrintable(labelText(window, "lblMark")));
        QVERIFY(labelText(window, "lblMark").endsWith(first.working));
        QVERIFY(!labelText(window, "lblMark").startsWith(QLatin1String("Wrong")));
        auto* answerButton = window->findChild<QPushButton*>(QStringLiteral("cmdAnswer"));
        QCOMPARE(answerButton->text(), said("PracticeWindow", "Next"));
        QVERIFY(answerButton->text() != QLatin1String("Next"));
        QCOMPARE(box(window, "txtAnswer")->text(), QStringLiteral("Zz"));
        QVERIFY(box(window, "txtAnswer")->isReadOnly());
        // The choices keep their state, named in German.
        auto* elements = window->findChild<QCheckBox*>(QStringLiteral("chkElements"));
        QCOMPARE(elements->text(), practice::exerciseTitle(practice::Exercise::ElementSymbols));
        QCOMPARE(elements->accessibleName(), elements->text());
        QVERIFY(elements->isChecked());
        QVERIFY(!window->findChild<QCheckBox*>(QStringLiteral("chkOrganic"))->isChecked());
        auto* group = window->findChild<QComboBox*>(QStringLiteral("cboElements"));
        QCOMPARE(group->itemText(2), practice::elementGroupTitle(practice::ElementGroup::All));
        QCOMPARE(group->currentIndex(), 0);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblQuestion"))->toolTip(),
                 said("controls", "Compound names are given in English."));

        // Back in English, every text is as it was.
        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("en")));
        QCOMPARE(testsupport::windowTexts(window), englishTexts);

        // In German again the round goes on: the next question asks for a
        // name, and the German name is the answer.
        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("de")));
        QTest::keyClick(box(window, "txtAnswer"), Qt::Key_Return);
        const practice::Question second = practice::questionFor(english[1].form, english[1].item);
        QCOMPARE(labelText(window, "lblQuestion"), second.prompt);
        QCOMPARE(labelText(window, "lblMark"), said("PracticeWindow", "Type your answer and press Enter."));
        QCOMPARE(answerButton->text(), said("PracticeWindow", "Answer"));
        QVERIFY(second.answer != english[1].answer);
        typeAndEnter(box(window, "txtAnswer"), second.answer);
        QCOMPARE(labelText(window, "lblMark"), said("Marking", "Right."));
        QCOMPARE(labelText(window, "lblScore"), said("PracticeWindow", "Score: %1 of %2").arg(1).arg(2));
    }
};

VORELLE_TEST_CLASS(TestPracticeLanguage)
#include "tst_practicelanguage.moc"
