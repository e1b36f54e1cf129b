#include "app/chemistrymain.h"
#include "common/pictures.h"
#include "core/fixturedb.h"
#include "lookup/compoundsearch.h"
#include "shippedfiles.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <deployment.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using lookup::CompoundSearchKind;
Q_DECLARE_METATYPE(lookup::CompoundSearchKind)

namespace {

const QString kNoMatch = QStringLiteral("Sorry, no matches found.");

QLineEdit* input(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("Text1")); }
QPlainTextEdit* output(QWidget* w) { return w->findChild<QPlainTextEdit*>(QStringLiteral("Text2")); }

QString search(QWidget* window, const QString& text)
{
    input(window)->clear();
    QTest::keyClicks(input(window), text);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    return output(window)->toPlainText();
}

} // namespace

// Both search windows over fixture files.
class TestCompoundSearch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testsupport::RecordingDialogs m_dialogs;

    std::unique_ptr<QWidget> open(CompoundSearchKind kind, const QString& folder = {})
    {
        std::unique_ptr<QWidget> window(lookup::createCompoundSearch(kind, m_dialogs, folder.isEmpty() ? m_dir.path() : folder));
        window->show();
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundnamedb.mdb")),
                                         {{"CoCl2", "Cobalt(II) chloride", "Cl2Co"},
                                          {"CO", "Carbon monoxide", "CO"},
                                          {"NaCl", "Sodium chloride", "ClNa"},
                                          {"Xe", "", "Xe"}}),
                 QString());
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundsymboldb.mdb")),
                                         {{"CrO2Cl2", "Chromyl chloride", "Cl2CrO2"}, {"", "Nothing", ""}}),
                 QString());
    }
    void init() { m_dialogs.messages.clear(); }

    void searches_data()
    {
        QTest::addColumn<CompoundSearchKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const auto name = CompoundSearchKind::NameFromFormula;
        const auto formula = CompoundSearchKind::FormulaFromName;
        QTest::newRow("formula") << name << "CoCl2" << "Cobalt(II) chloride";
        QTest::newRow("formula in another order") << name << "Cl2Co" << "Cobalt(II) chloride";
        QTest::newRow("formula in lower case") << name << "nacl" << "Sodium chloride";
        QTest::newRow("cobalt is not carbon monoxide") << name << "Co" << kNoMatch;
        QTest::newRow("empty formula") << name << "" << kNoMatch;
        QTest::newRow("formula with apostrophe") << name << "O'" << kNoMatch;
        QTest::newRow("empty shown column") << name << "Xe" << "";
        QTest::newRow("name") << formula << "Chromyl chloride" << "CrO2Cl2";
        QTest::newRow("name in other letter case") << formula << "chromyl CHLORIDE" << "CrO2Cl2";
        QTest::newRow("empty name") << formula << "" << kNoMatch;
        QTest::newRow("name with apostrophe") << formula << "Chromyl chloride'" << kNoMatch;
        QTest::newRow("name whose formula is empty") << formula << "Nothing" << "";
    }
    void searches()
    {
        QFETCH(CompoundSearchKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const std::unique_ptr<QWidget> window = open(kind);
        QCOMPARE(search(window.get(), text), shown);
        QCOMPARE(input(window.get())->text(), text); // the typed text stays as typed
        QCOMPARE(m_dialogs.messages.size(), 0);
    }

    void newSearchReplacesTheOldResult()
    {
        const std::unique_ptr<QWidget> window = open(CompoundSearchKind::NameFromFormula);
        QCOMPARE(search(window.get(), QStringLiteral("CoCl2")), QStringLiteral("Cobalt(II) chloride"));
        QCOMPARE(search(window.get(), QStringLiteral("Zz")), kNoMatch);
        QCOMPARE(search(window.get(), QStringLiteral("NaCl")), QStringLiteral("Sodium chloride"));
        QCOMPARE(search(window.get(), QStringLiteral("Xe")), QString());
    }

    void unreadableFileShowsOneMessageAndKeepsTheResult_data()
    {
        QTest::addColumn<CompoundSearchKind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::newRow("formula to name") << CompoundSearchKind::NameFromFormula << "compoundnamedb.mdb" << "CoCl2"
                                         << "Cobalt(II) chloride";
        QTest::newRow("name to formula") << CompoundSearchKind::FormulaFromName << "compoundsymboldb.mdb"
                                         << "Chromyl chloride" << "CrO2Cl2";
    }
    void unreadableFileShowsOneMessageAndKeepsTheResult()
    {
        QFETCH(CompoundSearchKind, kind);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, first);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(QFile::copy(m_dir.filePath(file), path));
        const std::unique_ptr<QWidget> window = open(kind, dir.path());
        QCOMPARE(search(window.get(), text), first);

        QVERIFY(QFile::remove(path)); // the file goes away while the window is open
        QCOMPARE(search(window.get(), text), first);
        QCOMPARE(m_dialogs.messages.size(), 1);
        const QString message = m_dialogs.messages[0].text;
        QVERIFY2(message.contains(path) && message.contains(QStringLiteral("Description: unable to open database file")),
                 qPrintable(message));
        QVERIFY(!QFile::exists(path)); // never created by a search

        QFile garbage(path); // a file that is no database
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray("not a database\n").repeated(300));
        garbage.close();
        QCOMPARE(search(window.get(), text), first);
        QCOMPARE(m_dialogs.messages.size(), 2);
        QVERIFY(m_dialogs.messages[1].text.contains(path));
        QVERIFY(window->isVisible()); // the program goes on
    }

    void labelsEndWithTheContactAddress_data()
    {
        QTest::addColumn<CompoundSearchKind>("kind");
        QTest::addColumn<QString>("example");
        QTest::newRow("Compound") << CompoundSearchKind::NameFromFormula << "for example: CoCl2. Then";
        QTest::newRow("Compound2") << CompoundSearchKind::FormulaFromName << "for example: Chromyl chloride Then";
    }
    void labelsEndWithTheContactAddress()
    {
        QFETCH(CompoundSearchKind, kind);
        QFETCH(QString, example);
        const std::unique_ptr<QWidget> window = open(kind);
        QLabel* label = nullptr;
        for (QLabel* candidate : window->findChildren<QLabel*>(QStringLiteral("Label1")))
            if (candidate->property("index").toInt() == 0)
                label = candidate;
        QVERIFY(label);
        QVERIFY(label->text().contains(example));
        QVERIFY(label->text().endsWith(QStringLiteral("feel free to email us at ") + QString::fromUtf8(deployment::kContactMail)));
        QCOMPARE(input(window.get())->accessibleName(), QStringLiteral("Enter Search Here"));
        QCOMPARE(output(window.get())->accessibleName(), QStringLiteral("Search Results Here"));
    }
};

// The windows as the program opens them: through the window model, over the
// files built beside the program.
class TestCompoundSearchWindows : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;
    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void initTestCase() { m_guard.record(); }
    void init()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
    }
    void cleanup()
    {
        m_program.reset();
    }
    void cleanupTestCase() { m_guard.verify(); }

    void pressOkUnloadsAndReopeningShowsEmptyBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Compound") << "Compound" << "CoCl2" << "Cobalt(II) chloride";
        QTest::newRow("Compound2") << "Compound2" << "Chromyl chloride" << "CrO2Cl2";
    }
    void pressOkUnloadsAndReopeningShowsEmptyBoxes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QWidget* window = m_program->forms.show(kind);
        QCOMPARE(search(window, text), shown);
        QPointer<QWidget> old(window);
        QTest::mouseClick(window->findChild<pictures::PressOkButton*>(QStringLiteral("Image3")), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!m_program->forms.isLoaded(kind));
        testsupport::runDeferredDeletes();
        QVERIFY(old.isNull());
        QWidget* again = m_program->forms.show(kind);
        QCOMPARE(input(again)->text(), QString());
        QCOMPARE(output(again)->toPlainText(), QString());
        QCOMPARE(m_program->services.dialogs.messages.size(), 0);
    }

    // Classroom compounds, both ways, in the shipped files.
    void classroomCompounds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const struct {
            const char* formula;
            const char* name;
        } pairs[] = {
            {"NaCl", "Sodium chloride"},     {"H2SO4", "Sulfuric acid"},       {"CaCO3", "Calcium carbonate"},
            {"NH3", "Ammonia"},              {"CoCl2", "Cobalt(II) chloride"}, {"H2O", "Water"},
            {"CO2", "Carbon dioxide"},       {"NaOH", "Sodium hydroxide"},     {"HCl", "Hydrochloric acid"},
            {"KMnO4", "Potassium permanganate"}, {"CH4", "Methane"},
            {"CrO2Cl2", "Chromyl chloride"}, {"Ca(OH)2", "Calcium hydroxide"}, {"HNO3", "Nitric acid"},
            {"NaHCO3", "Sodium hydrogencarbonate"}, {"(NH4)2SO4", "Ammonium sulfate"}, {"CuSO4", "Copper(II) sulfate"},
            {"CO", "Carbon monoxide"},
        };
        for (const auto& p : pairs) {
            QTest::addRow("formula %s", p.formula) << "Compound" << p.formula << p.name;
            QTest::addRow("name %s", p.name) << "Compound2" << p.name << p.formula;
        }
        QTest::newRow("condensed ethanol") << "Compound" << "C2H5OH" << "Ethanol";
        QTest::newRow("isopropyl alcohol is not 1-propanol") << "Compound" << "(CH3)2CHOH" << "Isopropanol";
        QTest::newRow("molecular formula of isomers lists them")
            << "Compound" << "C2H6O" << "2 compounds have the formula C2H6O:\nEthanol\nDimethyl ether";
        QTest::newRow("name Ethanol: the formula a book prints") << "Compound2" << "Ethanol" << "CH3CH2OH (C2H6O)";
        QTest::newRow("name Glucose") << "Compound2" << "Glucose" << "C6H12O6";
        QTest::newRow("ethanol in lower case") << "Compound2" << "ethanol" << "CH3CH2OH (C2H6O)";
        QTest::newRow("acetic acid") << "Compound2" << "acetic acid" << "CH3COOH (C2H4O2)";
        QTest::newRow("salt in lower case") << "Compound" << "nacl" << "Sodium chloride";
        QTest::newRow("cobalt chloride reversed") << "Compound" << "Cl2Co" << "Cobalt(II) chloride";
        QTest::newRow("hydrate typed with a full stop") << "Compound" << "CuSO4.5H2O" << "Copper(II) sulfate pentahydrate";
        QTest::newRow("cobalt is not carbon monoxide") << "Compound" << "Co" << kNoMatch;
        QTest::newRow("synonym") << "Compound2" << "table salt" << "NaCl";
        QTest::newRow("synonym baking soda") << "Compound2" << "Baking soda" << "NaHCO3";
        QTest::newRow("older name") << "Compound2" << "Sodium bicarbonate" << "NaHCO3";
        QTest::newRow("name without the charge") << "Compound2" << "Copper sulfate" << "CuSO4";
        QTest::newRow("no trade names") << "Compound2" << "Purex" << kNoMatch;
    }
    void classroomCompounds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(search(m_program->forms.show(kind), text), shown);
        QCOMPARE(m_program->services.dialogs.messages.size(), 0);
    }
};

VORELLE_TEST_CLASS(TestCompoundSearch)
VORELLE_TEST_CLASS(TestCompoundSearchWindows)
#include "tst_compoundsearch.moc"
