/*
 * Runs each kind of compound search over one-row fixture databases in a temporary folder, first in
 * English. It then switches the program's language while the window stays open. The results box's
 * accessible name and tool tip must follow the new language. The typed text and any found name or
 * formula must stay as they are. Only the program's own closing words in the results may be said
 * again in the new language. A fresh search must give that same text, and switching back to
 * English restores every text of the window.
 */
#include "core/fixturedb.h"
#include "lookup/compoundsearch.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/windowtexts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

// Lets CompoundSearchKind be a data column that resultsFollow reads with QFETCH.
Q_DECLARE_METATYPE(lookup::CompoundSearchKind)

namespace {

using testsupport::switchLanguage;

// Gives the text as the translation now loaded would say it, to compare with what the window shows
// after a switch.
QString said(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

} // namespace

// Both compound searches follow a change of language while open: the
// results box's name and its words in the new language, the data kept.
class TestSearchLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testsupport::RecordingDialogs m_dialogs;
    app::Forms m_forms; // no window of its own: the searches are made here

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundnamedb.mdb")),
                                         {{"CoCl2", "Cobalt(II) chloride", "Cl2Co"}}),
                 QString());
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundsymboldb.mdb")),
                                         {{"CrO2Cl2", "Chromyl chloride", "Cl2CrO2"}}),
                 QString());
    }
    // Returning to English after each row keeps a failed row from leaving the next one in another
    // language.
    void cleanup() { switchLanguage(m_forms, QStringLiteral("en")); }

    void resultsFollow_data()
    {
        QTest::addColumn<lookup::CompoundSearchKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("language");
        // The program's words in the answer (context, English), none for data alone.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("words");
        const auto name = lookup::CompoundSearchKind::NameFromFormula;
        const auto formula = lookup::CompoundSearchKind::FormulaFromName;
        // Empty context and words mean the answer is data alone. endsWith("") always holds and
        // chopped(0) keeps everything, so the expected text equals the English result.
        QTest::newRow("name found, German") << name << "CoCl2" << "de" << "" << "";
        // 'Zz9' and 'Nothing at all' match no fixture row, so the answer ends with the
        // CompoundSearch sorry message.
        QTest::newRow("no name, French") << name << "Zz9" << "fr" << "CompoundSearch" << "Sorry, no matches found.";
        QTest::newRow("formula found, Spanish") << formula << "Chromyl chloride" << "es" << "" << "";
        QTest::newRow("no formula, German") << formula << "Nothing at all" << "de" << "CompoundSearch" << "Sorry, no matches found.";
        // 'ethanol' is in neither fixture, yet it answers with a formula followed by words from
        // context namecard.
        QTest::newRow("formula by rule, French") << formula << "ethanol" << "fr" << "namecard" << "(named by rule)";
    }
    void resultsFollow()
    {
        QFETCH(lookup::CompoundSearchKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, words);
        const bool found = words.isEmpty();
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(kind, m_dialogs, m_dir.path()));
        window->show();
        auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* results = window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        QTest::keyClicks(input, typed);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        const QString englishResult = results->toPlainText();
        QVERIFY2(englishResult.endsWith(words), qPrintable(englishResult));
        QCOMPARE(results->accessibleName(), QStringLiteral("Search Results Here"));
        // In English the results box has no tool tip; after a switch it gets one.
        QCOMPARE(results->toolTip(), QString());
        const QStringList english = testsupport::windowTexts(window.get());

        QVERIFY(switchLanguage(m_forms, language));
        QCOMPARE(results->accessibleName(), said("CompoundSearch", "Search Results Here"));
        // Checks that the switch really loaded a translation, since said() would otherwise return
        // the English and the check above would pass unchanged.
        QVERIFY(results->accessibleName() != QLatin1String("Search Results Here"));
        QCOMPARE(results->toolTip(), said("controls", "Compound names are given in English."));
        QVERIFY(!results->toolTip().isEmpty());
        QCOMPARE(input->text(), typed);
        // A name or formula is data; the program's words are said again.
        const QString translated = englishResult.chopped(words.size())
            + said(context.toLatin1().constData(), words.toLatin1().constData());
        QCOMPARE(results->toPlainText(), translated);
        if (!found)
            QVERIFY(results->toPlainText() != englishResult);
        // A search made now answers the same.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(results->toPlainText(), translated);

        QVERIFY(switchLanguage(m_forms, QStringLiteral("en")));
        // windowTexts must return the very list taken before the first switch.
        QCOMPARE(testsupport::windowTexts(window.get()), english);
    }
};

VORELLE_TEST_CLASS(TestSearchLanguage)
#include "tst_searchlanguage.moc"
