#include "core/fixturedb.h"
#include "lookup/compoundsearch.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/windowtexts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(lookup::CompoundSearchKind)

namespace {

using testsupport::switchLanguage;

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
    void cleanup() { switchLanguage(m_forms, QStringLiteral("en")); }

    void resultsFollow_data()
    {
        QTest::addColumn<lookup::CompoundSearchKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("found");
        QTest::newRow("name found, German") << lookup::CompoundSearchKind::NameFromFormula << "CoCl2" << "de" << true;
        QTest::newRow("no name, French") << lookup::CompoundSearchKind::NameFromFormula << "Zz9" << "fr" << false;
        QTest::newRow("formula found, Spanish") << lookup::CompoundSearchKind::FormulaFromName << "Chromyl chloride" << "es" << true;
        QTest::newRow("no formula, German") << lookup::CompoundSearchKind::FormulaFromName << "Nothing at all" << "de" << false;
    }
    void resultsFollow()
    {
        QFETCH(lookup::CompoundSearchKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, language);
        QFETCH(bool, found);
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(kind, m_dialogs, m_dir.path()));
        window->show();
        auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* results = window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        QTest::keyClicks(input, typed);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        const QString englishResult = results->toPlainText();
        QCOMPARE(englishResult == QLatin1String("Sorry, no matches found."), !found);
        QCOMPARE(results->accessibleName(), QStringLiteral("Search Results Here"));
        QCOMPARE(results->toolTip(), QString());
        const QStringList english = testsupport::windowTexts(window.get());

        QVERIFY(switchLanguage(m_forms, language));
        QCOMPARE(results->accessibleName(), said("CompoundSearch", "Search Results Here"));
        QVERIFY(results->accessibleName() != QLatin1String("Search Results Here"));
        QCOMPARE(results->toolTip(), said("controls", "Compound names are given in English."));
        QVERIFY(!results->toolTip().isEmpty());
        QCOMPARE(input->text(), typed);
        if (found) {
            QCOMPARE(results->toPlainText(), englishResult); // a name or formula is data
        } else {
            QCOMPARE(results->toPlainText(), said("CompoundSearch", "Sorry, no matches found."));
            QVERIFY(results->toPlainText() != englishResult);
        }
        // A search made now answers in the new language too.
        if (!found) {
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            QCOMPARE(results->toPlainText(), said("CompoundSearch", "Sorry, no matches found."));
        }

        QVERIFY(switchLanguage(m_forms, QStringLiteral("en")));
        QCOMPARE(testsupport::windowTexts(window.get()), english);
    }
};

VORELLE_TEST_CLASS(TestSearchLanguage)
#include "tst_searchlanguage.moc"
