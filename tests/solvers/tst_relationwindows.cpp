#include "app/chemistrymain.h"
#include "support/layoutchecks.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/typing.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

QLineEdit* box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(QLatin1String(name)); }

using testsupport::typeInto;

void chooseUnit(QWidget* window, const char* name, const QString& unit)
{
    auto* combo = window->findChild<QComboBox*>(QLatin1String(name));
    QVERIFY2(combo, name);
    const int index = combo->findText(unit);
    QVERIFY2(index >= 0, qPrintable(unit));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), unit);
}

void calculate(QWidget* window, int section)
{
    for (QPushButton* button : window->findChildren<QPushButton*>(QStringLiteral("cmdCalculate")))
        if (button->property("index").toInt() == section)
            return QTest::mouseClick(button, Qt::LeftButton);
    QFAIL("no Calculate button");
}

} // namespace

// The gas law and solutions calculators, opened from the solvers page and
// typed into; answers worked by hand.
class TestRelationWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void answers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("typed"); // name=text, in order; a cbo name picks a unit
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("expected");
        // V = nRT/P = 1.00 × 8.314 × 273.15 / 101.325 = 22.4 L
        QTest::newRow("molar volume at 1 atm") << "gaslaw" << 0
                                               << QStringList{"cboP=atm", "txtP=1.00", "txtn=1.00", "cboT=°C", "txtT=0.00"} << "txtV" << "22.4";
        // P = nRT/V = 0.5000 × 8.314 × 298.15 / 10.00 L = 123.9 kPa = 929.7 mmHg
        QTest::newRow("pressure in mmHg") << "gaslaw" << 0 << QStringList{"cboP=mmHg", "txtV=10.00", "txtn=0.5000", "txtT=298.15"} << "txtP"
                                          << "929.7";
        // n = PV/RT = 200 kPa × 5.00 L / (8.314 × 300 K) = 0.401 mol, the volume typed as 5000 mL
        QTest::newRow("amount, volume in mL") << "gaslaw" << 0 << QStringList{"txtP=200.", "cboV=mL", "txtV=5000.", "txtT=300."} << "txtn"
                                              << "0.401";
        // 250 mL of 0.100 M NaCl: 0.0250 mol × 58.443 g/mol = 1.46 g
        QTest::newRow("grams for 250 mL of 0.100 M NaCl") << "solutions" << 0 << QStringList{"txtFormula=NaCl", "txtV=250.", "txtc=0.100"}
                                                          << "txtm" << "1.46";
        // 5.85 g NaCl in 0.500 L: 0.200 M
        QTest::newRow("molarity of NaCl") << "solutions" << 0 << QStringList{"txtFormula=NaCl", "txtm=5.85", "cboV=L", "txtV=0.500"} << "txtc"
                                          << "0.200";
        // 0.50 M × 250 mL / 2.0 M = 62.5 mL of the stock
        QTest::newRow("dilution volume") << "solutions" << 1 << QStringList{"txtC1=2.00", "txtC2=0.500", "txtV2=250."} << "txtV1" << "62.5";
    }
    void answers()
    {
        QFETCH(QString, kind);
        QFETCH(int, section);
        QFETCH(QStringList, typed);
        QFETCH(QString, answered);
        QFETCH(QString, expected);
        QWidget* window = m_program->forms.show(kind);
        QVERIFY(window);
        for (const QString& pair : typed) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            if (name.startsWith(QLatin1String("cbo")))
                chooseUnit(window, qPrintable(name), value);
            else
                typeInto(box(window, qPrintable(name)), value);
        }
        calculate(window, section);
        QCOMPARE(m_program->services.dialogs.messages.size(), 0);
        QCOMPARE(box(window, qPrintable(answered))->text(), expected);
    }

    // The answered box counts as empty while it shows its answer: change an
    // input and calculate again, and the same box is worked out afresh.
    void recalculatesTheSameUnknown()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("gaslaw"));
        typeInto(box(window, "txtP"), QStringLiteral("100."));
        typeInto(box(window, "txtn"), QStringLiteral("1.00"));
        typeInto(box(window, "txtT"), QStringLiteral("273."));
        calculate(window, 0);
        QCOMPARE(box(window, "txtV")->text(), QStringLiteral("22.7"));
        typeInto(box(window, "txtn"), QStringLiteral("2.00"));
        calculate(window, 0);
        QCOMPARE(box(window, "txtV")->text(), QStringLiteral("45.4"));
        QVERIFY(m_program->services.dialogs.messages.isEmpty());
    }

    void failuresKeepThePreviousResult_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("zero volume") << "txtV" << "0" << "Division by zero";
        QTest::newRow("negative volume") << "txtV" << "-2" << "below zero";
        QTest::newRow("below 0 K") << "txtT" << "-5" << "absolute zero";
        QTest::newRow("not a number") << "txtn" << "one" << "not a number";
        QTest::newRow("every box filled") << "txtP" << "100" << "every box but one";
    }
    void failuresKeepThePreviousResult()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        QWidget* window = m_program->forms.show(QStringLiteral("gaslaw"));
        // P = nRT/V = 1.00 × 8.314 × 273 / 24.0 = 94.6 kPa
        typeInto(::box(window, "txtV"), QStringLiteral("24.0"));
        typeInto(::box(window, "txtn"), QStringLiteral("1.00"));
        typeInto(::box(window, "txtT"), QStringLiteral("273."));
        calculate(window, 0);
        QCOMPARE(::box(window, "txtP")->text(), QStringLiteral("94.6"));
        typeInto(::box(window, qPrintable(box)), typed);
        if (box == QLatin1String("txtV") || box == QLatin1String("txtT") || box == QLatin1String("txtn"))
            typeInto(::box(window, "txtP"), QString()); // P is the unknown again
        calculate(window, 0);
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
        QVERIFY2(m_program->services.dialogs.messages.first().text.contains(says), qPrintable(m_program->services.dialogs.messages.first().text));
        QCOMPARE(m_program->services.dialogs.messages.first().title, QStringLiteral("Ideal Gas Law"));
        if (box != QLatin1String("txtP"))
            QVERIFY(::box(window, "txtP")->text().isEmpty());
    }

    void unknownFormulaIsReported()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("solutions"));
        typeInto(box(window, "txtFormula"), QStringLiteral("NaXy"));
        typeInto(box(window, "txtV"), QStringLiteral("250"));
        typeInto(box(window, "txtc"), QStringLiteral("0.1"));
        calculate(window, 0);
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
        QVERIFY(box(window, "txtm")->text().isEmpty());
        typeInto(box(window, "txtFormula"), QString());
        calculate(window, 0);
        QVERIFY(m_program->services.dialogs.messages.last().text.contains(QStringLiteral("formula")));
    }

    void closeHidesAndKeeps()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("gaslaw"));
        typeInto(box(window, "txtP"), QStringLiteral("100"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(m_program->forms.show(QStringLiteral("gaslaw")), window);
        QCOMPARE(box(window, "txtP")->text(), QStringLiteral("100"));
    }

    void controlsAreNamedAndInside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("gas law") << "gaslaw";
        QTest::newRow("solutions") << "solutions";
    }
    void controlsAreNamedAndInside()
    {
        QFETCH(QString, kind);
        QWidget* window = m_program->forms.show(kind);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->parentWidget() != window)
                continue;
            QVERIFY2(window->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
            if (widget->focusPolicy() & Qt::TabFocus)
                QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblHelp"))->text().contains(QStringLiteral("least precise")));
        const QString overlap = testsupport::overlappingControls(window);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    }

    // Two buttons below the balancer's, in the free part of the solvers frame.
    void pageButtonsOpenTheCalculators_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("gas law") << "cmdGasLaw" << "gaslaw" << QRect(8, 216, 569, 21);
        QTest::newRow("solutions") << "cmdSolutions" << "solutions" << QRect(8, 240, 569, 21);
    }
    void pageButtonsOpenTheCalculators()
    {
        QFETCH(QString, button);
        QFETCH(QString, kind);
        QFETCH(QRect, pixels);
        auto* main = m_program->forms.instanceAs<app::ChemistryMain>(QStringLiteral("ChemistryMain"));
        auto* frame = main->page(QStringLiteral("ChemSolve"))->findChild<QWidget*>(QStringLiteral("Frame4"));
        QVERIFY(frame);
        auto* target = frame->findChild<QPushButton*>(button);
        QVERIFY(target);
        QCOMPARE(target->geometry(), pixels);
        QVERIFY(frame->rect().contains(target->geometry()));
        QVERIFY(!m_program->forms.isLoaded(kind));
        QTest::mouseClick(target, Qt::LeftButton);
        QVERIFY(m_program->forms.isShown(kind));
    }
};

VORELLE_TEST_CLASS(TestRelationWindows)
#include "tst_relationwindows.moc"
