#include "core/compounds/lookups.h"
#include "core/compounds/referencedb.h"
#include "fixturedb.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

QByteArray checksum(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QString describe(const refdb::Answer& answer)
{
    if (const auto* found = std::get_if<refdb::Found>(&answer))
        return found->value.isNull() ? QStringLiteral("found NULL") : QStringLiteral("found ") + found->value.toString();
    if (std::holds_alternative<refdb::NoMatch>(answer))
        return QStringLiteral("no match");
    return QStringLiteral("failure");
}

QString describe(const lookups::MassAnswer& answer)
{
    if (const auto* mass = std::get_if<double>(&answer))
        return QStringLiteral("mass ") + QString::number(*mass, 'g', 17);
    if (std::holds_alternative<refdb::NoMatch>(answer))
        return QStringLiteral("no match");
    return QStringLiteral("failure %1").arg(std::get<refdb::Failure>(answer).number);
}

} // namespace

// ReferenceDb and the program's lookups on fixture files made in a temporary folder.
class TestReferenceDb : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_elementsSum;

    QString compounds() const { return m_dir.filePath(QStringLiteral("compoundnamedb.mdb")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(fixtures::makeElements(m_dir.path(), {{"He", 4.002602},
                                                       {"Ca", 40.078},
                                                       {"Ca", 99.0}, // a second row: the first one counts
                                                       {"Nu", QVariant()},
                                                       {"Tx", "heavy"},
                                                       {"Sx", " 12.5 "},
                                                       {"Gx", "40,078"},
                                                       {"", 7.0}}),
                 QString());
        QCOMPARE(fixtures::makeCompounds(compounds(),
                                         {{"CoCl2", "Cobalt(II) chloride", "Cl2Co"},
                                          {"CO", "Carbon monoxide", "CO"},
                                          {"NaCl", "Sodium chloride", "ClNa"},
                                          {"C2H6O", "Ethanol", "C2H6O"},
                                          {"C2H6O", "Dimethyl ether", "C2H6O"},
                                          {"Ca(OH)2", "Calcium hydroxide", "CaH2O2"},
                                          {QString::fromUtf8("CuSO4\u00B75H2O"), "Copper(II) sulfate pentahydrate",
                                           QString::fromUtf8("CuO4S\u00B75H2O")},
                                          {QString::fromUtf8("Na2CO3\u00B710H2O"), "Sodium carbonate decahydrate",
                                           QString::fromUtf8("CNa2O3\u00B710H2O")},
                                          {QString::fromUtf8("Na2CO3\u00B710H2O"), "Natron", QString::fromUtf8("CNa2O3\u00B710H2O")},
                                          {"H2O2", "Hydrogen peroxide", "H2O2"},
                                          {"C2H4", "Ethene", "C2H4"},
                                          {"C2H4", "ethene", "C2H4"}, // the same name again: listed once
                                          {"Xe", "", "Xe"}}),
                 QString());
        QCOMPARE(fixtures::makeCompounds(m_dir.filePath(QStringLiteral("compoundsymboldb.mdb")),
                                         {{"CrO2Cl2", "Chromyl chloride", "Cl2CrO2"}, {"H2O", "Water", "H2O"}}),
                 QString());
        m_elementsSum = QString::fromLatin1(checksum(m_dir.filePath(QStringLiteral("Elements.mdb"))).toHex());
    }

    void atomicMass_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("answer");
        QTest::newRow("found") << "Ca" << "mass 40.078000000000003";
        QTest::newRow("letter case aside") << "he" << "mass 4.0026020000000004";
        QTest::newRow("upper case") << "CA" << "mass 40.078000000000003";
        QTest::newRow("blank kept, no match") << " He" << "no match";
        QTest::newRow("unmatched") << "Zz" << "no match";
        QTest::newRow("empty symbol matches the empty row") << "" << "mass 7";
        QTest::newRow("NULL mass") << "Nu" << "failure -2";
        QTest::newRow("text mass") << "Tx" << "failure -3";
        QTest::newRow("numeric text mass") << "Sx" << "mass 12.5";
        QTest::newRow("grouped text mass") << "Gx" << "failure -3";
        QTest::newRow("apostrophe is a character") << "O'" << "no match";
        QTest::newRow("quote tricks stay text") << "x' OR '1'='1" << "no match";
        QTest::newRow("statement stays text") << "Ca'; DROP TABLE tblPeriodic; --" << "no match";
    }
    void atomicMass()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, answer);
        const refdb::ReferenceDb db(m_dir.path());
        QCOMPARE(describe(lookups::atomicMass(db, symbol)), answer);
    }

    void emptySymbolWithoutEmptyRowIsNoMatch()
    {
        QTemporaryDir dir;
        QCOMPARE(fixtures::makeElements(dir.path(), {{"Ca", 40.078}}), QString());
        QCOMPARE(describe(lookups::atomicMass(refdb::ReferenceDb(dir.path()), QString())), QStringLiteral("no match"));
    }

    void missingFileIsAFailureAndIsNotCreated()
    {
        QTemporaryDir empty;
        const refdb::ReferenceDb db(empty.path());
        const lookups::MassAnswer answer = lookups::atomicMass(db, QStringLiteral("Ca"));
        const auto* failure = std::get_if<refdb::Failure>(&answer);
        QVERIFY(failure);
        QVERIFY(!failure->description.isEmpty());
        QCOMPARE(failure->number, 14); // the engine's "unable to open database file"
        QVERIFY(!QFile::exists(db.path(QStringLiteral("Elements.mdb"))));
        QVERIFY(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void unreadableFilesAreFailures_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not a database") << QByteArray("this is text, not a database file\n").repeated(200);
        QTest::newRow("empty file has no table") << QByteArray();
    }
    void unreadableFilesAreFailures()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Elements.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const lookups::MassAnswer answer = lookups::atomicMass(refdb::ReferenceDb(dir.path()), QStringLiteral("Ca"));
        const auto* failure = std::get_if<refdb::Failure>(&answer);
        QVERIFY(failure);
        QVERIFY(!failure->description.isEmpty());
        QVERIFY(failure->number > 0);
        QCOMPARE(QFileInfo(file).size(), contents.size());
    }

    void nameOfFormula_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("stored form") << "CoCl2" << "found Cobalt(II) chloride";
        QTest::newRow("other element order") << "Cl2Co" << "found Cobalt(II) chloride";
        QTest::newRow("isomers: all of them, commonest first")
            << "C2H5OH" << "found 2 compounds have the formula C2H6O:\nEthanol\nDimethyl ether";
        QTest::newRow("isomers: molecular formula") << "C2H6O" << "found 2 compounds have the formula C2H6O:\nEthanol\nDimethyl ether";
        QTest::newRow("one name stored twice is one answer") << "CH2CH2" << "found Ethene";
        QTest::newRow("a multiplier is not folded into the formula") << "2HO" << "no match";
        QTest::newRow("a multiplier before a stored formula") << "2CH2" << "no match";
        QTest::newRow("dotted parts are not added up") << "CH2.CH2" << "no match";
        QTest::newRow("hydrate parts in another order") << "5H2O.CuSO4" << "found Copper(II) sulfate pentahydrate";
        QTest::newRow("hydrate spelled out is not the hydrate") << "CuH10O9S" << "no match";
        QTest::newRow("parentheses spelled out") << "CaO2H2" << "found Calcium hydroxide";
        QTest::newRow("parentheses") << "Ca(OH)2" << "found Calcium hydroxide";
        QTest::newRow("hydrate with a full stop") << "CuSO4.5H2O" << "found Copper(II) sulfate pentahydrate";
        QTest::newRow("dotted list: headed as typed") << "10H2O.Na2CO3"
                                                      << "found 2 compounds have the formula 10H2O.Na2CO3:\n"
                                                         "Sodium carbonate decahydrate\nNatron";
        QTest::newRow("dotted list: stored form") << QString::fromUtf8("Na2CO3\u00B710H2O")
                                                  << QString::fromUtf8("found 2 compounds have the formula Na2CO3\u00B710H2O:\n"
                                                                       "Sodium carbonate decahydrate\nNatron");
        QTest::newRow("no formula: letter case aside") << "nacl" << "found Sodium chloride";
        QTest::newRow("no formula: upper case") << "COCL2" << "found Cobalt(II) chloride";
        QTest::newRow("carbon monoxide") << "CO" << "found Carbon monoxide";
        QTest::newRow("cobalt is not carbon monoxide") << "Co" << "no match";
        QTest::newRow("not stored") << "H2O" << "no match";
        QTest::newRow("empty text") << "" << "no match";
        QTest::newRow("surrounding blank kept") << " NaCl" << "no match";
        QTest::newRow("apostrophe") << "O'" << "no match";
        QTest::newRow("empty shown column") << "Xe" << "found ";
    }
    void nameOfFormula()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(describe(lookups::nameOfFormula(refdb::ReferenceDb(m_dir.path()), text)), answer);
    }

    void isomerListStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("two") << 2 << "Isomer 2";
        QTest::newRow("exactly the limit") << lookups::kIsomerListLimit << QStringLiteral("Isomer %1").arg(lookups::kIsomerListLimit);
        QTest::newRow("one more than the limit") << lookups::kIsomerListLimit + 1 << QString::fromUtf8("\u2026 and 1 more");
        QTest::newRow("many more") << 57 << QString::fromUtf8("\u2026 and %1 more").arg(57 - lookups::kIsomerListLimit);
    }
    void isomerListStopsAtTheLimit()
    {
        QFETCH(int, count);
        QFETCH(QString, last);
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral("Isomer %1").arg(i);
        const QStringList lines = lookups::isomerList(QStringLiteral("C4H10O"), names).split(u'\n');
        QCOMPARE(lines.front(), QStringLiteral("%1 compounds have the formula C4H10O:").arg(count));
        QCOMPARE(lines.size(), 1 + std::min(count, lookups::kIsomerListLimit) + (count > lookups::kIsomerListLimit ? 1 : 0));
        QCOMPARE(lines.at(1), QStringLiteral("Isomer 1"));
        QCOMPARE(lines.back(), last);
    }

    void formulaOfName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("as stored") << "Chromyl chloride" << "found CrO2Cl2";
        QTest::newRow("letter case aside") << "CHROMYL CHLORIDE" << "found CrO2Cl2";
        QTest::newRow("unknown") << "Unobtainium" << "no match";
        QTest::newRow("apostrophe") << "Water'" << "no match";
    }
    void formulaOfName()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(describe(lookups::formulaOfName(refdb::ReferenceDb(m_dir.path()), text)), answer);
    }

    void exactCaseComparison()
    {
        const refdb::ReferenceDb db(m_dir.path());
        refdb::Question q{"compoundnamedb.mdb", "Table1", "Compound", "cocl2", "Compoundname", refdb::Comparison::ExactCase};
        QCOMPARE(describe(db.ask(q)), QStringLiteral("no match"));
        q.text = QStringLiteral("CoCl2");
        QCOMPARE(describe(db.ask(q)), QStringLiteral("found Cobalt(II) chloride"));
    }

    void badNamesAndTablesAreFailures_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::newRow("missing table") << "NoSuchTable" << "Compound";
        QTest::newRow("missing column") << "Table1" << "NoSuchColumn";
        QTest::newRow("name that would change the SQL") << "Table1" << "Compound = Compound OR 1";
    }
    void badNamesAndTablesAreFailures()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        const refdb::Answer answer = refdb::ReferenceDb(m_dir.path()).ask({"compoundnamedb.mdb", table, column, "NaCl", "Compoundname"});
        QVERIFY(std::holds_alternative<refdb::Failure>(answer));
        QVERIFY(!std::get<refdb::Failure>(answer).description.isEmpty());
    }

    void noConnectionOutlivesACall()
    {
        const refdb::ReferenceDb db(m_dir.path());
        lookups::atomicMass(db, QStringLiteral("Ca"));
        lookups::atomicMass(db, QStringLiteral("Nu"));
        lookups::nameOfFormula(db, QStringLiteral("Cl2Co"));
        lookups::atomicMass(refdb::ReferenceDb(m_dir.filePath(QStringLiteral("missing"))), QStringLiteral("Ca"));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void cleanupTestCase()
    {
        // Hostile texts and failures above have left the file as it was.
        QCOMPARE(QString::fromLatin1(checksum(m_dir.filePath(QStringLiteral("Elements.mdb"))).toHex()), m_elementsSum);
    }
};

VORELLE_TEST_CLASS(TestReferenceDb)
#include "tst_referencedb.moc"
