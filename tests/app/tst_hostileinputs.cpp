#include "app/chemistrymain.h"
#include "common/boundedtextedit.h"
#include "core/text/numbers.h"
#include "solvers/solverdescriptions.h"
#include "support/hostiletexts.h"
#include "support/programwindows.h"
#include "support/shippedfiles.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <cmath>
#include <limits>

// Every hostile text through every box a user types into: the symbol and the
// quantity of the calculator page, both compound searches and every solver box,
// over the shipped reference files. Each gives its designed outcome or a clear
// message, no click takes long, and the files stay as they were.
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const QString kRefused = QStringLiteral("<quantity message>"); // the calculator refuses the quantity
const QString kNoMatch = QStringLiteral("Sorry, no matches found.");

constexpr qint64 kClickBudgetMs = 100;
constexpr qint64 kPasteBudgetMs = 500;     // a pasted megabyte and the keystroke after it
constexpr qint64 kMemoryBudgetKb = 20 * 1024;
constexpr qsizetype kLongestMessage = 400; // a message quotes excerpts, never a whole paste
#if defined(__SANITIZE_ADDRESS__)
// Instrumented code runs several times slower (the slowest click measured
// 139 ms there, 7 ms in the plain build); the budget grows with it.
constexpr qint64 kSlowBuildFactor = 5;
// Freed blocks wait in the sanitizer's quarantine (256 MB by default) before
// they are reused, so resident memory there also holds what was given back;
// a megabyte kept per paste (1.2 GB over the hostile list) still shows.
constexpr qint64 kAllocatorHoldsKb = 256 * 1024;
#else
constexpr qint64 kSlowBuildFactor = 1;
constexpr qint64 kAllocatorHoldsKb = 0;
#endif

// What each family of boxes makes of a text.
struct Expected {
    QString quantity;      // txtMultiplyer with "Ca" in txtSymbol: the result box, or kRefused
    double reads;          // a solver box: the number read from the text's start
    QString formulaSearch; // Compound's result box (formula -> name)
    QString nameSearch;    // Compound2's result box (name -> formula)
};

// The symbol box finds no element for any of these texts: "0 g/mol", no message.
const QHash<QString, Expected>& expectations()
{
    static const QHash<QString, Expected> table = {
        {"empty", {kRefused, 0, kNoMatch, kNoMatch}},
        {"blanks only", {kRefused, 0, kNoMatch, kNoMatch}},
        {"tab and line breaks", {kRefused, 0, kNoMatch, kNoMatch}},
        {"apostrophe", {kRefused, 0, kNoMatch, kNoMatch}},
        {"apostrophes only", {kRefused, 0, kNoMatch, kNoMatch}},
        {"double quotes", {kRefused, 0, kNoMatch, kNoMatch}},
        {"sql always true", {kRefused, 0, kNoMatch, kNoMatch}},
        {"sql drop table", {kRefused, 0, kNoMatch, kNoMatch}},
        {"sql delete", {kRefused, 0, kNoMatch, kNoMatch}},
        {"sql comment", {kRefused, 0, kNoMatch, kNoMatch}},
        {"bracketed column", {kRefused, 0, kNoMatch, kNoMatch}},
        {"percent", {kRefused, 0, kNoMatch, kNoMatch}},
        {"underscore", {kRefused, 0, kNoMatch, kNoMatch}},
        {"like pattern", {kRefused, 0, kNoMatch, kNoMatch}},
        {"like one letter", {kRefused, 0, kNoMatch, kNoMatch}},
        {"backslash", {kRefused, 0, kNoMatch, kNoMatch}},
        {"100000 letters", {kRefused, 0, kNoMatch, kNoMatch}},
        {"100000 digits", {kRefused, kInf, kNoMatch, kNoMatch}},
        {"a megabyte of letters", {kRefused, 0, kNoMatch, kNoMatch}},
        {"markup heading", {kRefused, 0, kNoMatch, kNoMatch}},
        {"isolate closer then override", {kRefused, 0, kNoMatch, kNoMatch}},
        {"NUL", {kRefused, 0, kNoMatch, kNoMatch}},
        {"symbol then NUL", {kRefused, 0, kNoMatch, kNoMatch}},
        {"control characters", {kRefused, 0, kNoMatch, kNoMatch}},
        {"lone high surrogate", {kRefused, 0, kNoMatch, kNoMatch}},
        {"lone low surrogate before symbol", {kRefused, 0, kNoMatch, kNoMatch}},
        {"arabic", {kRefused, 0, kNoMatch, kNoMatch}},
        {"right-to-left override", {kRefused, 0, kNoMatch, kNoMatch}},
        {"hebrew", {kRefused, 0, kNoMatch, kNoMatch}},
        {"emoji", {kRefused, 0, kNoMatch, kNoMatch}},
        {"combining accent", {kRefused, 0, kNoMatch, kNoMatch}},
        {"zero-width space", {kRefused, 0, kNoMatch, kNoMatch}},
        {"1E999", {kRefused, kInf, kNoMatch, kNoMatch}},
        {"-1E999", {kRefused, -kInf, kNoMatch, kNoMatch}},
        {"1E-999", {kRefused, 0, kNoMatch, kNoMatch}},
        {"NaN", {kRefused, 0, kNoMatch, kNoMatch}},
        {"Infinity", {kRefused, 0, kNoMatch, kNoMatch}},
        {"-Infinity", {kRefused, 0, kNoMatch, kNoMatch}},
        {"1D2", {kRefused, 100, kNoMatch, kNoMatch}},
        {"comma 5", {kRefused, 0, kNoMatch, kNoMatch}},
        {"full-width digits", {kRefused, 0, kNoMatch, kNoMatch}},
        {"arabic-indic digit", {kRefused, 0, kNoMatch, kNoMatch}},
        {"thousands comma", {kRefused, 1, kNoMatch, kNoMatch}},
        {"thousands stops", {kRefused, 1, kNoMatch, kNoMatch}},
        {"blank inside number", {kRefused, 12, kNoMatch, kNoMatch}},
        {"hexadecimal", {kRefused, 0, kNoMatch, kNoMatch}},
        {"plus sign", {"200.39 g/mol", 5, kNoMatch, kNoMatch}},
        {"trailing stop", {"200.39 g/mol", 5, kNoMatch, kNoMatch}},
        {"minus zero", {"0 g/mol", 0, kNoMatch, kNoMatch}},
        {"zero", {"0 g/mol", 0, kNoMatch, kNoMatch}},
        {"just beyond quantity", {kRefused, 32768, kNoMatch, kNoMatch}},
        {"count beyond any integer", {kRefused, 0, kNoMatch, kNoMatch}},
        {"open brackets", {kRefused, 0, kNoMatch, kNoMatch}},
        {"deep nesting", {kRefused, 0, kNoMatch, kNoMatch}},
    };
    return table;
}

// Resident memory of this process, from /proc.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

QString solverShows(solvers::Operation operation, double first, double second)
{
    const solvers::Outcome outcome = solvers::calculate(operation, first, second);
    return outcome.failure ? QStringLiteral("<") + solvers::failureMessage(*outcome.failure) + QStringLiteral(">")
                           : numbers::formatGeneral(outcome.value);
}

} // namespace

class TestHostileInputs : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;
    std::unique_ptr<testsupport::ProgramWindows> m_program;
    app::ChemistryMain* m_main = nullptr;
    qint64 m_slowest = 0;
    QString m_slowestClick;

    testsupport::RecordingDialogs& dialogs() { return m_program->services.dialogs; }

    // A click, timed: no input may make the program stall.
    void click(QWidget* button, const QString& what)
    {
        QVERIFY2(button, qPrintable(what));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const qint64 ms = clock.elapsed();
        if (ms > m_slowest) {
            m_slowest = ms;
            m_slowestClick = what;
        }
        QVERIFY2(ms <= kClickBudgetMs * kSlowBuildFactor, qPrintable(QStringLiteral("%1 took %2 ms").arg(what).arg(ms)));
    }

    // The text a box holds once the user has pasted the row's text into it.
    static QString held(const QLineEdit* box, const QString& text) { return text.left(box->maxLength()); }

    // What the user reads after a click: the result box, or the messages' texts.
    QString outcome(const QString& result)
    {
        if (dialogs().messages.isEmpty())
            return result;
        QStringList texts;
        for (const testsupport::RecordedMessage& message : dialogs().messages)
            texts << message.text;
        return QStringLiteral("<") + texts.join(u'|') + QStringLiteral(">");
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        m_guard.record();
        m_program = std::make_unique<testsupport::ProgramWindows>();
        m_main = qobject_cast<app::ChemistryMain*>(m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind)));
        QVERIFY(m_main);
    }
    void init() { dialogs().messages.clear(); }
    void cleanupTestCase()
    {
        qInfo("Slowest click over all hostile texts: %lld ms (%s)", m_slowest, qPrintable(m_slowestClick));
        m_program->forms.unloadAll(QString::fromLatin1(app::ChemistryMain::kKind));
        m_program.reset();
        m_guard.verify();
    }

    void everyHostileTextHasItsExpectation()
    {
        QSet<QString> names;
        for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
            QVERIFY2(!names.contains(QLatin1String(hostile.name)), hostile.name);
            names.insert(QLatin1String(hostile.name));
            QVERIFY2(expectations().contains(QLatin1String(hostile.name)), hostile.name);
        }
        QCOMPARE(names.size(), expectations().size());
        QVERIFY(names.size() >= 40);
    }

    // A megabyte pasted into every box a user can type into, then one more
    // key: control comes back quickly, the box holds at most its bound, and
    // the memory taken comes back.
    void megabytePasteIntoEveryBox()
    {
        const QString megabyte(1 << 20, QLatin1Char('C'));
        QList<QWidget*> hosts{m_main->page(QStringLiteral("MolarMass"))};
        QStringList kinds{QStringLiteral("Compound"), QStringLiteral("Compound2"), QStringLiteral("balance"), QStringLiteral("gaslaw"),
                          QStringLiteral("solutions")};
        for (const solvers::SolverDescription& description : solvers::solverDescriptions())
            kinds << QString::fromLatin1(description.kind);
        for (const QString& kind : kinds)
            hosts << m_program->forms.show(kind);
        const qint64 before = residentKb();
        int boxes = 0;
        for (QWidget* host : hosts) {
            for (QWidget* box : host->findChildren<QWidget*>()) {
                auto* line = qobject_cast<QLineEdit*>(box);
                auto* plain = qobject_cast<QPlainTextEdit*>(box);
                if ((!line && !plain) || (line && line->isReadOnly()) || (plain && plain->isReadOnly()))
                    continue;
                ++boxes;
                const QString what = host->windowTitle() + u' ' + box->objectName();
                QGuiApplication::clipboard()->setText(megabyte);
                box->activateWindow();
                box->setFocus();
                QElapsedTimer clock;
                clock.start();
                if (line) {
                    line->clear();
                    line->paste();
                } else {
                    plain->clear();
                    plain->paste();
                }
                QTest::keyClick(box, Qt::Key_A);
                QCoreApplication::processEvents();
                const qint64 ms = clock.elapsed();
                QVERIFY2(ms <= kPasteBudgetMs * kSlowBuildFactor, qPrintable(QStringLiteral("%1: %2 ms").arg(what).arg(ms)));
                const qsizetype held = line ? line->text().size() : plain->toPlainText().size();
                const qsizetype bound = line ? line->maxLength() : qobject_cast<controls::BoundedTextEdit*>(plain)->maxLength();
                QVERIFY2(held <= bound && held > 0, qPrintable(QStringLiteral("%1 holds %2").arg(what).arg(held)));
                line ? line->clear() : plain->clear();
            }
        }
        QGuiApplication::clipboard()->clear();
        QVERIFY(boxes >= 10);
        const qint64 grown = residentKb() - before;
        qInfo("%d boxes took a pasted megabyte; resident memory grew by %lld KB", boxes, grown);
        QVERIFY2(grown < kMemoryBudgetKb + kAllocatorHoldsKb, qPrintable(QStringLiteral("%1 KB").arg(grown)));
    }

    void hostileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("reads");
        QTest::addColumn<QString>("formulaSearch");
        QTest::addColumn<QString>("nameSearch");
        for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
            const Expected e = expectations().value(QLatin1String(hostile.name));
            QTest::newRow(hostile.name) << hostile.text << e.quantity << e.reads << e.formulaSearch << e.nameSearch;
        }
    }
    void hostileText()
    {
        QFETCH(QString, text);
        QFETCH(QString, quantity);
        QFETCH(double, reads);
        QFETCH(QString, formulaSearch);
        QFETCH(QString, nameSearch);
        app::Forms& forms = m_program->forms;

        // The calculator page: the text as the symbol, then as the quantity.
        QGroupBox* page = m_main->page(QStringLiteral("MolarMass"));
        auto* symbol = page->findChild<QLineEdit*>(QStringLiteral("txtSymbol"));
        auto* amount = page->findChild<QLineEdit*>(QStringLiteral("txtMultiplyer"));
        auto* result = page->findChild<QLineEdit*>(QStringLiteral("TextResult"));
        QWidget* calculate = page->findChild<QAbstractButton*>(QStringLiteral("cmdCalculate"));
        symbol->setText(text);
        amount->setText(QStringLiteral("1"));
        result->setText(QStringLiteral("before"));
        click(calculate, QStringLiteral("Calculate Molar Mass, symbol"));
        QCOMPARE(outcome(result->text()), QStringLiteral("0 g/mol"));
        QCOMPARE(symbol->text(), held(symbol, text)); // the typed text stays as it was

        dialogs().messages.clear();
        symbol->setText(QStringLiteral("Ca"));
        amount->setText(text);
        result->setText(QStringLiteral("before"));
        click(calculate, QStringLiteral("Calculate Molar Mass, quantity"));
        if (quantity == kRefused) {
            QCOMPARE(dialogs().messages.size(), 1);
            QCOMPARE(dialogs().messages[0].title, QStringLiteral("Molar Mass Calculator"));
            QVERIFY(dialogs().messages[0].text.contains(QStringLiteral("whole number from -32768 to 32767")));
            QCOMPARE(result->text(), QStringLiteral("before")); // the previous result stays
        } else {
            QCOMPARE(outcome(result->text()), quantity);
        }
        QCOMPARE(amount->text(), held(amount, text));

        // The formula mass: a result, or one short message quoting at most an
        // excerpt, with a direction override kept inside its isolate.
        dialogs().messages.clear();
        auto* formulaBox = page->findChild<QLineEdit*>(QStringLiteral("txtFormula"));
        formulaBox->setText(text);
        click(page->findChild<QAbstractButton*>(QStringLiteral("cmdFormulaMass")), QStringLiteral("Calculate Formula Mass"));
        QVERIFY(dialogs().messages.size() <= 1);
        for (const testsupport::RecordedMessage& message : dialogs().messages) {
            QVERIFY2(message.text.size() < kLongestMessage, qPrintable(QString::number(message.text.size())));
            const qsizetype override = message.text.indexOf(QChar(0x202E));
            if (override >= 0) {
                QVERIFY(message.text.lastIndexOf(QChar(0x2068), override) >= 0);
                QVERIFY(message.text.indexOf(QChar(0x2069), override) > override);
            }
        }
        QCOMPARE(formulaBox->text(), held(formulaBox, text));

        // Both searches.
        const struct {
            const char* kind;
            QString expected;
        } searches[] = {{"Compound", formulaSearch}, {"Compound2", nameSearch}};
        for (const auto& search : searches) {
            dialogs().messages.clear();
            QWidget* window = forms.show(QString::fromLatin1(search.kind));
            auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
            auto* answer = window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
            input->setText(text);
            answer->setPlainText(QStringLiteral("before"));
            click(window->findChild<QAbstractButton*>(QStringLiteral("Command1")), QString::fromLatin1(search.kind) + QStringLiteral(" search"));
            QCOMPARE(outcome(answer->toPlainText()), search.expected);
            QCOMPARE(input->text(), held(input, text));
        }

        // Every solver box, the other box holding 2.
        for (const solvers::SolverDescription& description : solvers::solverDescriptions()) {
            const QString kind = QString::fromLatin1(description.kind);
            QWidget* window = forms.show(kind);
            auto* first = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
            auto* second = window->findChild<QLineEdit*>(QStringLiteral("Text3"));
            auto* shown = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
            QWidget* calculateButton = window->findChild<QAbstractButton*>(QStringLiteral("Command2"));
            const bool two = solvers::takesTwoInputs(description.operation);
            for (int box = 0; box < (two ? 2 : 1); ++box) {
                dialogs().messages.clear();
                QLineEdit* typed = box == 0 ? first : second;
                typed->setText(text);
                if (two)
                    (box == 0 ? second : first)->setText(QStringLiteral("2"));
                shown->setText(QStringLiteral("before"));
                click(calculateButton, kind + QStringLiteral(" Calculate"));
                const QString expected = box == 0 ? solverShows(description.operation, reads, 2) : solverShows(description.operation, 2, reads);
                QCOMPARE(outcome(shown->text()), expected);
                if (expected.startsWith(u'<')) {
                    QCOMPARE(dialogs().messages[0].title, window->windowTitle());
                    QCOMPARE(shown->text(), QStringLiteral("before")); // a refused calculation keeps the old result
                }
                QCOMPARE(typed->text(), held(typed, text));
            }
        }
        QCOMPARE(m_main->isVisible(), true);
    }
};

VORELLE_TEST_CLASS(TestHostileInputs)
#include "tst_hostileinputs.moc"
