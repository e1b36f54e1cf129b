#include "support/layoutchecks.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/typing.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kKind = QStringLiteral("balance");

// A control found by its accessible name, as a screen reader names it.
template <class T>
T* named(QWidget* window, const QString& name)
{
    for (T* widget : window->findChildren<T*>())
        if (widget->isVisibleTo(window) && widget->accessibleName() == name)
            return widget;
    return nullptr;
}

void balance(QWidget* window, const QString& equation)
{
    testsupport::typeInto(named<QLineEdit>(window, QStringLiteral("Unbalanced equation")), equation);
    QTest::keyClick(named<QLineEdit>(window, QStringLiteral("Unbalanced equation")), Qt::Key_Return);
}

QString answer(QWidget* window)
{
    auto* box = named<QPlainTextEdit>(window, QStringLiteral("Energetics answer"));
    return box ? box->toPlainText() : QStringLiteral("<no answer box>");
}

} // namespace

// The energetics section of the balancer, opened and used as a user would.
class TestEnergeticsWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void opensBelowAndAnswers()
    {
        QWidget* window = m_program->forms.show(kKind);
        const QSize closed = window->size();
        balance(window, QStringLiteral("CH4 + O2 -> CO2 + H2O"));
        // Nothing of the section exists but its button until it is opened.
        QVERIFY(!named<QPlainTextEdit>(window, QStringLiteral("Energetics answer")));
        auto* toggle = named<QPushButton>(window, QStringLiteral("Energetics"));
        QVERIFY(toggle);
        const QRect toggleAt = toggle->geometry();
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(window->height() > closed.height());
        QCOMPARE(toggle->geometry(), toggleAt);
        QVERIFY2(answer(window).contains(QStringLiteral("ΔrH° = −890.6 kJ/mol: exothermic")), qPrintable(answer(window)));
        QVERIFY(answer(window).contains(QStringLiteral("CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)")));
        QVERIFY(answer(window).contains(QStringLiteral("Feasible at 298 K")));

        // Water as steam: the user picks "(g) gas" for it with the keyboard.
        auto* water = named<QComboBox>(window, QStringLiteral("State of H2O"));
        QVERIFY(water);
        water->setFocus();
        QTest::keyClick(water, Qt::Key_Home);
        QTest::keyClick(water, Qt::Key_Down);
        QTest::keyClick(water, Qt::Key_Down);
        QCOMPARE(water->currentText(), QStringLiteral("(g) gas"));
        QVERIFY2(answer(window).contains(QStringLiteral("ΔrH° = −802.5 kJ/mol")), qPrintable(answer(window)));

        // Another temperature, in °C.
        balance(window, QStringLiteral("CaCO3 -> CaO + CO2"));
        testsupport::typeInto(named<QLineEdit>(window, QStringLiteral("Temperature")), QStringLiteral("1000"));
        auto* unit = named<QComboBox>(window, QStringLiteral("Temperature unit"));
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_End);
        QCOMPARE(unit->currentText(), QStringLiteral("°C"));
        QVERIFY2(answer(window).contains(QStringLiteral("Feasible at 1273 K (1000 °C)")), qPrintable(answer(window)));
        QVERIFY(answer(window).contains(QStringLiteral("the reaction is feasible above this temperature")));

        // A temperature below absolute zero is said to be so.
        testsupport::typeInto(named<QLineEdit>(window, QStringLiteral("Temperature")), QStringLiteral("-300"));
        QVERIFY2(answer(window).contains(QStringLiteral("absolute zero")), qPrintable(answer(window)));

        // Every control the Tab key reaches has a name; closing gives the height back.
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(window))
                QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(), qPrintable(widget->metaObject()->className()));
        const QString overlap = testsupport::overlappingControls(window);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(window->size(), closed);
    }

    // A species without data is named, and no total is shown; the window
    // shows a state for every species, the table's or the first of the list.
    void namesMissingSpecies()
    {
        QWidget* window = m_program->forms.show(kKind);
        balance(window, QStringLiteral("Mg + O2 -> MgO"));
        QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Energetics")), Qt::LeftButton);
        QVERIFY2(answer(window).contains(QStringLiteral("no standard data for Mg(s), MgO(s)")), qPrintable(answer(window)));
        QVERIFY(!answer(window).contains(QStringLiteral("ΔrH° =")));
    }
};

VORELLE_TEST_CLASS(TestEnergeticsWindow)
#include "tst_energeticswindow.moc"
