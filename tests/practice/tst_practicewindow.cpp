#include "app/chemistrymain.h"
#include "core/practice/practice.h"
#include "practice/practicewindow.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString kKind = QStringLiteral("Practice");

QLineEdit* box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(QLatin1String(name)); }
QString labelText(QWidget* window, const char* name) { return window->findChild<QLabel*>(QLatin1String(name))->text(); }

// Types into a box as a user does: select all, type over, press Enter.
void typeAndEnter(QLineEdit* edit, const QString& text)
{
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

const practice::Settings kAll{{practice::Exercise::ElementSymbols, practice::Exercise::MolarMass, practice::Exercise::Balancing,
                               practice::Exercise::CompoundNames, practice::Exercise::OrganicNames},
                              practice::ElementGroup::FirstTwenty};

// An answer of the asked kind that is wrong.
QString wrongAnswer(const practice::Question& q)
{
    switch (q.form) {
    case practice::Form::MolarMass:
        return QStringLiteral("1");
    case practice::Form::Coefficients:
        return QStringList(practice::reactions()[std::size_t(q.item)].species.size(), QStringLiteral("97")).join(QLatin1Char(' '));
    case practice::Form::FormulaOfCompound:
        return QStringLiteral("He");
    case practice::Form::StructureOfName:
        return QStringLiteral("CH3CH2CH2CH2CH2CH2CH2CH2CH2CH3"); // decane, not among the exercise's compounds
    default:
        return QStringLiteral("Zz");
    }
}

} // namespace

// The practice window as a student meets it: opened from the menu, played
// with the keyboard alone.
class TestPracticeWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

    QWidget* open() { return m_program->forms.show(kKind); }
    const QList<testsupport::RecordedMessage>& messages() const { return m_program->services.dialogs.messages; }

    // Starts a round with a seed typed into the seed box and Enter.
    QList<practice::Question> startRound(QWidget* window, int seed)
    {
        typeAndEnter(box(window, "txtSeed"), QString::number(seed));
        return practice::generate(kAll, std::uint64_t(seed), practice::kRoundLength);
    }

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void openedFromItsMenuAfterTheDesignedOnes()
    {
        QWidget* main = m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind));
        QMenuBar* bar = main->findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList titles;
        for (QAction* action : bar->actions())
            titles << action->text();
        QCOMPARE(titles.mid(0, 3), (QStringList{"Exit", "Support Forum", "Help"}));
        QVERIFY(titles.indexOf(QStringLiteral("&Practice")) > titles.indexOf(QStringLiteral("Help")));
        QVERIFY(!m_program->forms.isLoaded(kKind)); // nothing built before it is asked for
        auto* item = main->findChild<QAction*>(QStringLiteral("mnuPracticeOpen"));
        QVERIFY(item);
        item->trigger();
        QWidget* first = m_program->forms.instance(kKind);
        QVERIFY(first && first->isVisible());
        item->trigger();
        QCOMPARE(m_program->forms.instance(kKind), first); // one instance
        QCOMPARE(first->windowTitle(), QStringLiteral("Vorelle - Practice"));
    }

    void everyControlHasAnAccessibleName()
    {
        QWidget* window = open();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A spin box's text field is part of the spin box, which is named.
            if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
        }
        // The changing texts are read as they are.
        QAccessibleInterface* mark = QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("lblMark")));
        QCOMPARE(mark->text(QAccessible::Name), QStringLiteral("Type your answer and press Enter."));
    }

    void aRoundWithTheKeyboardAlone()
    {
        QWidget* window = open();
        const QList<practice::Question> questions = startRound(window, 4242);
        QLineEdit* answer = box(window, "txtAnswer");
        QCOMPARE(window->focusWidget(), answer);
        int score = 0;
        for (int i = 0; i < practice::kRoundLength; ++i) {
            const practice::Question& q = questions[i];
            QCOMPARE(labelText(window, "lblQuestion"), q.prompt);
            QCOMPARE(labelText(window, "lblProgress"), QStringLiteral("Question %1 of 10 (seed 4242)").arg(i + 1));
            const bool right = i % 3 != 0;
            typeAndEnter(answer, right ? q.answer : wrongAnswer(q));
            if (right) {
                ++score;
                QCOMPARE(labelText(window, "lblMark"), QStringLiteral("Right."));
            } else {
                // Wrong: the right answer and a line of working.
                QVERIFY2(labelText(window, "lblMark").startsWith(QStringLiteral("Wrong. The answer is %1.").arg(q.answer))
                             || labelText(window, "lblMark").startsWith(QStringLiteral("Balanced, but not in lowest terms")),
                         qPrintable(labelText(window, "lblMark")));
                QVERIFY(labelText(window, "lblMark").endsWith(q.working));
            }
            QCOMPARE(labelText(window, "lblScore"), QStringLiteral("Score: %1 of %2").arg(score).arg(i + 1));
            QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("cmdAnswer"))->text(), QStringLiteral("Next"));
            // Enter again goes on.
            QTest::keyClick(answer, Qt::Key_Return);
            QVERIFY(answer->text().isEmpty());
        }
        QCOMPARE(labelText(window, "lblQuestion"), QStringLiteral("You scored %1 of 10.").arg(score));
        QTest::keyClick(answer, Qt::Key_Return);
        // The next round takes the next seed.
        QCOMPARE(box(window, "txtSeed")->text(), QStringLiteral("4243"));
        QCOMPARE(labelText(window, "lblQuestion"), practice::generate(kAll, 4243, 10).first().prompt);
    }

    void hostileAnswersAreNotMarked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "     ";
        QTest::newRow("pasted megabyte") << QString(1 << 20, QLatin1Char('x'));
        QTest::newRow("control characters") << QStringLiteral("\x01\x02\x7f");
    }
    void hostileAnswersAreNotMarked()
    {
        QFETCH(QString, typed);
        QWidget* window = open();
        // A seed whose first question asks for a number, so text is hostile too.
        int seed = 1;
        while (practice::generate(kAll, std::uint64_t(seed), 10).first().form != practice::Form::MolarMass)
            ++seed;
        const QList<practice::Question> questions = startRound(window, seed);
        QLineEdit* answer = box(window, "txtAnswer");
        answer->setText(typed); // as a paste: the box cuts it to its length
        QVERIFY(answer->text().size() <= practice::kMaxAnswerLength);
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(labelText(window, "lblMark").startsWith(QStringLiteral("Type")));
        QCOMPARE(labelText(window, "lblScore"), QStringLiteral("Score: 0 of 0"));
        QCOMPARE(labelText(window, "lblQuestion"), questions.first().prompt); // still open
        typeAndEnter(answer, questions.first().answer);
        QCOMPARE(labelText(window, "lblMark"), QStringLiteral("Right."));
    }

    void settingsChooseTheQuestions()
    {
        QWidget* window = open();
        for (const char* name : {"chkMolarMass", "chkBalancing", "chkNames", "chkOrganic"})
            window->findChild<QCheckBox*>(QLatin1String(name))->setChecked(false);
        window->findChild<QComboBox*>(QStringLiteral("cboElements"))->setCurrentIndex(2);
        typeAndEnter(box(window, "txtSeed"), QStringLiteral("77"));
        const auto expected = practice::generate({{practice::Exercise::ElementSymbols}, practice::ElementGroup::All}, 77, 10);
        QCOMPARE(labelText(window, "lblQuestion"), expected.first().prompt);

        window->findChild<QCheckBox*>(QStringLiteral("chkElements"))->setChecked(false);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdNewRound")), Qt::LeftButton);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().last().text, QStringLiteral("Choose at least one exercise."));
        QCOMPARE(labelText(window, "lblQuestion"), expected.first().prompt); // the round goes on

        // The seed box takes digits only.
        QLineEdit* seed = box(window, "txtSeed");
        seed->clear();
        QTest::keyClicks(seed, QStringLiteral("12ab-3"));
        QCOMPARE(seed->text(), QStringLiteral("123"));
    }

    void rulesAreShown()
    {
        QWidget* window = open();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRules")), Qt::LeftButton);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first().text, practice::markingRules());
    }

    void closeHidesAndKeepsTheRound()
    {
        QWidget* window = open();
        const QList<practice::Question> questions = startRound(window, 9);
        typeAndEnter(box(window, "txtAnswer"), questions.first().answer);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(open(), window);
        QCOMPARE(labelText(window, "lblScore"), QStringLiteral("Score: 1 of 1"));
    }
};

VORELLE_TEST_CLASS(TestPracticeWindow)
#include "tst_practicewindow.moc"
