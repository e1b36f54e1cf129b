#include "core/namecard/namecard.h"
#include "lookup/compoundsearch.h"
#include "support/recorders.h"
#include "support/shippedfiles.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The name search over the shipped files answers what they hold from the
// stored structure: every name of one compound gets one condensed formula
// with the molecular formula beside it, written as a book prints it.
class TestStoredStructures : public QObject {
    Q_OBJECT

    testsupport::RecordingDialogs m_dialogs;
    shipped::Guard m_guard;

    QString search(const QString& text)
    {
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(lookup::CompoundSearchKind::FormulaFromName, m_dialogs, shipped::folder()));
        window->show();
        auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClicks(input, text);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
    }

private slots:
    void initTestCase() { m_guard.record(); }
    void cleanupTestCase() { m_guard.verify(); }

    void everyNameOfACompoundGetsOneFormula_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("propan-2-ol") << "propan-2-ol" << "CH3CH(OH)CH3 (C3H8O)";
        QTest::newRow("2-propanol") << "2-propanol" << "CH3CH(OH)CH3 (C3H8O)";
        QTest::newRow("isopropyl alcohol") << "isopropyl alcohol" << "CH3CH(OH)CH3 (C3H8O)";
        QTest::newRow("n-butane") << "n-butane" << "CH3CH2CH2CH3 (C4H10)";
        QTest::newRow("butane") << "butane" << "CH3CH2CH2CH3 (C4H10)";
        QTest::newRow("carbon tetrachloride") << "carbon tetrachloride" << "CCl4";
        QTest::newRow("1,1,1-trichloroethane") << "1,1,1-trichloroethane" << "CH3CCl3 (C2H3Cl3)";
        QTest::newRow("tert-butanol") << "tert-butanol" << "(CH3)3COH (C4H10O)";
        QTest::newRow("TNT, methyl on the ring") << "2,4,6-trinitrotoluene" << "CH3C6H2(NO2)3 (C7H5N3O6)";
        QTest::newRow("cyclohexanone") << "cyclohexanone" << "C6H10O";
        QTest::newRow("inorganic: the stored formula") << "sodium chloride" << "NaCl";
    }
    void everyNameOfACompoundGetsOneFormula()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(search(name), shown);
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    // Name and Draw's card with the tables: a compound the rules do not name
    // is answered with its stored structure; a name the rules read as
    // another structure is answered with the tables' and says so.
    void cardsFromTheTables_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("molecular");
        QTest::addColumn<bool>("named");
        QTest::newRow("glucose, named with its stereo") << "glucose" << "C6H12O6" << true;
        QTest::newRow("aspirin") << "aspirin" << "C9H8O4" << false;
        QTest::newRow("caffeine by formula") << "C8H10N4O2" << "C8H10N4O2" << false;
        QTest::newRow("ethanol by a synonym") << "ethyl alcohol" << "C2H6O" << true;
        QTest::newRow("TNT") << "2,4,6-trinitrotoluene" << "C7H5N3O6" << true;
    }
    void cardsFromTheTables()
    {
        QFETCH(QString, text);
        QFETCH(QString, molecular);
        QFETCH(bool, named);
        const namecard::Answer answer = namecard::answer(text, refdb::ReferenceDb(shipped::folder()));
        QCOMPARE(answer.outcome, namecard::Outcome::Answered);
        QCOMPARE(answer.card.molecularFormula, molecular);
        QVERIFY(answer.card.fromTables);
        QVERIFY(!answer.card.storedName.isEmpty());
        QVERIFY(answer.card.sourceNote.contains(answer.card.storedName));
        QCOMPARE(!answer.card.systematic.isEmpty(), named);
        QCOMPARE(answer.card.beyondRules.isEmpty(), named);
        QVERIFY(!answer.card.smiles.isEmpty());
    }
};

VORELLE_TEST_CLASS(TestStoredStructures)
#include "tst_storedstructures.moc"
