#include "app/chemistrymain.h"
#include "app/forms.h"
#include "app/windowkinds.h"
#include "core/elements/elements.h"
#include "core/compounds/lookups.h"
#include "shippedfiles.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The number in a panel mass text, whatever surrounds it: "40.078(4) g/mol",
// "[97](0) g/mol", "(294) g/mol", "167.259 g·mol-1".
std::optional<double> panelFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral(R"(^Atomic Mass \(g/mol\):\s*[\[(]?(\d+(?:\.\d+)?))"));
    const QRegularExpressionMatch m = figure.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

} // namespace

// A student who clicks an element and then computes its molar mass sees one
// number: the panel's "Atomic Mass" and the calculator's lookup agree for every
// element, in the real main window over the files built beside the program.
class TestPanelAndCalculator : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        m_guard.record();
    }
    void cleanupTestCase() { m_guard.verify(); }

    void panelAndCalculatorAgreeForEveryElement()
    {
        testsupport::RecordingServices services;
        app::Forms forms;
        app::registerWindowKinds(forms, services.services());
        auto* main = qobject_cast<app::ChemistryMain*>(forms.show(QStringLiteral("ChemistryMain")));
        QVERIFY(main);
        QGroupBox* periodic = main->page(QStringLiteral("Period"));
        QGroupBox* calculator = main->page(QStringLiteral("MolarMass"));
        auto* symbolBox = calculator->findChild<QLineEdit*>(QStringLiteral("txtSymbol"));
        auto* quantityBox = calculator->findChild<QLineEdit*>(QStringLiteral("txtMultiplyer"));
        auto* result = calculator->findChild<QLineEdit*>(QStringLiteral("TextResult"));
        auto* calculate = calculator->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
        QVERIFY(symbolBox && quantityBox && result && calculate);

        int compared = 0;
        for (const elements::ElementRecord& record : elements::records()) {
            QAbstractButton* button = nullptr;
            for (auto* candidate : periodic->findChildren<QAbstractButton*>(q(record.button)))
                button = candidate->property("index").toInt() == 1 ? candidate : button;
            QVERIFY2(button, qPrintable(q(record.button)));
            QTest::mouseClick(button, Qt::LeftButton);
            // Standard placement shows the mass in the sixth row, by-name placement in the seventh.
            const char* row = record.placement == elements::Placement::Standard ? "AtomicNumberLabel" : "AtomicMassLabel";
            const QString shown = periodic->findChild<QLabel*>(QLatin1String(row))->text();
            const std::optional<double> panel = panelFigure(shown);
            QVERIFY2(panel, qPrintable(shown));

            // The lanthanides and actinides do not enter their symbol: type it.
            symbolBox->setText(q(record.symbol));
            quantityBox->setText(QStringLiteral("1"));
            QTest::mouseClick(calculate, Qt::LeftButton);
            QVERIFY2(result->text().endsWith(QLatin1String(" g/mol")), qPrintable(result->text()));
            const double computed = result->text().chopped(6).toDouble();
            QVERIFY2(computed == *panel, qPrintable(q(record.symbol) + ": panel " + shown + ", calculator " + result->text()));
            ++compared;
        }
        QCOMPARE(compared, 118);
        QCOMPARE(services.dialogs.messages.size(), 0);
        forms.unloadAll(QStringLiteral("ChemistryMain"));
    }

    void shippedFileHoldsTheCompiledTable()
    {
        // Elements.mdb (what the calculator reads) and the table compiled into
        // the program (what the panel shows) are written from one file; every
        // symbol, the placeholders included, weighs the same in both.
        const refdb::ReferenceDb db(shipped::folder());
        for (const elements::AtomicMass& mass : elements::atomicMasses()) {
            const lookups::MassAnswer answer = lookups::atomicMass(db, q(mass.symbol));
            QVERIFY2(std::holds_alternative<double>(answer), mass.symbol.data());
            QCOMPARE(std::get<double>(answer), q(mass.figure).toDouble());
        }
    }
};

VORELLE_TEST_CLASS(TestPanelAndCalculator)
#include "tst_panelandcalculator.moc"
