#include "support/programwindows.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void type(QWidget* window, const QString& text)
{
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("txtEquation"));
    QVERIFY(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return); // Enter balances, as the button does
}

QString result(QWidget* window)
{
    return window->findChild<QLineEdit*>(QStringLiteral("txtResult"))->text();
}

} // namespace

// The equation balancer with nuclear equations: the answer where the chemical
// one stands, refusals in the window's message, the amounts emptied.
class TestNuclearBalancer : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void nuclearAnswerInTheResultBox()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("balance"));
        type(window, QStringLiteral("C + O2 -> CO2"));
        QCOMPARE(result(window), QStringLiteral("C + O2 -> CO2"));
        auto* products = window->findChild<QComboBox*>(QStringLiteral("cboYieldProduct"));
        QVERIFY(products);
        QCOMPARE(products->count(), 1);

        type(window, QStringLiteral("U-235 + n -> Ba-141 + Kr-92 + ?"));
        QCOMPARE(result(window), QStringLiteral("U-235 + n -> Ba-141 + Kr-92 + 3 n (nuclear fission)"));
        QVERIFY(m_program->services.dialogs.messages.isEmpty());
        // Nuclides are no amounts of substance: the rows of the last equation go.
        QCOMPARE(products->count(), 0);
    }

    void notConservedIsSaid()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("balance"));
        type(window, QStringLiteral("C-14 -> N-14 + e-"));
        QCOMPARE(result(window), QStringLiteral("C-14 -> N-14 + e- (β− decay)"));
        type(window, QStringLiteral("U-238 -> Th-233 + He-4"));
        const auto& messages = m_program->services.dialogs.messages;
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().text, QStringLiteral("The mass number is not conserved: 238 on the left, 237 on the right."));
        QCOMPARE(result(window), QStringLiteral("C-14 -> N-14 + e- (β− decay)")); // the last answer stays
    }

    // Neutrinos are shown as νe and ν̄e; a decay series is said to be no one step.
    void neutrinosAndSeries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("free neutron") << "n -> p + e- + ?" << "n -> p + e- + ν̄e (β− decay)" << "";
        QTest::newRow("electron capture") << "Be-7 + e- -> Li-7 + ?" << "Be-7 + e- -> Li-7 + νe (electron capture)" << "";
        QTest::newRow("neutrino typed as v") << "Be-7 + e- -> Li-7 + v" << "Be-7 + e- -> Li-7 + v (electron capture)" << "";
        QTest::newRow("German names") << "Kohlenstoff-14 -> Stickstoff-14 + ?" << "Kohlenstoff-14 -> Stickstoff-14 + e⁻ (β− decay)" << "";
        QTest::newRow("decay series") << "U-238 -> Pb-206 + ?" << ""
                                      << "U-238 does not become Pb-206 in one step: its decay series leads there by 8 α and 6 β− decays.";
    }
    void neutrinosAndSeries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QWidget* window = m_program->forms.show(QStringLiteral("balance"));
        type(window, typed);
        const auto& messages = m_program->services.dialogs.messages;
        QCOMPARE(result(window), shown);
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().text, message);
        }
    }
};

VORELLE_TEST_CLASS(TestNuclearBalancer)
#include "tst_nuclearbalancer.moc"
