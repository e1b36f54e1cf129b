/*
 * Drives the molar mass calculator with simulated typing and clicks, then checks the result box
 * and the recorded message boxes. The first test class builds the page on its own over a temporary
 * directory of fixture element masses. It recreates the page, its frame and the dialog recorder
 * for each test, so no typed text or message carries over between tests. The second class opens
 * the full main window through the registered window kinds and uses the shipped masses. Both
 * classes record a guard before their first test and verify it after their last, and results are
 * compared as text in the C locale.
 */
#include "app/chemistrymain.h"
#include "app/forms.h"
#include "app/windowkinds.h"
#include "core/fixturedb.h"
#include "lookup/molarmasspage.h"
#include "shippedfiles.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Title of the message box raised when a mass lookup fails; the stored-mass failures and the
// missing element file both expect it.
const QString kErrorTitle = QStringLiteral("Error - Called from ChemistryMain Function - Extract_Mass");
// Title of the message box that refuses a quantity; the same text also titles the page's frame in
// init.
const QString kQuantityTitle = QStringLiteral("Molar Mass Calculator");
} // namespace

// The calculator page on its own, over fixture files, driven as a user would.
class TestMolarMassPage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Recorded in initTestCase and verified in cleanupTestCase, so the check spans every test of
    // the class.
    shipped::Guard m_guard;
    std::unique_ptr<QGroupBox> m_frame;
    std::unique_ptr<testsupport::RecordingDialogs> m_dialogs;
    // Built over m_frame and reset before it in cleanup, so the page is destroyed while the frame
    // it was given still exists.
    std::unique_ptr<lookup::MolarMassPage> m_page;

    // Finds controls by object name anywhere beneath the frame, so the tests reach them by the
    // names the page gives them.
    QLineEdit* box(const char* name) const { return m_frame->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const { return m_frame->findChild<QPushButton*>(QString::fromLatin1(name)); }

    void type(const char* name, const QString& text)
    {
        // Clearing first makes the typed text replace, rather than extend, what an earlier
        // calculate left in the box.
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    // Fills both boxes before clicking Calculate; typing alone computes nothing, so the result is
    // only meaningful after the click.
    void calculate(const QString& symbol, const QString& quantity)
    {
        type("txtSymbol", symbol);
        type("txtMultiplyer", quantity);
        QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    }
    QString result() const { return box("TextResult")->text(); }

private slots:
    void initTestCase()
    {
        // The C locale makes the page print and read numbers with a decimal point, which every
        // expected result assumes.
        QLocale::setDefault(QLocale::c());
        m_guard.record();
        QVERIFY(m_dir.isValid());
        // Two elements have real masses, Nu has a NULL mass and Tx has text stored as its mass; an
        // empty returned string means the fixture was written.
        QCOMPARE(fixtures::makeElements(m_dir.path(), {{"He", 4.002602}, {"Ca", 40.078}, {"Nu", QVariant()}, {"Tx", "heavy"}}),
                 QString());
    }
    void init()
    {
        m_frame = std::make_unique<QGroupBox>(QStringLiteral("Molar Mass Calculator"));
        m_frame->resize(601, 489);
        // A fresh recorder for each test, so every message count starts at zero.
        m_dialogs = std::make_unique<testsupport::RecordingDialogs>();
        m_page = std::make_unique<lookup::MolarMassPage>(m_frame.get(), *m_dialogs, m_dir.path());
        m_frame->show();
    }
    void cleanup()
    {
        m_page.reset();
        m_frame.reset();
    }
    void cleanupTestCase() { m_guard.verify(); }

    void calculates_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shown");
        // 3 × 40.078 = 120.234.
        QTest::newRow("three calcium") << "Ca" << "3" << "120.234 g/mol";
        // Quantities are rounded half to even: 2.5 becomes 2, giving 80.156, while 3.5 becomes 4,
        // giving 160.312.
        QTest::newRow("2.5 counts as 2") << "Ca" << "2.5" << "80.156 g/mol";
        QTest::newRow("3.5 counts as 4") << "Ca" << "3.5" << "160.312 g/mol";
        // 32767 is the top of the allowed range: 32767 × 40.078 = 1313235.826.
        QTest::newRow("largest quantity") << "Ca" << "32767" << "1313235.826 g/mol";
        QTest::newRow("zero") << "Ca" << "0" << "0 g/mol";
        QTest::newRow("negative") << "Ca" << "-2" << "-80.156 g/mol";
        // Symbols match regardless of letter case: 2 × 4.002602 = 8.005204.
        QTest::newRow("letter case aside") << "he" << "2" << "8.005204 g/mol";
        // A symbol that matches nothing gives a mass of 0 and raises no message, unlike a stored
        // mass that cannot be read.
        QTest::newRow("empty symbol") << "" << "5" << "0 g/mol";
        QTest::newRow("unmatched symbol") << "Zz" << "5" << "0 g/mol";
        // The leading blank is not trimmed, so the symbol matches nothing.
        QTest::newRow("blank kept: no match") << " He" << "1" << "0 g/mol";
        // The apostrophe reaches the lookup without raising an error message.
        QTest::newRow("apostrophe: no match, no engine error") << "O'" << "2" << "0 g/mol";
    }
    void calculates()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        calculate(symbol, quantity);
        QCOMPARE(result(), shown);
        // None of these rows raises a message box.
        QCOMPARE(m_dialogs->messages.size(), 0);
        QCOMPARE(box("txtSymbol")->text(), symbol); // the typed texts stay as typed
        QCOMPARE(box("txtMultiplyer")->text(), quantity);
    }

    void lookupFailuresShowTheMessageAndGiveZero_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        // Each text ends with the error's number after a CRLF; the quantity 3 then multiplies a
        // mass of 0.
        QTest::newRow("NULL mass") << "Nu" << "Description: The atomic mass stored for \"Nu\" is empty\r\nNumber: -2";
        QTest::newRow("text mass") << "Tx" << "Description: The atomic mass stored for \"Tx\" is not a number: \"heavy\"\r\nNumber: -3";
    }
    void lookupFailuresShowTheMessageAndGiveZero()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        calculate(symbol, QStringLiteral("3"));
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].title, kErrorTitle);
        QCOMPARE(m_dialogs->messages[0].text, text);
        QCOMPARE(result(), QStringLiteral("0 g/mol"));
    }

    void missingElementsFileShowsTheEnginesError()
    {
        QTemporaryDir empty;
        // A second page over the same frame, pointed at an empty directory that holds no element
        // file.
        lookup::MolarMassPage page(m_frame.get(), *m_dialogs, empty.path());
        page.symbolBox()->setText(QStringLiteral("Ca"));
        // extractMass is called directly, without any clicks; with no file to read, the mass comes
        // back as 0.
        QCOMPARE(page.extractMass(), 0.0);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].title, kErrorTitle);
        const QString text = m_dialogs->messages[0].text;
        // Only the prefix and the number 14 are fixed; the next check only requires the
        // description between them to be non-empty.
        QVERIFY2(text.startsWith(QStringLiteral("Description: ")) && text.endsWith(QStringLiteral("\r\nNumber: 14")),
                 qPrintable(text));
        QVERIFY(text.size() > QStringLiteral("Description: \r\nNumber: 14").size());
        // The failed lookup does not create the element file it looked for.
        QVERIFY(!QFile::exists(QDir(empty.path()).filePath(QStringLiteral("Elements.mdb"))));
    }

    void refusedQuantityKeepsTheResult_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("titles"); // the message boxes, in order
        const QStringList quantityOnly{kQuantityTitle};
        // Refused quantities are empty text, non-numeric text, and numbers outside -32768..32767
        // after rounding; 32767.5 rounds to the even 32768, one past the top.
        QTest::newRow("empty") << "Ca" << "" << quantityOnly;
        QTest::newRow("word") << "Ca" << "three" << quantityOnly;
        QTest::newRow("too large") << "Ca" << "32768" << quantityOnly;
        QTest::newRow("too small") << "Ca" << "-32769" << quantityOnly;
        QTest::newRow("rounds beyond") << "Ca" << "32767.5" << quantityOnly;
        QTest::newRow("unmatched symbol too") << "Zz" << "x" << quantityOnly;
        // The Nu mass error is shown before the quantity message, so the symbol is looked up
        // before the quantity is checked.
        QTest::newRow("lookup message first") << "Nu" << "" << QStringList{kErrorTitle, kQuantityTitle};
    }
    void refusedQuantityKeepsTheResult()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, quantity);
        QFETCH(QStringList, titles);
        // A known result comes first, so the final check shows that a refusal leaves the result
        // unchanged rather than clearing it.
        calculate(QStringLiteral("Ca"), QStringLiteral("1"));
        QCOMPARE(result(), QStringLiteral("40.078 g/mol"));
        calculate(symbol, quantity);
        QStringList shown;
        for (const testsupport::RecordedMessage& m : m_dialogs->messages)
            shown << m.title;
        QCOMPARE(shown, titles);
        // The refusal's text names the allowed range.
        QVERIFY(m_dialogs->messages.last().text.contains(QStringLiteral("-32768 to 32767")));
        QCOMPARE(result(), QStringLiteral("40.078 g/mol"));
    }

    void clearEmptiesTheThreeBoxes()
    {
        calculate(QStringLiteral("Ca"), QStringLiteral("3"));
        QCOMPARE(result(), QStringLiteral("120.234 g/mol"));
        // Clicking Command1 empties the symbol, quantity and result boxes without raising a
        // message.
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(box("txtSymbol")->text(), QString());
        QCOMPARE(box("txtMultiplyer")->text(), QString());
        QCOMPARE(result(), QString());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void typingComputesNothing()
    {
        type("txtSymbol", QStringLiteral("Ca"));
        type("txtMultiplyer", QStringLiteral("3"));
        QCOMPARE(result(), QString());
    }

    void pageShowsItsTextsInTheirColours()
    {
        const auto* label = m_frame->findChild<QLabel*>(QStringLiteral("Label8"));
        QCOMPARE(label->text(), QStringLiteral("Enter Element Symbol"));
        // Label8 is drawn in green and Label10 in blue, read from each label's palette.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00FF00));
        QCOMPARE(m_frame->findChild<QLabel*>(QStringLiteral("Label10"))->palette().color(QPalette::WindowText), QColor(0x0000FF));
        // Image2 lies behind every other control of the page and shows a picture.
        const auto* image = m_frame->findChild<QLabel*>(QStringLiteral("Image2"));
        QVERIFY(!image->pixmap().isNull());
        // Index 0 among the frame's children: the first-created sibling is stacked beneath the
        // later ones.
        QCOMPARE(m_frame->children().indexOf(const_cast<QLabel*>(image)), 0);
        const QImage picture = image->pixmap().toImage();
        // The pixels are checked against thresholds rather than exact colours: light near the top
        // edge, dark blue halfway down.
        QVERIFY(qBlue(picture.pixel(5, 1)) > 200 && qRed(picture.pixel(5, 1)) > 150);                            // light top band
        QVERIFY(qBlue(picture.pixel(5, picture.height() / 2)) < 0x80 && qRed(picture.pixel(5, picture.height() / 2)) < 0x20); // dark blue
        // The accessible names repeat the prompts shown beside the boxes.
        QCOMPARE(box("txtSymbol")->accessibleName(), QStringLiteral("Enter Element Symbol"));
        QCOMPARE(box("txtMultiplyer")->accessibleName(), QStringLiteral("Enter Element Quantity"));
        QCOMPARE(box("TextResult")->accessibleName(), QStringLiteral("Result in g/mol"));
    }
};

// The page inside the real main window, over the files built beside the program.
class TestMolarMassInMainWindow : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;

private slots:
    void initTestCase() { m_guard.record(); }
    void cleanupTestCase() { m_guard.verify(); }

    void calculatesWithTheShippedMasses_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three calcium") << "Ca" << "3" << "120.234 g/mol";
        QTest::newRow("lower case") << "ca" << "1" << "40.078 g/mol";
        // 2 × 1.008 = 2.016.
        QTest::newRow("water's hydrogen") << "H" << "2" << "2.016 g/mol";
        // Current and old symbols of the same element give the same mass: Og and Uuo give 294, Lv
        // and Uuh give 293.
        QTest::newRow("today's symbol") << "Og" << "1" << "294 g/mol";
        QTest::newRow("old symbol") << "Uuo" << "1" << "294 g/mol";
        QTest::newRow("Livermorium") << "Lv" << "1" << "293 g/mol";
        QTest::newRow("old symbol of Livermorium") << "Uuh" << "1" << "293 g/mol";
        QTest::newRow("no element") << "Xx" << "1" << "0 g/mol";
    }
    void calculatesWithTheShippedMasses()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        // Set for each row, since this class's initTestCase does not set the locale.
        QLocale::setDefault(QLocale::c());
        testsupport::RecordingServices services;
        app::Forms forms;
        // The window kinds are registered with the recording services, so message boxes are
        // recorded in services.dialogs.
        app::registerWindowKinds(forms, services.services());
        auto* main = qobject_cast<app::ChemistryMain*>(forms.show(QStringLiteral("ChemistryMain")));
        QVERIFY(main);
        QGroupBox* page = main->page(QStringLiteral("MolarMass"));
        auto* symbolBox = page->findChild<QLineEdit*>(QStringLiteral("txtSymbol"));
        symbolBox->setText(symbol); // as an element button writes it
        QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("txtMultiplyer")), quantity);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("TextResult"))->text(), shown);
        QCOMPARE(services.dialogs.messages.size(), 0);
        // The main window is unloaded at the end of each row, before the next row shows it again.
        forms.unloadAll(QStringLiteral("ChemistryMain"));
    }
};

VORELLE_TEST_CLASS(TestMolarMassPage)
VORELLE_TEST_CLASS(TestMolarMassInMainWindow)
#include "tst_molarmasspage.moc"
