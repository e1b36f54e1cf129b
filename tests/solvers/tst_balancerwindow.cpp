#include "app/chemistrymain.h"
#include "common/fonts.h"
#include "common/services.h"
#include "solvers/balancerwindow.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

const QString kKind = QStringLiteral("balance");
const QString kCaption = QStringLiteral("Balance a Chemical Equation");

QLineEdit* equationBox(QWidget* window) { return window->findChild<QLineEdit*>(QStringLiteral("txtEquation")); }
QLineEdit* resultBox(QWidget* window) { return window->findChild<QLineEdit*>(QStringLiteral("txtResult")); }

void typeEquation(QWidget* window, const QString& text)
{
    QLineEdit* box = equationBox(window);
    QVERIFY(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The equation balancer as the user meets it: opened through the window
// model, typed into, clicked, closed.
class TestBalancerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

    QWidget* open() { return m_program->forms.show(kKind); }
    const QList<testsupport::RecordedMessage>& messages() const { return m_program->services.dialogs.messages; }

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void balances_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("balanced");
        QTest::newRow("combustion of octane") << "C8H18 + O2 -> CO2 + H2O" << "2C8H18 + 25O2 -> 16CO2 + 18H2O";
        QTest::newRow("permanganate and iron(II)") << "MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O"
                                                   << "MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O";
        QTest::newRow("the tutorial's example") << "Cu + O2 ----> Cu2O" << "4Cu + O2 -> 2Cu2O";
        QTest::newRow("hydroxide and phosphoric acid") << "Ca(OH)2 + H3PO4 = Ca3(PO4)2 + H2O" << "3Ca(OH)2 + 2H3PO4 -> Ca3(PO4)2 + 6H2O";
        QTest::newRow("large counts, exact answer")
            << "H3N7^3+ + C1009^- -> N1009C7^2- + C2147483647H2 + H7"
            << "15167676998761H3N7^3+ + 45713484393689C1009^- -> 105226698703N1009C7^2- + 21478240C2147483647H2 + 6500426862829H7";
    }
    void balances()
    {
        QFETCH(QString, typed);
        QFETCH(QString, balanced);
        QWidget* window = open();
        typeEquation(window, typed);
        click(window, "cmdBalance");
        QCOMPARE(resultBox(window)->text(), balanced);
        QCOMPARE(equationBox(window)->text(), typed); // the typed equation stays as it was
        QVERIFY(messages().isEmpty());
    }

    void enterBalancesToo()
    {
        QWidget* window = open();
        typeEquation(window, QStringLiteral("CO2 + H2O -> C6H12O6 + O2"));
        QTest::keyClick(equationBox(window), Qt::Key_Return);
        QCOMPARE(resultBox(window)->text(), QStringLiteral("6CO2 + 6H2O -> C6H12O6 + 6O2"));
    }

    // The program's own message box: whatever was typed, it is shown as plain
    // characters, never as markup.
    void realMessageBoxShowsPlainText()
    {
        services::MessageBoxDialogs real;
        solvers::BalancerWindow window(real);
        window.show();
        equationBox(&window)->setText(QStringLiteral("<h1>Big Text</h1> -> H2"));
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            format = box->textFormat();
            box->accept();
        });
        click(&window, "cmdBalance");
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, QStringLiteral("'<h1>Big Text</h1>' at character 1 has a blank inside it: write each species without blanks."));
    }

    void failuresAreReportedAndKeepTheResult_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("selected"); // the piece selected for correcting, if any
        QTest::newRow("cannot be balanced")
            << "H2 -> O2"
            << "This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species "
               "taking part. Check the formulas and the charges."
            << "";
        QTest::newRow("several reactions")
            << "H2 + O2 -> H2O + H2O2"
            << "This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an "
               "equation of its own."
            << "";
        QTest::newRow("coefficients of 84 digits")
            << "H2147483647 + He2147483579Li2147483563 + Be2147483497B2147483489 + C2147483399N2147483353 + O2147483249F2147483237 -> "
               "H2147483629He2147483587 + Li2147483549Be2147483543 + B2147483477C2147483423 + N2147483323O2147483269 + F2147483179"
            << "The coefficients of this equation are too long to show." << "";
        QTest::newRow("an element on one side only")
            << "C3H8 + O2 -> CO2 + H2O + NO + NO2"
            << "This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species "
               "taking part. Check the formulas and the charges."
            << "";
        QTest::newRow("markup is a character like any other")
            << "<h1>Big Text</h1> -> H2" << "'<h1>Big Text</h1>' at character 1 has a blank inside it: write each species without blanks."
            << "<h1>Big Text</h1>";
        QTest::newRow("unknown symbol") << "Cu + Xy -> CuXy" << "'Xy' at character 6 is not an element symbol." << "Xy";
        QTest::newRow("no arrow") << "Cu + O2" << "The equation has no arrow: write the reactants, then ->, then the products." << "Cu + O2";
        QTest::newRow("nothing typed") << "" << "Type an equation first, such as Cu + O2 -> Cu2O." << "";
    }
    void failuresAreReportedAndKeepTheResult()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, selected);
        QWidget* window = open();
        typeEquation(window, QStringLiteral("Cu + O2 -> Cu2O"));
        click(window, "cmdBalance");
        const QString previous = resultBox(window)->text();
        QCOMPARE(previous, QStringLiteral("4Cu + O2 -> 2Cu2O"));

        typeEquation(window, typed);
        click(window, "cmdBalance");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first().title, kCaption);
        QCOMPARE(messages().first().text, message);
        QCOMPARE(resultBox(window)->text(), previous);
        QCOMPARE(equationBox(window)->text(), typed);
        QCOMPARE(equationBox(window)->selectedText(), selected);
    }

    void resultIsReadOnly()
    {
        QWidget* window = open();
        typeEquation(window, QStringLiteral("Cu + O2 -> Cu2O"));
        click(window, "cmdBalance");
        QLineEdit* result = resultBox(window);
        QVERIFY(result->isReadOnly());
        QTest::keyClicks(result, QStringLiteral("xyz"));
        QCOMPARE(result->text(), QStringLiteral("4Cu + O2 -> 2Cu2O"));
    }

    void closeHidesAndKeepsTheText()
    {
        QWidget* window = open();
        typeEquation(window, QStringLiteral("Cu + O2 -> Cu2O"));
        click(window, "cmdBalance");
        click(window, "cmdClose");
        QVERIFY(!window->isVisible());
        QVERIFY(m_program->forms.isLoaded(kKind));
        QCOMPARE(m_program->forms.show(kKind), window);
        QCOMPARE(equationBox(window)->text(), QStringLiteral("Cu + O2 -> Cu2O"));
        QCOMPARE(resultBox(window)->text(), QStringLiteral("4Cu + O2 -> 2Cu2O"));
    }

    void closeBoxUnloadsAndEmptiesTheBoxes()
    {
        QPointer<QWidget> window = open();
        typeEquation(window, QStringLiteral("Cu + O2 -> Cu2O"));
        click(window, "cmdBalance");
        window->close(); // what the close box does
        QVERIFY(!m_program->forms.isLoaded(kKind));
        testsupport::runDeferredDeletes();
        QVERIFY(window.isNull());

        QWidget* fresh = open();
        QVERIFY(equationBox(fresh)->text().isEmpty());
        QVERIFY(resultBox(fresh)->text().isEmpty());
    }

    void oneInstance()
    {
        QWidget* window = open();
        QCOMPARE(open(), window);
        QCOMPARE(m_program->forms.loaded(), QStringList{kKind});
    }

    void frameAndControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("label over the equation") << "lblEquation" << QRect(8, 8, 329, 17) << "Unbalanced equation:";
        QTest::newRow("equation box") << "txtEquation" << QRect(8, 26, 464, 21) << "Unbalanced equation";
        QTest::newRow("hint") << "lblHint" << QRect(8, 51, 464, 29) << "";
        QTest::newRow("Balance") << "cmdBalance" << QRect(8, 84, 105, 25) << "Balance";
        QTest::newRow("Close") << "cmdClose" << QRect(367, 84, 105, 25) << "Close";
        QTest::newRow("label over the result") << "lblResult" << QRect(8, 117, 329, 17) << "Balanced equation:";
        QTest::newRow("result box") << "txtResult" << QRect(8, 135, 464, 21) << "Balanced equation";
    }
    void frameAndControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QFETCH(QString, accessibleName);
        QWidget* window = open();
        QCOMPARE(window->windowTitle(), kCaption);
        QCOMPARE(window->size(), QSize(480, 644)); // grown downward for the amounts below the designed controls
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels);
        QVERIFY(window->rect().contains(control->geometry()));
        if (!accessibleName.isEmpty())
            QCOMPARE(control->accessibleName(), accessibleName);
    }

    void hintShowsAnExampleThatBalances()
    {
        QWidget* window = open();
        auto* hint = window->findChild<QLabel*>(QStringLiteral("lblHint"));
        QVERIFY(hint);
        QVERIFY(hint->text().contains(QStringLiteral("Cu + O2 -> Cu2O")));
        // Every line of the hint fits its box.
        QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    }

    void tabFollowsReadingOrder()
    {
        QWidget* window = open();
        QStringList order;
        QWidget* widget = equationBox(window);
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != equationBox(window));
        // The amounts section follows the designed controls (its rows appear once an equation is balanced),
        // with the button that opens the energetics section beside "Show working", above the working box.
        QCOMPARE(order, (QStringList{"txtEquation", "cmdBalance", "cmdClose", "txtResult", "txtLimiting", "cboYieldProduct", "txtActualYield",
                                     "txtPercentYield", "chkShowWorking", "cmdEnergetics", "txtWorking"}));
    }

    // The seventh button of the "Chemical Equation Solvers" page: full width like
    // the six above it, in the free part of their frame, below the last of them.
    void mainPageButtonOpensTheBalancer()
    {
        // The page is filled the first time it is needed, as when its tab is chosen.
        auto* main = m_program->forms.instanceAs<app::ChemistryMain>(QStringLiteral("ChemistryMain"));
        QVERIFY(main);
        auto* frame = main->page(QStringLiteral("ChemSolve"))->findChild<QWidget*>(QStringLiteral("Frame4"));
        QVERIFY(frame);
        auto* button = frame->findChild<QPushButton*>(QStringLiteral("cmdBalanceEquation"));
        QVERIFY(button);
        QCOMPARE(button->text(), kCaption);
        QCOMPARE(button->accessibleName(), kCaption);
        QCOMPARE(button->geometry(), QRect(8, 192, 569, 21));
        QVERIFY(frame->rect().contains(button->geometry()));
        QCOMPARE(button->font().family(), fonts::installedFamily(QStringLiteral("Arial")));
        QVERIFY(button->font().bold());
        const QStringList below{"cmdGasLaw", "cmdSolutions"}; // the calculators added after it
        for (QPushButton* designed : frame->findChildren<QPushButton*>()) {
            if (designed != button && !below.contains(designed->objectName()))
                QVERIFY2(designed->geometry().bottom() < button->geometry().top(), qPrintable(designed->text()));
        }
        QCOMPARE(frame->findChildren<QPushButton*>().size(), 9); // and the gas law and solutions calculators below it

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_program->forms.isShown(kKind));
        QVERIFY(!m_program->forms.isShown(QStringLiteral("temp")));
    }

    // The time one click on "Balance" takes for the combustion of octane; the
    // median of many clicks is printed for the record.
    void balanceClickTime()
    {
        QWidget* window = open();
        typeEquation(window, QStringLiteral("C8H18 + O2 -> CO2 + H2O"));
        auto* balance = window->findChild<QPushButton*>(QStringLiteral("cmdBalance"));
        std::vector<qint64> nanoseconds;
        for (int i = 0; i < 201; ++i) {
            resultBox(window)->clear();
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(balance, Qt::LeftButton);
            nanoseconds.push_back(timer.nsecsElapsed());
            QCOMPARE(resultBox(window)->text(), QStringLiteral("2C8H18 + 25O2 -> 16CO2 + 18H2O"));
        }
        std::nth_element(nanoseconds.begin(), nanoseconds.begin() + 100, nanoseconds.end());
        qInfo("balance click, octane combustion: median %.1f microseconds over 201 clicks", nanoseconds[100] / 1000.0);
    }
};

VORELLE_TEST_CLASS(TestBalancerWindow)
#include "tst_balancerwindow.moc"
