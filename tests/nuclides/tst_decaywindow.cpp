#include "app/forms.h"
#include "nuclides/decaywindow.h"
#include "nuclides/nuclidewindows.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using nucleus::DecayWindow;
using testsupport::typeInto;

namespace {

void choose(QWidget* window, const char* name, const QString& text)
{
    auto* combo = window->findChild<QComboBox*>(QLatin1String(name));
    QVERIFY2(combo, name);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), text);
}

QLineEdit* box(QWidget* window, const char* name)
{
    return window->findChild<QLineEdit*>(QLatin1String(name));
}

void press(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The decay calculator with textbook problems worked by hand, the half-life
// taken from a nuclide, and the decay chain below it.
class TestDecayWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;
    QWidget* m_window = nullptr;

    QList<testsupport::RecordedMessage>& messages() { return m_program->services.dialogs.messages; }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
        m_window = m_program->forms.show(QString::fromLatin1(nucleus::kDecayKind));
        QVERIFY(qobject_cast<DecayWindow*>(m_window));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        m_program->forms.unload(QString::fromLatin1(nucleus::kDecayKind));
        m_program.reset();
    }

    void textbookProblems_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QStringList>("typed"); // box=text or unit combo=unit, in order
        QTest::addColumn<QString>("answerBox");
        QTest::addColumn<QString>("answer");
        // Two half-lives of carbon-14: a quarter left.
        QTest::newRow("N left") << "mass" << QStringList{"txtInitial=100", "txtTime=11400", "txtHalfLife=5700"}
                                << "txtRemaining" << "25.0";
        // 80 → 10 is three half-lives of iodine-131 (8.02 d): 24.06 days.
        QTest::newRow("time passed") << "activity" << QStringList{"cboInitialUnit=MBq", "txtInitial=80", "cboRemainingUnit=MBq",
                                                                   "txtRemaining=10", "cboTimeUnit=d", "cboHalfLifeUnit=d", "txtHalfLife=8.02"}
                                     << "txtTime" << "24.1";
        // Three half-lives before 5 mol were left there were 40.
        QTest::newRow("N0 at the start") << "amount of substance" << QStringList{"txtRemaining=5.00", "cboTimeUnit=h", "txtTime=3.00",
                                                                                 "cboHalfLifeUnit=h", "txtHalfLife=1.00"}
                                         << "txtInitial" << "40.0";
        // 64 → 4 in 20 minutes: four half-lives of 5 minutes.
        QTest::newRow("half-life") << "number of atoms" << QStringList{"txtInitial=64", "txtRemaining=4", "cboTimeUnit=min", "txtTime=20",
                                                                        "cboHalfLifeUnit=min"}
                                   << "txtHalfLife" << "5.00";
        // Units of the two amounts differ: 1 g to 250 mg in two half-lives.
        QTest::newRow("grams to milligrams") << "mass" << QStringList{"cboInitialUnit=g", "txtInitial=1.000", "cboRemainingUnit=mg",
                                                                       "cboTimeUnit=y", "txtTime=60.0", "cboHalfLifeUnit=y", "txtHalfLife=30.0"}
                                             << "txtRemaining" << "250";
        // The same half-life in other units: 1 day is 24 hours.
        QTest::newRow("time in another unit") << "mass" << QStringList{"txtInitial=8.00", "txtRemaining=1.00", "cboHalfLifeUnit=d",
                                                                        "txtHalfLife=1.00", "cboTimeUnit=h"}
                                              << "txtTime" << "72.0";
    }
    void textbookProblems()
    {
        QFETCH(QString, measure);
        QFETCH(QStringList, typed);
        QFETCH(QString, answerBox);
        QFETCH(QString, answer);
        choose(m_window, "cboMeasure", measure);
        for (const QString& entry : typed) {
            const QString name = entry.section(u'=', 0, 0);
            const QString text = entry.section(u'=', 1);
            if (name.startsWith(QStringLiteral("cbo")))
                choose(m_window, qPrintable(name), text);
            else
                typeInto(box(m_window, qPrintable(name)), text);
        }
        QLineEdit* last = box(m_window, qPrintable(typed.last().section(u'=', 0, 0)));
        if (last)
            QTest::keyClick(last, Qt::Key_Return); // Enter in a box calculates
        else
            press(m_window, "cmdCalculate");
        QVERIFY2(messages().isEmpty(), messages().isEmpty() ? "" : qPrintable(messages().first().text));
        QCOMPARE(box(m_window, qPrintable(answerBox))->text(), answer);
        // The answer stands for the empty box: a second Calculate gives it again.
        press(m_window, "cmdCalculate");
        QVERIFY(messages().isEmpty());
        QCOMPARE(box(m_window, qPrintable(answerBox))->text(), answer);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message"); // the start of the sentence
        QTest::newRow("two empty") << QStringList{"txtInitial=10", "txtTime=5"} << "Leave exactly one of the four boxes empty";
        QTest::newRow("none empty") << QStringList{"txtInitial=10", "txtRemaining=5", "txtTime=5", "txtHalfLife=5"}
                                    << "Leave exactly one of the four boxes empty";
        QTest::newRow("not a number") << QStringList{"txtInitial=ten", "txtTime=5", "txtHalfLife=5"} << "N0 (at the start) holds no number";
        QTest::newRow("negative time") << QStringList{"txtInitial=10", "txtTime=-5", "txtHalfLife=5"} << "";
        QTest::newRow("zero half-life") << QStringList{"txtInitial=10", "txtTime=5", "txtHalfLife=0"} << "";
        QTest::newRow("more left than at the start") << QStringList{"txtInitial=10", "txtRemaining=20", "txtHalfLife=5"} << "";
        QTest::newRow("huge") << QStringList{"txtInitial=1e308", "txtTime=1e308", "txtHalfLife=1e-300"} << "";
    }
    void refusals()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        for (const QString& entry : typed)
            typeInto(box(m_window, qPrintable(entry.section(u'=', 0, 0))), entry.section(u'=', 1));
        const QStringList before = [&] {
            QStringList texts;
            for (const char* name : {"txtInitial", "txtRemaining", "txtTime", "txtHalfLife"})
                texts << box(m_window, name)->text();
            return texts;
        }();
        press(m_window, "cmdCalculate");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first().title, QStringLiteral("Radioactive Decay"));
        QVERIFY(!messages().first().text.isEmpty());
        QVERIFY2(messages().first().text.startsWith(message), qPrintable(messages().first().text));
        int i = 0;
        for (const char* name : {"txtInitial", "txtRemaining", "txtTime", "txtHalfLife"})
            QCOMPARE(box(m_window, name)->text(), before[i++]); // the boxes keep what they showed
    }

    void halfLifeFromANuclide_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<QString>("halfLife");
        QTest::addColumn<QString>("unit");
        QTest::newRow("carbon-14") << "C-14" << "5700" << "y";
        QTest::newRow("iodine-131 by name") << "iodine-131" << "8.0249" << "d";
        QTest::newRow("technetium-99m") << "Tc-99m" << "6.0066" << "h";
        QTest::newRow("radon-222 written 222Rn") << "222Rn" << "3.8215" << "d";
        QTest::newRow("cobalt-60") << "Co-60" << "5.2714" << "y";
        QTest::newRow("uranium-238") << "U-238" << "4.463E+09" << "y";
        // The element's name in any language Vorelle speaks.
        QTest::newRow("German Uran-238") << "Uran-238" << "4.463E+09" << "y";
        QTest::newRow("German Kohlenstoff-14") << "Kohlenstoff-14" << "5700" << "y";
        QTest::newRow("French carbone-14") << "carbone-14" << "5700" << "y";
        QTest::newRow("Spanish yodo-131") << "yodo-131" << "8.0249" << "d";
    }
    void halfLifeFromANuclide()
    {
        QFETCH(QString, nuclide);
        QFETCH(QString, halfLife);
        QFETCH(QString, unit);
        typeInto(box(m_window, "txtNuclide"), nuclide);
        QTest::keyClick(box(m_window, "txtNuclide"), Qt::Key_Return);
        QVERIFY(messages().isEmpty());
        QCOMPARE(box(m_window, "txtHalfLife")->text(), halfLife);
        QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("cboHalfLifeUnit"))->currentText(), unit);
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("lblDecayConstant"))->text().startsWith(QStringLiteral("Decay constant λ = ln 2 ÷ T½ = ")));
    }

    void noHalfLifeForStableOrUnknownNuclides_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<QString>("message");
        QTest::newRow("stable") << "C-12" << "C-12 is stable: it has no half-life.";
        QTest::newRow("a formula") << "H2O" << "\"H2O\" names no nuclide of the table. Write it as C-14, 14C or carbon-14.";
        QTest::newRow("beyond the table") << "C-99" << "\"C-99\" names no nuclide of the table. Write it as C-14, 14C or carbon-14.";
    }
    void noHalfLifeForStableOrUnknownNuclides()
    {
        QFETCH(QString, nuclide);
        QFETCH(QString, message);
        typeInto(box(m_window, "txtHalfLife"), QStringLiteral("12"));
        typeInto(box(m_window, "txtNuclide"), nuclide);
        press(m_window, "cmdUseHalfLife");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first().text, message);
        QCOMPARE(box(m_window, "txtHalfLife")->text(), QStringLiteral("12"));
    }

    void decayConstantAndActivity()
    {
        // One mole of carbon-14: λ = ln 2 ÷ (5700 · 31 556 926 s) = 3.8535E-12 /s,
        // A = λ · N_A = 2.321E+12 Bq.
        typeInto(box(m_window, "txtNuclide"), QStringLiteral("C-14"));
        press(m_window, "cmdUseHalfLife");
        typeInto(box(m_window, "txtInitial"), QStringLiteral("1"));
        typeInto(box(m_window, "txtTime"), QStringLiteral("5700"));
        press(m_window, "cmdCalculate");
        QCOMPARE(box(m_window, "txtRemaining")->text(), QStringLiteral("0.500"));
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblDecayConstant"))->text(),
                 QStringLiteral("Decay constant λ = ln 2 ÷ T½ = 3.854E-12 s⁻¹ (1.216E-04 per y)"));
        const QString activity = m_window->findChild<QLabel*>(QStringLiteral("lblActivity"))->text();
        QVERIFY2(activity.startsWith(QStringLiteral("N0 has an activity of 2.321E+12 Bq; N has an activity of 1.160E+12 Bq.")),
                 qPrintable(activity));
        // As a mass: 14 g of carbon-14 is one mole, near enough.
        choose(m_window, "cboMeasure", QStringLiteral("mass"));
        typeInto(box(m_window, "txtInitial"), QStringLiteral("14.0032420"));
        press(m_window, "cmdCalculate");
        QVERIFY2(m_window->findChild<QLabel*>(QStringLiteral("lblActivity"))->text().startsWith(QStringLiteral("N0 has an activity of 2.321E+12 Bq")),
                 qPrintable(m_window->findChild<QLabel*>(QStringLiteral("lblActivity"))->text()));
    }

    void uraniumSeries()
    {
        typeInto(box(m_window, "txtNuclide"), QStringLiteral("uranium-238"));
        press(m_window, "cmdChain");
        QVERIFY(messages().isEmpty());
        auto* chain = m_window->findChild<QTreeWidget*>(QStringLiteral("lstDecayChain"));
        QStringList nuclides;
        QStringList modes;
        for (int i = 0; i < chain->topLevelItemCount(); ++i) {
            nuclides << chain->topLevelItem(i)->text(0);
            modes << chain->topLevelItem(i)->text(1);
        }
        // The uranium series along its main branches.
        QCOMPARE(nuclides, (QStringList{"U-238", "Th-234", "Pa-234", "U-234", "Th-230", "Ra-226", "Rn-222", "Po-218", "Pb-214",
                                        "Bi-214", "Po-214", "Pb-210", "Bi-210", "Po-210", "Pb-206"}));
        QCOMPARE(modes, (QStringList{"α", "β−", "β−", "α", "α", "α", "α", "α", "β−", "β−", "α", "β−", "β−", "α", "stable"}));
        QVERIFY(chain->topLevelItem(0)->text(2).startsWith(QStringLiteral("4.46")));
        QCOMPARE(chain->topLevelItem(6)->text(2), QStringLiteral("3.8215 days"));
    }

    void chainOfNoNuclideIsRefused()
    {
        typeInto(box(m_window, "txtNuclide"), QStringLiteral("NaCl"));
        press(m_window, "cmdChain");
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().text.contains(QStringLiteral("names no nuclide")));
    }
};

VORELLE_TEST_CLASS(TestDecayWindow)

#include "tst_decaywindow.moc"
