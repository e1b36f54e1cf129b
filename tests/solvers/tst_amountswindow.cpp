/*
 * Tests the amounts part of the balance window by driving it as a user would. A test types an
 * equation, clicks Balance, types amounts into the per-species rows that balancing creates, picks
 * units with the keyboard, and reads the answer boxes, limiting-reagent box, percent yield, status
 * line and working text. The helpers in the anonymous namespace find row controls by their shared
 * object name plus an "index" property. Balancing has to come first in every test, because a new
 * equation replaces the rows. The C locale is set once for the whole class, and each test function
 * gets a fresh ProgramWindows that is dropped afterwards.
 */
#include "support/layoutchecks.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/typing.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// The kind passed to the forms object to show the balance window.
const QString kKind = QStringLiteral("balance");

// A member of the amounts rows: every row's controls share a name and carry their row as "index".
template <class T>
T* cell(QWidget* window, const char* name, int index)
{
    // Returns the first match in findChildren order. A widget without an "index" property reads as
    // row 0, because an invalid QVariant converts to 0.
    for (T* widget : window->findChildren<T*>(QLatin1String(name)))
        if (widget->property("index").toInt() == index)
            return widget;
    // A null result means no such row. The tests use this to prove a row does not exist, for
    // example row 4 when the equation has four species.
    return nullptr;
}

using testsupport::typeInto;

void balance(QWidget* window, const QString& equation)
{
    // The equation is typed into the box before Balance is clicked, so the click balances what was
    // just typed.
    typeInto(window->findChild<QLineEdit*>(QStringLiteral("txtEquation")), equation);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdBalance")), Qt::LeftButton);
}

QString answer(QWidget* window, int row)
{
    QLineEdit* box = cell<QLineEdit>(window, "txtAnswer", row);
    // A missing row yields a marker naming it instead of a null dereference. A QCOMPARE then fails
    // with a readable value.
    return box ? box->text() : QStringLiteral("<no row %1>").arg(row);
}

QString text(QWidget* window, const char* name)
{
    // A line edit of the name is preferred over a label. If neither exists, the result is an empty
    // string.
    if (auto* box = window->findChild<QLineEdit*>(QLatin1String(name)))
        return box->text();
    if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    return {};
}

void chooseUnit(QWidget* window, int row, int unit)
{
    auto* combo = cell<QComboBox>(window, "cboUnit", row);
    QVERIFY(combo);
    combo->setFocus();
    // The user picks with the keyboard: Home, then Down as often as needed.
    QTest::keyClick(combo, Qt::Key_Home);
    // Home selects item 0 and each Down moves one item. SolutionMl, which is 5, therefore takes
    // five presses.
    for (int i = 0; i < unit; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), unit);
}

// The values follow the order of the unit combo's items: Grams is item 0 and SolutionMl is item 5.
// chooseUnit compares currentIndex with them, and layoutAndNames uses them as item indexes.
enum Unit { Grams, Moles, Particles, LitresStp, LitresOneAtm, SolutionMl };

} // namespace

// The amounts below the balanced equation, typed into the real window.
// Expected figures are worked by hand from the shipped atomic weights
// (H 1.008, C 12.011, N 14.007, O 15.999, Na 22.98976928, Cl 35.45, Ca 40.078, Ag 107.8682).
class TestAmountsWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;
    QWidget* open() { return m_program->forms.show(kKind); }

private slots:
    // Set once for the class, so number text built through the default QLocale uses a decimal
    // point and no group separators, as the expected strings assume.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    // 10.0 g octane = 0.08754 mol; O2 × 25/2, CO2 × 8, H2O × 9.
    void octaneCombustion()
    {
        // Worked figures: C8H18 is 8 × 12.011 + 18 × 1.008 = 114.232 g/mol, and 10.0 g is 0.08754
        // mol. O2 is 0.08754 × 12.5 = 1.094 mol × 31.998 = 35.0 g. CO2 is 0.7003 mol × 44.009 =
        // 30.8 g. H2O is 0.788 mol × 18.015 = 14.2 g.
        QWidget* window = open();
        balance(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        QCOMPARE(text(window, "txtResult"), QStringLiteral("2C8H18 + 25O2 -> 16CO2 + 18H2O"));
        // The species label shows the coefficient, a space, and the formula.
        QCOMPARE(cell<QLabel>(window, "lblSpecies", 1)->text(), QStringLiteral("25 O2"));
        QCOMPARE(cell<QLabel>(window, "lblMolarMass", 0)->text(), QStringLiteral("114.232 g/mol"));
        // Four species give rows 0 to 3 only.
        QVERIFY(!cell<QLabel>(window, "lblSpecies", 4));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("10.0"));
        // With only one reactant amount given, that reactant is named limiting and is used up
        // completely.
        QCOMPARE(answer(window, 0), QStringLiteral("limiting: 10.0 g (0.0875 mol) used up"));
        QCOMPARE(answer(window, 1), QStringLiteral("35.0 g (1.09 mol) needed"));
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 30.8 g (0.700 mol)"));
        QCOMPARE(answer(window, 3), QStringLiteral("theoretical yield 14.2 g (0.788 mol)"));
        QCOMPARE(text(window, "txtLimiting"), QStringLiteral("C8H18"));
        QVERIFY(text(window, "lblAmountStatus").isEmpty());
    }

    // 10.0 g H2 (4.96 mol) and 50.0 g O2 (1.56 mol): O2 limits, 3.70 g H2 is left.
    void limitingReagentIsNamedAndHighlighted()
    {
        // With 2H2 + O2 -> 2H2O, 1.5626 mol O2 needs 3.125 mol H2, which is 6.30 g. That leaves
        // 4.96 - 3.125 = 1.835 mol, or 3.70 g, and makes 3.125 mol × 18.015 = 56.3 g of water.
        QWidget* window = open();
        balance(window, QStringLiteral("H2 + O2 -> H2O"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("10.0"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 1), QStringLiteral("50.0"));
        QCOMPARE(text(window, "txtLimiting"), QStringLiteral("O2"));
        QCOMPARE(answer(window, 0), QStringLiteral("6.30 g (3.13 mol) used, 3.70 g (1.84 mol) left over"));
        QCOMPARE(answer(window, 1), QStringLiteral("limiting: 50.0 g (1.56 mol) used up"));
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 56.3 g (3.13 mol)"));
        // A non-empty style sheet marks the limiting row's answer; the other row's style sheet
        // stays empty.
        QVERIFY(!cell<QLineEdit>(window, "txtAnswer", 1)->styleSheet().isEmpty());
        QVERIFY(cell<QLineEdit>(window, "txtAnswer", 0)->styleSheet().isEmpty());
        // More oxygen than the hydrogen can use: the highlight moves.
        typeInto(cell<QLineEdit>(window, "txtAmount", 1), QStringLiteral("100."));
        QCOMPARE(text(window, "txtLimiting"), QStringLiteral("H2"));
        QVERIFY(!cell<QLineEdit>(window, "txtAnswer", 0)->styleSheet().isEmpty());
        QVERIFY(cell<QLineEdit>(window, "txtAnswer", 1)->styleSheet().isEmpty());
    }

    // 25.0 mL of 0.100 M AgNO3 and 30.0 mL of 0.0800 M NaCl: NaCl limits, 2.40 mmol AgCl = 0.344 g.
    void precipitationFromSolutions()
    {
        // AgNO3: 0.100 M × 25.0 mL = 2.50 mmol. NaCl: 0.0800 M × 30.0 mL = 2.40 mmol. The reaction
        // is 1:1, so NaCl limits. AgCl at 143.318 g/mol × 0.00240 mol = 0.344 g. The AgNO3 used is
        // 2.40 mmol ÷ 0.100 M = 24.0 mL, which leaves 1.00 mL.
        QWidget* window = open();
        balance(window, QStringLiteral("AgNO3 + NaCl -> AgCl + NaNO3"));
        // The molarity box is enabled only once the row's unit is a solution volume.
        QVERIFY(!cell<QLineEdit>(window, "txtMolarity", 0)->isEnabled());
        chooseUnit(window, 0, SolutionMl);
        QVERIFY(cell<QLineEdit>(window, "txtMolarity", 0)->isEnabled());
        typeInto(cell<QLineEdit>(window, "txtMolarity", 0), QStringLiteral("0.100"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("25.0"));
        chooseUnit(window, 1, SolutionMl);
        typeInto(cell<QLineEdit>(window, "txtMolarity", 1), QStringLiteral("0.0800"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 1), QStringLiteral("30.0"));
        QCOMPARE(text(window, "txtLimiting"), QStringLiteral("NaCl"));
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 0.344 g (0.00240 mol)"));
        QCOMPARE(answer(window, 0), QStringLiteral("24.0 mL (0.00240 mol) used, 1.00 mL (1.00E-04 mol) left over"));
    }

    // 5.00 g CaCO3 = 0.0500 mol CO2: 1.13 L at 0 °C and 100 kPa, 1.12 L at 1 atm.
    void gasAtStp_data()
    {
        // The unit index to pick for row 3, the CO2 row, and the whole answer expected for it.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("STP, 100 kPa") << int(LitresStp) << "theoretical yield 1.13 L (0.0500 mol)";
        QTest::newRow("0 °C, 1 atm") << int(LitresOneAtm) << "theoretical yield 1.12 L (0.0500 mol)";
    }
    void gasAtStp()
    {
        QFETCH(int, unit);
        QFETCH(QString, expected);
        QWidget* window = open();
        // CaCO3 is 100.086 g/mol, so 5.00 g is 0.04996 mol of CO2. That gives 0.04996 × 22.711 =
        // 1.13 L, or 0.04996 × 22.414 = 1.12 L; both molar volumes are the ones layoutAndNames
        // checks in the combo's item data.
        balance(window, QStringLiteral("CaCO3 + HCl -> CaCl2 + CO2 + H2O"));
        // The coefficient of 2 on HCl confirms the equation balanced before any amount is entered.
        QCOMPARE(cell<QLabel>(window, "lblSpecies", 1)->text(), QStringLiteral("2 HCl"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("5.00"));
        chooseUnit(window, 3, unit);
        QCOMPARE(answer(window, 3), expected);
    }

    // 25.0 g of CO2 from 10.0 g octane (30.8 g in theory): 81.1 %.
    void percentYield()
    {
        // Only the reactant amount is given, so the theoretical yields come from it alone: 30.8 g
        // of CO2 and 14.2 g of water.
        QWidget* window = open();
        balance(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("10.0"));
        auto* product = window->findChild<QComboBox*>(QStringLiteral("cboYieldProduct"));
        QVERIFY(product);
        // The combo lists the two products in equation order, and CO2 is selected first.
        QCOMPARE(product->count(), 2);
        QCOMPARE(product->currentText(), QStringLiteral("CO2"));
        typeInto(window->findChild<QLineEdit*>(QStringLiteral("txtActualYield")), QStringLiteral("25.0"));
        // 25.0 ÷ 30.82 = 0.811, shown with one decimal and a spaced percent sign.
        QCOMPARE(text(window, "txtPercentYield"), QStringLiteral("81.1 %"));
        // The actual yield's unit label follows the unit of the chosen product's row, which is
        // grams by default.
        QCOMPARE(text(window, "lblActualUnit"), QStringLiteral("g"));
        // 12.0 g of water of 14.2 g: 84.5 %.
        product->setCurrentIndex(1);
        typeInto(window->findChild<QLineEdit*>(QStringLiteral("txtActualYield")), QStringLiteral("12.0"));
        QCOMPARE(text(window, "txtPercentYield"), QStringLiteral("84.5 %"));
    }

    // A bad amount is named in the status line, and the answers of the last good one stay.
    void hostileAmounts_data()
    {
        // Each row gives a replacement text and a fragment the status line must contain. A unit
        // typed after the number, and a value beyond the double range, both count as not a number.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative") << "-5" << "below zero";
        QTest::newRow("text") << "ten" << "not a number";
        QTest::newRow("unit typed after it") << "10 g" << "not a number";
        QTest::newRow("beyond a double") << "1E999" << "not a number";
    }
    void hostileAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QWidget* window = open();
        balance(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("10.0"));
        // Pasted over the amount: the box never stands empty in between.
        QLineEdit* amount = cell<QLineEdit>(window, "txtAmount", 0);
        // Selecting everything and inserting replaces the text in one edit. Typing instead would
        // first empty the box, which clears the answers, as zeroAndHugeAmounts shows.
        amount->selectAll();
        amount->insert(typed);
        QCOMPARE(amount->text(), typed);
        QVERIFY2(text(window, "lblAmountStatus").contains(message), qPrintable(text(window, "lblAmountStatus")));
        // The status line names the species whose amount is bad.
        QVERIFY(text(window, "lblAmountStatus").contains(QStringLiteral("C8H18")));
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 30.8 g (0.700 mol)"));
        // Corrected, the message goes.
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("20.0"));
        QVERIFY(text(window, "lblAmountStatus").isEmpty());
        // Doubling the amount to 20.0 g doubles the yield: 61.6 g, 1.40 mol.
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 61.6 g (1.40 mol)"));
        // The program's dialog service records every message box, so an empty record means the bad
        // amount was reported only in the status line.
        QVERIFY(m_program->services.dialogs.messages.isEmpty()); // no message box while typing
    }

    void zeroAndHugeAmounts()
    {
        QWidget* window = open();
        balance(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        // A zero amount is valid and gives zero answers rather than a status message.
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("0"));
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 0 g (0 mol)"));
        // 1e308 g is 8.754e305 mol of octane, so O2 is 1.094e307 mol. In grams that would be
        // 3.5e308, beyond the largest double. That row therefore gives moles only, while no row
        // may show an infinity.
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("1e308"));
        for (int row = 0; row < 4; ++row)
            QVERIFY2(!answer(window, row).contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(answer(window, row)));
        QCOMPARE(answer(window, 1), QStringLiteral("1.09E+307 mol needed"));
        // Emptied, the answers go too.
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QString());
        QVERIFY(answer(window, 1).isEmpty());
        QVERIFY(text(window, "txtLimiting").isEmpty());
    }

    void showWorking()
    {
        QWidget* window = open();
        // H2 is 10.0 ÷ 2.016 = 4.96 mol. O2 limits and the water is 3.125 mol × 18.015 = 56.3 g,
        // the lines the working must contain.
        balance(window, QStringLiteral("H2 + O2 -> H2O"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("10.0"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 1), QStringLiteral("50.0"));
        auto* working = window->findChild<QPlainTextEdit*>(QStringLiteral("txtWorking"));
        auto* toggle = window->findChild<QCheckBox*>(QStringLiteral("chkShowWorking"));
        QVERIFY(working && toggle);
        QVERIFY(!working->isVisible());
        // The click lands five pixels in from the left at half height, where the check indicator
        // is drawn.
        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(5, toggle->height() / 2));
        QVERIFY(working->isVisible());
        QVERIFY(working->isReadOnly());
        const QString steps = working->toPlainText();
        QVERIFY2(steps.contains(QStringLiteral("H2: n = m ÷ M = 10.0 g ÷ 2.016 g/mol = 4.96 mol")), qPrintable(steps));
        QVERIFY(steps.contains(QStringLiteral("The limiting reagent is O2.")));
        QVERIFY(steps.contains(QStringLiteral("H2O: m = n × M = 3.13 mol × 18.015 g/mol = 56.3 g")));
        // It follows the amounts while shown.
        typeInto(cell<QLineEdit>(window, "txtAmount", 1), QStringLiteral("100."));
        QVERIFY(working->toPlainText().contains(QStringLiteral("The limiting reagent is H2.")));
    }

    // An amount of a product alone sets how far the reaction runs (1.00 L of
    // CO2 at STP = 0.04403 mol needs 4.41 g CaCO3); with a reactant amount as
    // well, the reactant decides and the status line says so.
    void productAmounts()
    {
        // 1.00 L ÷ 22.711 L/mol = 0.04403 mol CO2. CaCO3 and CO2 are 1:1, so 0.04403 × 100.086 =
        // 4.41 g of CaCO3 is needed.
        QWidget* window = open();
        balance(window, QStringLiteral("CaCO3 + HCl -> CaCl2 + CO2 + H2O"));
        chooseUnit(window, 3, LitresStp);
        typeInto(cell<QLineEdit>(window, "txtAmount", 3), QStringLiteral("1.00"));
        QCOMPARE(answer(window, 0), QStringLiteral("4.41 g (0.0440 mol) needed"));
        QCOMPARE(text(window, "txtLimiting"), QStringLiteral("none: amounts of products only"));
        QVERIFY(text(window, "lblAmountStatus").isEmpty());
        // Once a reactant amount is also present, it sets the yield (the 1.13 L of gasAtStp), and
        // the status line reports that reactants override the product amount.
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("5.00"));
        QCOMPARE(answer(window, 3), QStringLiteral("theoretical yield 1.13 L (0.0500 mol)"));
        QCOMPARE(text(window, "txtLimiting"), QStringLiteral("CaCO3"));
        QVERIFY(text(window, "lblAmountStatus").contains(QStringLiteral("reactants decide")));
    }

    // A new equation builds new, empty rows.
    void newEquationNewRows()
    {
        QWidget* window = open();
        balance(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        typeInto(cell<QLineEdit>(window, "txtAmount", 0), QStringLiteral("10.0"));
        // Three species give rows 0 to 2. The old row 3 must be gone and the old amounts must not
        // carry over.
        balance(window, QStringLiteral("Ag^+ + e^- -> Ag"));
        QVERIFY(!cell<QLineEdit>(window, "txtAmount", 3));
        QCOMPARE(cell<QLabel>(window, "lblMolarMass", 1)->text(), QStringLiteral("no molar mass"));
        QVERIFY(answer(window, 2).isEmpty());
        typeInto(cell<QLineEdit>(window, "txtAmount", 1), QStringLiteral("1.00"));
        // An amount in grams cannot be used for a species with no molar mass, so the status line
        // says so until the unit is moles.
        QVERIFY(text(window, "lblAmountStatus").contains(QStringLiteral("no molar mass")));
        chooseUnit(window, 1, Moles);
        // 1.00 mol of electrons gives 1.00 mol Ag, which is 107.8682 g, shown as 108 g.
        QCOMPARE(answer(window, 2), QStringLiteral("theoretical yield 108 g (1.00 mol)"));
    }

    // Every control of the section is inside the window, below the balancer's
    // controls, and has a name a screen reader can say.
    void layoutAndNames()
    {
        QWidget* window = open();
        balance(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        // The bottom of the result box separates the balancer's controls from the amounts section.
        const int designedBottom = window->findChild<QLineEdit*>(QStringLiteral("txtResult"))->geometry().bottom();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Only direct children are positioned in window coordinates, so only they are compared
            // with the window rectangle.
            if (widget->parentWidget() != window)
                continue;
            const QRect rect = widget->geometry();
            QVERIFY2(window->rect().contains(rect), qPrintable(widget->objectName()));
            // Every direct child except the named balancer controls must start below the result
            // box.
            if (!QStringList{"lblEquation", "txtEquation", "lblHint", "cmdBalance", "cmdClose", "lblResult", "txtResult"}.contains(widget->objectName()))
                QVERIFY2(rect.top() > designedBottom, qPrintable(widget->objectName()));
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Only controls that tab can reach and that are visible in the window need a spoken
            // name.
            if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(window))
                QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        // No two controls of the window cover each other.
        const QString overlap = testsupport::overlappingControls(window);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        // The actual yield's unit fits beside its box, the longest included.
        auto* actualUnit = window->findChild<QLabel*>(QStringLiteral("lblActualUnit"));
        // "particles" is treated as the longest unit word the label can show.
        QVERIFY(actualUnit->fontMetrics().horizontalAdvance(QStringLiteral("particles")) <= actualUnit->width());
        // The gas units name their convention to the pointer and to a screen reader.
        auto* unit = cell<QComboBox>(window, "cboUnit", 3);
        // The combo's tooltip and accessible description name the gas convention and its molar
        // volume.
        QVERIFY(unit->itemData(LitresStp, Qt::ToolTipRole).toString().contains(QStringLiteral("0 °C and 100 kPa: 22.711 L/mol")));
        QVERIFY(unit->itemData(LitresOneAtm, Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("1 atm: 22.414 L/mol")));
        // Row 2 is CO2. Its answer box is named by role and formula, and its description adds the
        // coefficient and molar mass.
        QCOMPARE(cell<QLineEdit>(window, "txtAnswer", 2)->accessibleName(), QStringLiteral("Product CO2"));
        QCOMPARE(cell<QLineEdit>(window, "txtAnswer", 2)->accessibleDescription(), QStringLiteral("16 CO2, 44.009 g/mol"));
        QVERIFY(text(window, "lblAmountsHelp").contains(QStringLiteral("least precise")));
        QVERIFY(text(window, "lblAmountsHelp").contains(QStringLiteral("22.711 L/mol")));
    }

    // Tab goes from the result through each row's boxes in reading order.
    void tabOrderThroughTheRows()
    {
        QWidget* window = open();
        balance(window, QStringLiteral("H2 + O2 -> H2O"));
        QWidget* widget = window->findChild<QLineEdit*>(QStringLiteral("txtResult"));
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            widget = widget->nextInFocusChain();
            // Controls tab cannot stop at are skipped; so are disabled ones, such as each row's
            // molarity box while its unit is not a solution volume.
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled())
                widget = widget->nextInFocusChain();
            // The object name followed by the row, for example "txtAmount" plus 0 gives
            // "txtAmount0".
            order << widget->objectName() + widget->property("index").toString();
        }
        // Seven stops cover rows 0 and 1 in full and the start of row 2.
        QCOMPARE(order, (QStringList{"txtAmount0", "cboUnit0", "txtAnswer0", "txtAmount1", "cboUnit1", "txtAnswer1", "txtAmount2"}));
    }

    // The time from a changed amount to every row of a six-species equation
    // answered: the median of many changes is printed for the record.
    void amountChangeTime()
    {
        QWidget* window = open();
        // Six species give rows 0 to 5. Row 5 is Cl2, checked after every change.
        balance(window, QStringLiteral("KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2"));
        QCOMPARE(text(window, "txtResult"), QStringLiteral("2KMnO4 + 16HCl -> 2KCl + 2MnCl2 + 8H2O + 5Cl2"));
        QLineEdit* amount = cell<QLineEdit>(window, "txtAmount", 0);
        std::vector<qint64> nanoseconds;
        for (int i = 0; i < 1001; ++i) {
            QElapsedTimer timer;
            timer.start();
            // Setting the text directly times one complete update per change. Amounts cycle
            // through 10.0 to 16.0 by i % 7, so consecutive values always differ and every call is
            // a real change.
            amount->setText(QString::number(10 + i % 7) + QStringLiteral(".0"));
            nanoseconds.push_back(timer.nsecsElapsed());
            // The check runs after the timer has been read, so it adds nothing to the measured
            // time.
            QVERIFY(answer(window, 5).startsWith(QStringLiteral("theoretical yield")));
        }
        // With 1001 samples, the element at position 500 after nth_element is the exact median,
        // found without a full sort.
        std::nth_element(nanoseconds.begin(), nanoseconds.begin() + 500, nanoseconds.end());
        qInfo("amount changed, six species: median %.1f microseconds over 1001 changes", nanoseconds[500] / 1000.0);
    }
};

VORELLE_TEST_CLASS(TestAmountsWindow)
#include "tst_amountswindow.moc"
