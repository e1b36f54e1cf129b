/*
 * Checks the name suggestions of the formula-from-name compound search. A fixture database is
 * built once in a temporary folder. It holds eight named rows plus twelve numbered acids. Each
 * test opens a fresh window over it, types into Text1 with simulated key presses and reads the
 * rows of the completer's model. The fixture pins single cases: letter case, % and _ taken as
 * plain characters, an apostrophe, and the cap of ten names. A second class runs the same checks
 * on the window the program opens by form name over the shipped file.
 */
#include "core/fixturedb.h"
#include "lookup/compoundsearch.h"
#include "shippedfiles.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Text1 is the box a name is typed into, and Text2 holds search results. findChild returns null
// when the window has no child of that name.
QLineEdit* input(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("Text1")); }
QPlainTextEdit* output(QWidget* w) { return w->findChild<QPlainTextEdit*>(QStringLiteral("Text2")); }

// What the completion list offers: the rows of the completer's model.
QStringList offered(QWidget* window)
{
    // Reads the completer's model, not its popup, so the answer does not depend on whether the
    // popup is showing. It assumes a completer exists, which the name-from-formula window does not
    // have.
    const QAbstractItemModel* model = input(window)->completer()->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

QStringList typeAndRead(QWidget* window, const QString& text)
{
    // Clearing first means the suggestions are for the given text alone and are not appended to an
    // earlier call's typing.
    input(window)->clear();
    // keyClicks sends one key event per character, so the window sees the text grow letter by
    // letter as a user types it.
    QTest::keyClicks(input(window), text);
    return offered(window);
}

} // namespace

// Name suggestions in the Compound Symbol Search window, over a fixture file.
class TestNameSuggestions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Collects the messages the window would show in dialogs. Tests count them to prove that
    // typing says nothing; init() empties the list before each test.
    testsupport::RecordingDialogs m_dialogs;

    // An empty folder means the fixture folder made in initTestCase. The unreadable-file test
    // passes its own folder instead.
    std::unique_ptr<QWidget> open(const QString& folder = {})
    {
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(lookup::CompoundSearchKind::FormulaFromName, m_dialogs,
                                                                     folder.isEmpty() ? m_dir.path() : folder));
        window->show();
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Each row is (formula, name, third column), and the X rows exist only for their names.
        // 'Sodium_under' sits beside 'Sodiumxunder' so that 'Sodium_' finding only the first
        // proves _ is matched as a character, not as a wildcard.
        QList<QVariantList> rows{
            {"NaCl", "Sodium chloride", "ClNa"},     {"NaOH", "Sodium hydroxide", "HNaO"},
            {"NaHCO3", "sodium bicarbonate", "CHNaO3"}, {"X", "Sodium%percent", "X"},
            {"X", "Sodium_under", "X"},              {"X", "Sodiumxunder", "X"},
            {"X", "O'Brien's salt", "X"},            {"H2O", "Water", "H2O"},
        };
        // The names run 'Acid 01' to 'Acid 12', zero-padded to two digits, so 'acid' matches more
        // than ten names and text order equals number order.
        for (int i = 1; i <= 12; ++i)
            rows.append({"X", QStringLiteral("Acid %1").arg(i, 2, 10, QLatin1Char('0')), "X"});
        // Comparing with an empty string shows, in the failure, whatever text makeCompounds
        // returns.
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundsymboldb.mdb")), rows), QString());
    }
    void init() { m_dialogs.messages.clear(); }

    void offersNamesWhileTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        // Expected lists are in offered order. The small 'sodium bicarbonate' comes first, so
        // ordering ignores letter case. The trailing space keeps the three Sodium% / Sodium_ /
        // Sodiumx names out.
        QTest::newRow("prefix") << "Sodium " << QStringList{"sodium bicarbonate", "Sodium chloride", "Sodium hydroxide"};
        QTest::newRow("other letter case") << "sODIUM c" << QStringList{"Sodium chloride"};
        QTest::newRow("apostrophe") << "O'" << QStringList{"O'Brien's salt"};
        QTest::newRow("percent is a character") << "Sodium%" << QStringList{"Sodium%percent"};
        QTest::newRow("underscore is a character") << "Sodium_" << QStringList{"Sodium_under"};
        QTest::newRow("no match") << "Zz" << QStringList{};
        // 'S' starts six fixture names, yet a single letter offers none.
        QTest::newRow("one letter") << "S" << QStringList{};
        // Twelve names match 'acid', and only the first ten by order are offered.
        QTest::newRow("at most ten") << "acid" << QStringList{"Acid 01", "Acid 02", "Acid 03", "Acid 04", "Acid 05",
                                                          "Acid 06", "Acid 07", "Acid 08", "Acid 09", "Acid 10"};
    }
    void offersNamesWhileTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        const std::unique_ptr<QWidget> window = open();
        QCOMPARE(typeAndRead(window.get(), typed), names);
        QCOMPARE(input(window.get())->completer()->completionCount(), names.size()); // all of them pass the list's own filter
        QCOMPARE(output(window.get())->toPlainText(), QString()); // typing searches nothing
        QCOMPARE(m_dialogs.messages.size(), 0);
    }

    void backToOneLetterOffersNone()
    {
        const std::unique_ptr<QWidget> window = open();
        // 'So' matches the six Sodium-prefixed fixture names, so two letters already suggest.
        QCOMPARE(typeAndRead(window.get(), QStringLiteral("So")).size(), 6);
        // Backspace leaves 'S'. The list must empty, not keep the six rows found for 'So'.
        QTest::keyClick(input(window.get()), Qt::Key_Backspace);
        QCOMPARE(offered(window.get()), QStringList());
    }

    // Choosing a suggestion fills Text1 and nothing else; the button searches.
    void choosingFillsTheBoxOnly()
    {
        const std::unique_ptr<QWidget> window = open();
        // The box has the focus, as it has when the user types into it (the
        // line edit takes a chosen completion only while it has the focus).
        window->activateWindow();
        // Waits for the window to become active, since focus set before that may not take.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        input(window.get())->setFocus();
        QTRY_VERIFY(input(window.get())->hasFocus());
        QCOMPARE(typeAndRead(window.get(), QStringLiteral("sodium c")), QStringList{"Sodium chloride"});
        QAbstractItemView* popup = input(window.get())->completer()->popup();
        // Polled because the popup may appear only after the key events have been handled.
        QTRY_VERIFY(popup->isVisible());
        // Down makes 'Sodium chloride' the current row, so Return accepts that row.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(input(window.get())->text(), QStringLiteral("Sodium chloride"));
        QVERIFY(!popup->isVisible());
        QCOMPARE(output(window.get())->toPlainText(), QString());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        // Only the button's click answers, with the fixture formula of Sodium chloride.
        QCOMPARE(output(window.get())->toPlainText(), QStringLiteral("NaCl"));
        QCOMPARE(m_dialogs.messages.size(), 0);
    }

    // The list is a pop-up of its own, which screen readers walking the
    // window's tree would never reach: while shown, it is the window's last
    // child there, named, with the names as its items; gone when it closes.
    void suggestionsAreInTheWindowsAccessibleTree()
    {
        const std::unique_ptr<QWidget> window = open();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        input(window.get())->setFocus();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window.get());
        QVERIFY(tree);
        // The count before the popup opens is the index at which the popup's entry must appear
        // once shown.
        const int designed = tree->childCount();
        QCOMPARE(typeAndRead(window.get(), QStringLiteral("sodium c")), QStringList{"Sodium chloride"});
        QAbstractItemView* popup = input(window.get())->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        // The popup adds exactly one child, at the end. indexOfChild must agree with child(), so
        // walks in either direction reach it.
        QCOMPARE(tree->childCount(), designed + 1);
        QAccessibleInterface* list = tree->child(designed);
        QVERIFY(list);
        QCOMPARE(list->object(), popup);
        QCOMPARE(tree->indexOfChild(list), designed);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Name suggestions"));
        QStringList items;
        for (int i = 0; i < list->childCount(); ++i)
            items << list->child(i)->text(QAccessible::Name);
        // The failure message lists the items a screen reader would get instead.
        QVERIFY2(items.contains(QStringLiteral("Sodium chloride")), qPrintable(items.join(QStringLiteral(", "))));
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        // After Escape the tree is back to its designed children.
        QCOMPARE(tree->childCount(), designed);
    }

    // While typing, an unreadable file offers nothing and says nothing; the
    // search button still reports it.
    void unreadableFileIsSilentWhileTyping_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        // 'missing' leaves the folder empty. 'no database' puts 4500 bytes of text where the
        // database file is expected.
        QTest::newRow("no database") << true;
    }
    void unreadableFileIsSilentWhileTyping()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        if (exists) {
            QFile garbage(dir.filePath(QStringLiteral("compoundsymboldb.mdb")));
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray("not a database\n").repeated(300));
        }
        const std::unique_ptr<QWidget> window = open(dir.path());
        // Even a full, exact name offers nothing and raises no message; only the button click
        // below reports the file, once.
        QCOMPARE(typeAndRead(window.get(), QStringLiteral("Sodium chloride")), QStringList());
        QCOMPARE(m_dialogs.messages.size(), 0);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(m_dialogs.messages.size(), 1);
    }

    void formulaSearchOffersNoNames()
    {
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(lookup::CompoundSearchKind::NameFromFormula, m_dialogs, m_dir.path()));
        // The name-from-formula search has no completer at all, not an empty one.
        QCOMPARE(input(window.get())->completer(), nullptr);
    }
};

// The window as the program opens it, over the shipped compoundsymboldb.mdb.
class TestNameSuggestionsInProgram : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;
    // Made in init and dropped in cleanup, so each test starts with a new set of program windows.
    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void initTestCase() { m_guard.record(); }
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }
    void cleanupTestCase() { m_guard.verify(); }

    void offersShippedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("among");
        // 'among' need only be one of the offered names, since the shipped file may hold others
        // with the same prefix.
        QTest::newRow("salt") << "sodium ch" << "Sodium chloride";
        QTest::newRow("chromyl, the window's example") << "chromyl" << "Chromyl chloride";
        QTest::newRow("synonym") << "baking" << "Baking soda";
        QTest::newRow("apostrophe in a stored name") << "2,2'-Thio" << "2,2'-thiodiethanol";
    }
    void offersShippedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, among);
        // Opened by form name, as the program opens it, rather than through createCompoundSearch.
        QWidget* window = m_program->forms.show(QStringLiteral("Compound2"));
        const QStringList names = typeAndRead(window, typed);
        QVERIFY2(names.contains(among), qPrintable(names.join(u'|')));
        QVERIFY(names.size() <= 10);
        for (const QString& name : names)
            QVERIFY2(name.startsWith(typed, Qt::CaseInsensitive), qPrintable(name));
        QCOMPARE(m_program->services.dialogs.messages.size(), 0);
    }

    void commonPrefixStopsAtTen()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("Compound2"));
        const QStringList names = typeAndRead(window, QStringLiteral("ca"));
        // 'ca' matches more than ten shipped names, so exactly ten come back.
        QCOMPARE(names.size(), 10);
        QStringList sorted = names;
        // Sorting a copy case-insensitively and finding it unchanged shows the list arrives in
        // alphabetical order regardless of capitals.
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(names, sorted);
    }
};

VORELLE_TEST_CLASS(TestNameSuggestions)
VORELLE_TEST_CLASS(TestNameSuggestionsInProgram)
#include "tst_namesuggestions.moc"
