/*
 * Drives the formula part of the molar-mass page with simulated typing and clicks. It then checks
 * the mass box, the composition table, the formula box and the recorded message boxes. FormulaPart
 * finds those widgets by object name under a frame on every call, so it never holds a pointer the
 * page has replaced. TestFormulaMassSection builds a fresh page over a temporary folder of fixture
 * masses before each test, so every test starts with empty boxes and no recorded messages.
 * TestFormulaMassInMainWindow reaches the same part through the program's main window over the
 * shipped masses.
 */
#include "app/chemistrymain.h"
#include "core/fixturedb.h"
#include "core/formula/formulamasstexts.h"
#include "core/text/language.h"
#include "lookup/molarmasspage.h"
#include "shippedfiles.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The title every refusal's message box must carry; it is the same text as the group box title
// that open gives the frame.
const QString kTitle = QStringLiteral("Molar Mass Calculator");

// What the user reads on the formula part of the page.
struct FormulaPart {
    // Not owned: the frame belongs to the test class or to the main window that created it.
    QWidget* frame;

    // Each accessor searches the frame's descendants by name on every call rather than caching, so
    // it stays current after open rebuilds the page.
    QLineEdit* formula() const { return frame->findChild<QLineEdit*>(QStringLiteral("txtFormula")); }
    QLineEdit* mass() const { return frame->findChild<QLineEdit*>(QStringLiteral("txtFormulaMass")); }
    QPushButton* button() const { return frame->findChild<QPushButton*>(QStringLiteral("cmdFormulaMass")); }
    QTableWidget* table() const { return frame->findChild<QTableWidget*>(QStringLiteral("grdComposition")); }

    // Clears first so the typed text replaces what a previous calculation left, then types
    // character by character and clicks, so the page's own key and click handling is exercised.
    void calculate(const QString& text) const
    {
        formula()->clear();
        QTest::keyClicks(formula(), text);
        QTest::mouseClick(button(), Qt::LeftButton);
    }
    // One "C | 10 | 120.110 | 65.19 %" per row of the composition table.
    QStringList rows() const
    {
        // Rows come in the order the table shows them, so each expected list fixes that order too,
        // e.g. Cu, H, N, O, S for [Cu(NH3)4]SO4.
        QStringList shown;
        for (int row = 0; row < table()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table()->columnCount(); ++column)
                cells << table()->item(row, column)->text();
            shown << cells.join(QStringLiteral(" | "));
        }
        return shown;
    }
};

} // namespace

// The formula part of the calculator page over fixture masses.
class TestFormulaMassSection : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Page, frame and recorder are replaced together in open; the page is built over the frame and
    // the recorder, so it must not outlive either.
    std::unique_ptr<QGroupBox> m_frame;
    std::unique_ptr<testsupport::RecordingDialogs> m_dialogs;
    std::unique_ptr<lookup::MolarMassPage> m_page;

    // A new FormulaPart over the current frame on each call, so it never keeps a frame that open
    // has destroyed.
    FormulaPart part() const { return {m_frame.get()}; }

    void open(const QString& folder)
    {
        // The page goes first because it was built over the old frame and recorder, which the next
        // two lines destroy.
        m_page.reset();
        m_frame = std::make_unique<QGroupBox>(QStringLiteral("Molar Mass Calculator"));
        m_frame->resize(601, 489);
        // A new recorder per page, so messages from an earlier test never count in the next.
        m_dialogs = std::make_unique<testsupport::RecordingDialogs>();
        m_page = std::make_unique<lookup::MolarMassPage>(m_frame.get(), *m_dialogs, folder);
        m_frame->show();
    }

private slots:
    void initTestCase()
    {
        // With the C locale as default, any formatting through a default QLocale gives a point and
        // no group separators, as the expected texts are written, whatever the machine's locale.
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
        // Usable masses for H, C, N, O, S, Ca and Cu, plus odd entries for the refusal rows: Fe
        // with a null mass, Co with text for a mass, Ts with 1e300, and no Og at all. An empty
        // return means the file was built.
        QCOMPARE(fixtures::makeElements(m_dir.path(), {{"H", 1.008}, {"C", 12.011}, {"N", 14.007}, {"O", 15.999},
                                                       {"S", 32.06}, {"Ca", 40.078}, {"Cu", 63.546}, {"Fe", QVariant()},
                                                       {"Co", "heavy"}, {"Ts", 1e300}}),
                 QString());
    }
    // Every test starts from a fresh page over the same fixture folder.
    void init() { open(m_dir.path()); }
    void cleanup()
    {
        // Same order as in open: the page before the frame it was built over.
        m_page.reset();
        m_frame.reset();
    }

    void calculates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QStringList>("rows");
        // Each row gives the typed text, the expected mass box and the table rows. For C10H16O3: C
        // 10 × 12.011 = 120.110, H 16 × 1.008 = 16.128, O 3 × 15.999 = 47.997, sum 184.235, and
        // C's share 120.110 / 184.235 = 65.19 %.
        QTest::newRow("worked example") << "C10H16O3" << "184.235 g/mol"
                                        << QStringList{"C | 10 | 120.110 | 65.19 %", "H | 16 | 16.128 | 8.75 %",
                                                       "O | 3 | 47.997 | 26.05 %"};
        QTest::newRow("water") << "H2O" << "18.015 g/mol" << QStringList{"H | 2 | 2.016 | 11.19 %", "O | 1 | 15.999 | 88.81 %"};
        // Parentheses multiply their contents: 40.078 + 2 × (15.999 + 1.008) = 74.092, with H and
        // O each counted twice.
        QTest::newRow("group") << "Ca(OH)2" << "74.092 g/mol"
                               << QStringList{"Ca | 1 | 40.078 | 54.09 %", "H | 2 | 2.016 | 2.72 %", "O | 2 | 31.998 | 43.19 %"};
        // Brackets around a group with parentheses inside: (NH3)4 gives N 4 and H 12, and SO4 adds
        // S 1 and O 4, for 227.726 in all.
        QTest::newRow("complex salt") << "[Cu(NH3)4]SO4" << "227.726 g/mol"
                                      << QStringList{"Cu | 1 | 63.546 | 27.90 %", "H | 12 | 12.096 | 5.31 %",
                                                     "N | 4 | 56.028 | 24.60 %", "O | 4 | 63.996 | 28.10 %",
                                                     "S | 1 | 32.060 | 14.08 %"};
        // Every hydrate spelling must give these rows: CuSO4 is 159.602, plus 5 × 18.015 for the
        // water, 249.677, with O counted 4 + 5 = 9.
        const QStringList vitriol{"Cu | 1 | 63.546 | 25.45 %", "H | 10 | 10.080 | 4.04 %", "O | 9 | 143.991 | 57.67 %",
                                  "S | 1 | 32.060 | 12.84 %"};
        QTest::newRow("hydrate, middle dot typed") << QString::fromUtf8("CuSO4\u00B75H2O") << "249.677 g/mol" << vitriol;
        QTest::newRow("hydrate, full stop") << "CuSO4.5H2O" << "249.677 g/mol" << vitriol;
        QTest::newRow("hydrate, asterisk") << "CuSO4*5H2O" << "249.677 g/mol" << vitriol;
        QTest::newRow("hydrate, blanks around the dot") << QString::fromUtf8("CuSO4 \u00B7 5H2O") << "249.677 g/mol" << vitriol;
        QTest::newRow("hydrate, blank after the multiplier") << "CuSO4 . 5 H2O" << "249.677 g/mol" << vitriol;
        // Blanks around the whole formula are accepted, unlike a blank inside it, which the
        // refusal rows reject.
        QTest::newRow("blanks around a pasted formula") << " H2O  " << "18.015 g/mol"
                                                        << QStringList{"H | 2 | 2.016 | 11.19 %", "O | 1 | 15.999 | 88.81 %"};
        // A leading number multiplies the whole formula: counts and masses double to 36.030, while
        // the shares stay those of water.
        QTest::newRow("leading multiplier") << "2H2O" << "36.030 g/mol"
                                            << QStringList{"H | 4 | 4.032 | 11.19 %", "O | 2 | 31.998 | 88.81 %"};
    }
    void calculates()
    {
        QFETCH(QString, text);
        QFETCH(QString, mass);
        QFETCH(QStringList, rows);
        part().calculate(text);
        QCOMPARE(part().mass()->text(), mass);
        QCOMPARE(part().rows(), rows);
        QCOMPARE(part().formula()->text(), text); // the formula stays as typed
        // A successful calculation shows no message box at all.
        QCOMPARE(m_dialogs->messages.size(), 0);
        // The designed part of the page is untouched.
        QCOMPARE(m_frame->findChild<QLineEdit*>(QStringLiteral("TextResult"))->text(), QString());
    }

    void returnKeyCalculatesToo()
    {
        // Return in the formula box starts the calculation without the button.
        QTest::keyClicks(part().formula(), QStringLiteral("H2O"));
        QTest::keyClick(part().formula(), Qt::Key_Return);
        QCOMPARE(part().mass()->text(), QStringLiteral("18.015 g/mol"));
    }

    void aNewFormulaReplacesTheTable()
    {
        // Five rows first, then two: none of the old five may remain below the new ones.
        part().calculate(QStringLiteral("[Cu(NH3)4]SO4"));
        QCOMPARE(part().table()->rowCount(), 5);
        part().calculate(QStringLiteral("H2O"));
        QCOMPARE(part().rows(), (QStringList{"H | 2 | 2.016 | 11.19 %", "O | 1 | 15.999 | 88.81 %"}));
    }

    void refusalsNameThePlaceAndClearTheResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Messages name the full path of the elements file, built here from the fixture folder as
        // the page is expected to build it.
        const QString elements = QDir(m_dir.path()).filePath(QStringLiteral("Elements.mdb"));
        // Positions count from 1: the stray ")" in H2O) is its fourth character.
        QTest::newRow("closing parenthesis too many")
            << "H2O)" << "The formula cannot be read.\r\nCharacter 4 of \"H2O)\": \")\" closes no parenthesis or bracket.";
        QTest::newRow("unknown symbol")
            << "Xx2"
            << "The formula cannot be read.\r\nCharacter 1 of \"Xx2\": \"Xx\" is not an element symbol (a symbol is a capital "
               "letter, maybe followed by small letters).";
        QTest::newRow("empty") << "" << "The formula cannot be read.\r\nNo formula was entered.";
        // A blank inside the formula is refused, while blanks around it or around a hydrate dot
        // are accepted in calculates.
        QTest::newRow("blank") << "Ca (OH)2" << "The formula cannot be read.\r\nCharacter 3 of \"Ca (OH)2\": a blank cannot stand in a formula.";
        // Og is absent from the fixture file, which gives a message of its own rather than a read
        // failure.
        QTest::newRow("element without a mass in the file")
            << "H2Og"
            << QStringLiteral("The element \"Og\" has no atomic mass in %1, so the mass of \"H2Og\" cannot be calculated.").arg(elements);
        QTest::newRow("empty mass in the file")
            << "Fe2O3"
            << QStringLiteral("The atomic mass of \"Fe\" could not be read from %1.\r\nDescription: The atomic mass stored for "
                              "\"Fe\" is empty\r\nNumber: -2")
                   .arg(elements);
        // The count 2147483647 times Ts's fixture mass of 1e300 is about 2.1e309; the page must
        // refuse with this message instead of showing a result.
        QTest::newRow("mass too large to calculate")
            << "HTs2147483647"
            << QStringLiteral("The mass of \"HTs2147483647\" is too large to calculate: the atomic mass of \"Ts\" in %1, times its "
                              "count, goes beyond the largest number the calculator holds.")
                   .arg(elements);
        // Of the 102 characters typed, the message quotes the first 40 (Xx and 38 H) followed by
        // an ellipsis character.
        QTest::newRow("long formula quoted as an excerpt")
            << QStringLiteral("Xx") + QString(100, QLatin1Char('H'))
            << QStringLiteral("The formula cannot be read.\r\nCharacter 1 of \"Xx") + QString(38, QLatin1Char('H')) + QChar(0x2026)
                   + QStringLiteral("\": \"Xx\" is not an element symbol (a symbol is a capital letter, maybe followed by small letters).");
        QTest::newRow("text mass in the file")
            << "CoO"
            << QStringLiteral("The atomic mass of \"Co\" could not be read from %1.\r\nDescription: The atomic mass stored for "
                              "\"Co\" is not a number: \"heavy\"\r\nNumber: -3")
                   .arg(elements);
    }
    // The previous formula's mass and table go: left standing beside the new
    // text they would read as its answer.
    void refusalsNameThePlaceAndClearTheResult()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // A good result first, so the test can see the refusal take it away.
        part().calculate(QStringLiteral("H2O"));
        QCOMPARE(part().table()->rowCount(), 2);
        part().calculate(text);
        // Exactly one message box per refusal, with the page's title.
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].title, kTitle);
        QCOMPARE(m_dialogs->messages[0].text, message);
        QCOMPARE(part().mass()->text(), QString());
        QCOMPARE(part().table()->rowCount(), 0);
        // The refused text stays in the box for the user to correct.
        QCOMPARE(part().formula()->text(), text);
    }

    void missingElementsFileIsReported()
    {
        QTemporaryDir empty;
        // Replaces the page from init with one over an empty folder with no Elements.mdb at all.
        open(empty.path());
        part().calculate(QStringLiteral("H2O"));
        QCOMPARE(m_dialogs->messages.size(), 1);
        const QString text = m_dialogs->messages[0].text;
        // Only the start and the end of the message are fixed; the text between them is left open.
        QVERIFY2(text.startsWith(QStringLiteral("The atomic mass of \"H\" could not be read from ") +
                                 QDir(empty.path()).filePath(QStringLiteral("Elements.mdb")))
                     && text.endsWith(QStringLiteral("\r\nNumber: 14")),
                 qPrintable(text));
        QCOMPARE(part().mass()->text(), QString());
        QCOMPARE(part().table()->rowCount(), 0);
        // A failed read must not create the file it could not find.
        QVERIFY(!QFile::exists(QDir(empty.path()).filePath(QStringLiteral("Elements.mdb"))));
    }

    // The new controls sit in the free area below Frame3 and over Image2,
    // clear of every designed control, and come after them in the tab order.
    void sitsInTheFreeAreaAfterTheDesignedControls()
    {
        // Frame3's geometry is the line the added controls must sit below; Image2's is the
        // rectangle they must fall inside.
        const QRect rule = m_frame->findChild<QWidget*>(QStringLiteral("Frame3"))->geometry();
        const QRect picture = m_frame->findChild<QWidget*>(QStringLiteral("Image2"))->geometry();
        const QStringList added{"lblFormula", "txtFormula", "lblFormulaExample", "cmdFormulaMass", "lblFormulaMass",
                                "txtFormulaMass", "grdComposition"};
        // Only the frame's direct children named in added are checked; the designed ones are
        // skipped.
        for (QWidget* child : m_frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!added.contains(child->objectName()))
                continue;
            const QRect place = child->geometry();
            QVERIFY2(place.top() > rule.bottom() && picture.contains(place), qPrintable(child->objectName()));
        }
        // 15 designed direct children plus the 7 added ones: the page adds no other direct child.
        QCOMPARE(m_frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 15 + added.size());

        QStringList order;
        // Walks the whole focus chain from txtSymbol until it comes back round, keeping only the
        // frame's own children that take Tab focus, which gives the order Tab moves through.
        QWidget* start = m_frame->findChild<QWidget*>(QStringLiteral("txtSymbol"));
        QWidget* w = start;
        do {
            if (w->parentWidget() == m_frame.get() && (w->focusPolicy() & Qt::TabFocus))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start);
        // The five designed controls come first, then the added ones; labels take no Tab focus and
        // so are absent.
        QCOMPARE(order, (QStringList{"txtSymbol", "txtMultiplyer", "TextResult", "cmdCalculate", "Command1", "txtFormula",
                                     "cmdFormulaMass", "txtFormulaMass", "grdComposition"}));
    }

    void namedAndReadableOnTheDarkPage()
    {
        QCOMPARE(part().formula()->accessibleName(), QStringLiteral("Enter a Formula"));
        QCOMPARE(part().button()->accessibleName(), QStringLiteral("Calculate Formula Mass"));
        QCOMPARE(part().button()->text(), QStringLiteral("Calculate Formula Mass"));
        QCOMPARE(part().mass()->accessibleName(), QStringLiteral("Formula Mass in g/mol"));
        QCOMPARE(part().table()->accessibleName(), QStringLiteral("Composition by mass"));
        QVERIFY(part().mass()->isReadOnly());
        // Both added labels draw their text in pure green.
        for (const char* name : {"lblFormula", "lblFormulaMass"})
            QCOMPARE(m_frame->findChild<QLabel*>(QString::fromLatin1(name))->palette().color(QPalette::WindowText), QColor(0x00FF00));
        const QPalette table = part().table()->palette();
        QCOMPARE(table.color(QPalette::Text), QColor(0x00FF00));
        // QColor lightness runs from 0 to 255; under 60 keeps the table's base dark behind the
        // green text.
        QVERIFY(table.color(QPalette::Base).lightness() < 60); // green on dark blue
    }

    // The composition table's name and headings follow a change of language;
    // its rows are symbols and numbers and stay.
    void compositionFollowsTheLanguage()
    {
        // CuSO4 gives three rows, kept to show that a change of language alters only the headings.
        part().calculate(QStringLiteral("CuSO4"));
        const QStringList rows = part().rows();
        QCOMPARE(rows.size(), 3);
        // Reads the horizontal header texts afresh on each call, so it sees the table after each
        // retranslation.
        const auto headings = [this] {
            QStringList texts;
            for (int column = 0; column < part().table()->columnCount(); ++column)
                texts << part().table()->horizontalHeaderItem(column)->text();
            return texts;
        };
        const QStringList english{"Element", "Count", "Mass (g/mol)", "% by Mass"};
        QCOMPARE(headings(), english);

        // apply returns the language it switched to; "de" means German was loaded.
        QCOMPARE(language::apply(QStringLiteral("de")), QStringLiteral("de"));
        // Delivers the queued LanguageChange events now, so the page retranslates before the
        // headings are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QStringList german;
        // The expected German headings come from the same source titles through the FormulaMass
        // context. The inequality below makes sure a translation was found, else the comparison
        // would pass with English.
        for (const char* column : formulamass::kColumnTitles)
            german << QCoreApplication::translate("FormulaMass", column);
        QVERIFY(german != english);
        QCOMPARE(headings(), german);
        QCOMPARE(part().table()->accessibleName(), QCoreApplication::translate("FormulaMassSection", "Composition by mass"));
        QVERIFY(part().table()->accessibleName() != QLatin1String("Composition by mass"));
        // Symbols and numbers in the rows are the same in both languages.
        QCOMPARE(part().rows(), rows);

        // Back to English, so the tests that follow read English texts.
        QCOMPARE(language::apply(QStringLiteral("en")), QStringLiteral("en"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(headings(), english);
        QCOMPARE(part().table()->accessibleName(), QStringLiteral("Composition by mass"));
        QCOMPARE(part().rows(), rows);
    }
};

// The formula part inside the real main window, over the shipped Elements.mdb.
class TestFormulaMassInMainWindow : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;
    // Rebuilt for each test, so every test starts a new program with its own recorded dialogs.
    std::unique_ptr<testsupport::ProgramWindows> m_program;

    FormulaPart part() const
    {
        // Shows the main window through the program's forms and takes its MolarMass page as the
        // frame of the formula part.
        auto* main = qobject_cast<app::ChemistryMain*>(m_program->forms.show(QStringLiteral("ChemistryMain")));
        return {main->page(QStringLiteral("MolarMass"))};
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // record here and verify in cleanupTestCase bracket every test of the class.
        m_guard.record();
    }
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup()
    {
        // The main window is unloaded before the program object that holds its forms is destroyed.
        m_program->forms.unloadAll(QStringLiteral("ChemistryMain"));
        m_program.reset();
    }
    void cleanupTestCase() { m_guard.verify(); }

    void calculatesWithTheShippedMasses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QStringList>("percentages");
        // Only percentages are compared, in table order, from the fourth column of each row. The
        // expected masses are the same strings as in the fixture test.
        QTest::newRow("worked example") << "C10H16O3" << "184.235 g/mol" << QStringList{"65.19 %", "8.75 %", "26.05 %"};
        QTest::newRow("water") << "H2O" << "18.015 g/mol" << QStringList{"11.19 %", "88.81 %"};
        QTest::newRow("blue vitriol") << QString::fromUtf8("CuSO4\u00B75H2O") << "249.677 g/mol"
                                      << QStringList{"25.45 %", "4.04 %", "57.67 %", "12.84 %"};
        QTest::newRow("complex salt") << "[Cu(NH3)4]SO4" << "227.726 g/mol"
                                      << QStringList{"27.90 %", "5.31 %", "24.60 %", "28.10 %", "14.08 %"};
        // Na, K, Mg, Ca, Al, Si, O, P, N and Cl: ten distinct elements, so ten rows and ten
        // percentages.
        QTest::newRow("ten elements") << "NaKMgCaAl(SiO4)(PO4)(NO3)Cl" << "437.957 g/mol"
                                      << QStringList{"6.16 %", "9.15 %", "8.09 %", "8.93 %", "5.55 %", "3.20 %", "5.25 %",
                                                     "40.18 %", "7.07 %", "6.41 %"};
    }
    void calculatesWithTheShippedMasses()
    {
        QFETCH(QString, text);
        QFETCH(QString, mass);
        QFETCH(QStringList, percentages);
        // The part is fetched once and reused for the calculation and all checks.
        const FormulaPart page = part();
        page.calculate(text);
        QCOMPARE(page.mass()->text(), mass);
        QStringList shown;
        // Column 3 holds the percentage of each row.
        for (int row = 0; row < page.table()->rowCount(); ++row)
            shown << page.table()->item(row, 3)->text();
        QCOMPARE(shown, percentages);
        // Messages here are recorded by the program's own services, not by a test recorder.
        QCOMPARE(m_program->services.dialogs.messages.size(), 0);
    }

    void refusalClearsTheResult()
    {
        const FormulaPart page = part();
        // A good result first, then a refusal that must clear it.
        page.calculate(QStringLiteral("C10H16O3"));
        page.calculate(QStringLiteral("H2O)"));
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
        // Only the position part of the message is checked, not the whole text.
        QVERIFY(m_program->services.dialogs.messages[0].text.contains(QStringLiteral("Character 4 of \"H2O)\"")));
        QCOMPARE(page.mass()->text(), QString());
        QCOMPARE(page.table()->rowCount(), 0);
    }

    // "Clear all text box fields" empties the formula section's boxes too.
    void clearAllEmptiesTheFormulaSection()
    {
        const FormulaPart page = part();
        page.calculate(QStringLiteral("C10H16O3"));
        QCOMPARE(page.table()->rowCount(), 3);
        // Command1 is the page's designed clear button; the checks below confirm it also empties
        // the added boxes and table.
        auto* clearAll = page.frame->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(clearAll);
        QCOMPARE(clearAll->text(), QStringLiteral("Clear all text box fields"));
        QTest::mouseClick(clearAll, Qt::LeftButton);
        QCOMPARE(page.formula()->text(), QString());
        QCOMPARE(page.mass()->text(), QString());
        QCOMPARE(page.table()->rowCount(), 0);
    }

    // How long a click takes for a formula of ten elements: ten lookups, each
    // opening and closing Elements.mdb. Printed for the record; the bound only
    // catches a calculation gone badly wrong.
    void clickTimeForTenElements()
    {
        const FormulaPart page = part();
        // Typed once; every click below recalculates the same text.
        QTest::keyClicks(page.formula(), QStringLiteral("NaKMgCaAl(SiO4)(PO4)(NO3)Cl"));
        std::vector<qint64> times;
        QElapsedTimer timer;
        // 41 clicks, so after nth_element index 20 holds the middle value: the 20 values before it
        // are no larger and the 20 after it are no smaller.
        for (int i = 0; i < 41; ++i) {
            timer.start();
            QTest::mouseClick(page.button(), Qt::LeftButton);
            times.push_back(timer.nsecsElapsed());
        }
        std::nth_element(times.begin(), times.begin() + 20, times.end());
        // Nanoseconds to milliseconds.
        const double median = double(times[20]) / 1e6;
        qInfo("formula-mass click, ten elements: median %.2f ms over 41 clicks", median);
        // The last click still leaves ten rows, one per element.
        QCOMPARE(page.table()->rowCount(), 10);
        QVERIFY2(median < 500, qPrintable(QString::number(median)));
    }
};

VORELLE_TEST_CLASS(TestFormulaMassSection)
VORELLE_TEST_CLASS(TestFormulaMassInMainWindow)
#include "tst_formulamasssection.moc"
