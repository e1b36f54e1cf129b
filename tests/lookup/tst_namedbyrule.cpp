/*
 * Checks the two compound search windows against two small fixture compound files. A formula or
 * name stored in a file is answered plainly. One not stored is answered by the naming rules and
 * followed by a mark line. Each row builds a fresh window of the given kind, types into Text1,
 * clicks Command1 and reads the answer from Text2. One dialog recorder serves every row and must
 * stay empty throughout.
 */
#include "core/fixturedb.h"
#include "lookup/compoundsearch.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using lookup::CompoundSearchKind;
// Lets the enum serve as a data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(lookup::CompoundSearchKind)

namespace {

const QString kNoMatch = QStringLiteral("Sorry, no matches found.");
// Appended on its own line after any answer derived by the naming rules.
const QString kMark = QStringLiteral("\n(named by rule)");

QString search(QWidget* window, const QString& text)
{
    auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    // Clearing before typing replaces any earlier text; the answer is read only after the click.
    input->clear();
    QTest::keyClicks(input, text);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    return window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
}

} // namespace

// The compound searches answer compounds the files do not hold by the naming
// rules, marked "named by rule"; the name search gives the condensed formula
// a book prints, with the molecular formula beside it.
class TestNamedByRule : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testsupport::RecordingDialogs m_dialogs;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Each fixture row holds three texts; an empty returned string means the file was written.
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundnamedb.mdb")),
                                         {{"CH3CH2OH", "Ethanol", "C2H6O"}, {"NaCl", "Sodium chloride", "ClNa"}}),
                 QString());
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundsymboldb.mdb")),
                                         {{"C3H8O", "propan-2-ol", "C3H8O"}, {"CrO2Cl2", "Chromyl chloride", "Cl2CrO2"}}),
                 QString());
    }

    void answers_data()
    {
        QTest::addColumn<CompoundSearchKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const auto name = CompoundSearchKind::NameFromFormula;
        const auto formula = CompoundSearchKind::FormulaFromName;
        QTest::newRow("stored formula: the stored name, unmarked") << name << "CH3CH2OH" << "Ethanol";
        // Not stored as written, so the rules give the name and the mark follows it.
        QTest::newRow("formula not stored: named by rule") << name << "CH3CH(OH)CH3" << "propan-2-ol" + kMark;
        QTest::newRow("branched, not stored") << name << "CH3CH(CH3)CH2CH2OH" << "3-methylbutan-1-ol" + kMark;
        QTest::newRow("ring, not stored") << name << "C6H5CH3" << "methylbenzene" + kMark;
        // Text that reads as a SMILES string, a name or an unbalanced formula is not taken as a
        // formula to name; Co is not read as carbon and oxygen either.
        QTest::newRow("a SMILES string is no formula here") << name << "CC(=O)OCC" << kNoMatch;
        QTest::newRow("cobalt is no SMILES string") << name << "Co" << kNoMatch;
        QTest::newRow("not stored, not read") << name << "CH3CH(OH" << kNoMatch;
        QTest::newRow("a name is no formula") << name << "propan-2-ol" << kNoMatch;
        QTest::newRow("stored inorganic stays") << name << "NaCl" << "Sodium chloride";
        // A stored name is answered with the condensed formula a book prints, the molecular
        // formula in parentheses, and no mark.
        QTest::newRow("stored name: book formula, molecular beside") << formula << "propan-2-ol" << "CH3CH(OH)CH3 (C3H8O)";
        QTest::newRow("name not stored: named by rule") << formula << "2-methylpropan-1-ol" << "CH3CH(CH3)CH2OH (C4H10O)" + kMark;
        QTest::newRow("double bond") << formula << "propene" << "CH2=CHCH3 (C3H6)" + kMark;
        QTest::newRow("ester") << formula << "ethyl ethanoate" << "CH3COOCH2CH3 (C4H8O2)" + kMark;
        // A name that breaks a rule still gets a formula, then a line giving the name the rules
        // produce, then the mark.
        QTest::newRow("name that breaks a rule")
            << formula << "2-ethylbutane" << "CH3CH2CH(CH3)CH2CH3 (C6H14)\nThe name by the rules is 3-methylpentane." + kMark;
        // A stored inorganic name is answered with its formula alone.
        QTest::newRow("stored inorganic name stays") << formula << "Chromyl chloride" << "CrO2Cl2";
        // When the condensed and molecular formulas are the same text, it is shown only once.
        QTest::newRow("molecular and condensed alike: said once") << formula << "methane" << "CH4" + kMark;
        QTest::newRow("neither stored nor read") << formula << "unobtainium" << kNoMatch;
    }
    void answers()
    {
        QFETCH(CompoundSearchKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(kind, m_dialogs, m_dir.path()));
        window->show();
        QCOMPARE(search(window.get(), text), shown);
        // The recorder is shared across rows, so this confirms that no row so far has raised a
        // message.
        QVERIFY(m_dialogs.messages.isEmpty());
    }
};

VORELLE_TEST_CLASS(TestNamedByRule)
#include "tst_namedbyrule.moc"
