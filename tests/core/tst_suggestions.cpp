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
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

} // namespace

// Name suggestions from compoundsymboldb.mdb, over a fixture file.
class TestSuggestions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_sum;

    QString file() const { return m_dir.filePath(QStringLiteral("compoundsymboldb.mdb")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QList<QVariantList> rows{
            {"NaCl", "Sodium chloride", "ClNa"},
            {"NaOH", "Sodium hydroxide", "HNaO"},
            {"NaHCO3", "sodium bicarbonate", "CHNaO3"},
            {"X", "Sodium%percent", "X"},
            {"X", "Sodium_under", "X"},
            {"X", "Sodiumxunder", "X"},
            {"X", "Sodium\\slash", "X"},
            {"X", "Sodium!bang", "X"},
            {"X", "O'Brien's salt", "X"},
            {"X", "Obscurine", "X"},
            {"H2O", "Water", "H2O"},
            {"D2O", "Water", "D2O"},         // one name, two rows: suggested once
            {"X", "Wax", "X"},
            {"X", "  Blank first", "X"},
            {"X", QString::fromUtf8("\u00C9ther"), "X"},
        };
        for (int i = 12; i >= 1; --i) // stored out of order: suggestions come sorted
            rows.append({"X", QStringLiteral("Acid %1").arg(i, 2, 10, QLatin1Char('0')), "X"});
        QCOMPARE(fixtures::makeCompounds(file(), rows), QString());
        m_sum = checksum(file());
    }

    void suggests_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("prefix, sorted without regard to case")
            << "Sodium" << QStringList{"sodium bicarbonate", "Sodium chloride", "Sodium hydroxide", "Sodium!bang",
                                       "Sodium%percent", "Sodium\\slash", "Sodium_under", "Sodiumxunder"};
        QTest::newRow("lower case") << "sodium c" << QStringList{"Sodium chloride"};
        QTest::newRow("upper case") << "SODIUM B" << QStringList{"sodium bicarbonate"};
        QTest::newRow("two letters") << "Wa" << QStringList{"Water", "Wax"};
        QTest::newRow("one name of two rows once") << "Wat" << QStringList{"Water"};
        QTest::newRow("apostrophe is a character") << "O'" << QStringList{"O'Brien's salt"};
        QTest::newRow("apostrophe inside") << "o'brien's" << QStringList{"O'Brien's salt"};
        QTest::newRow("percent is no wildcard") << "Sodium%" << QStringList{"Sodium%percent"};
        QTest::newRow("underscore is no wildcard") << "Sodium_" << QStringList{"Sodium_under"};
        QTest::newRow("backslash is a character") << "Sodium\\" << QStringList{"Sodium\\slash"};
        QTest::newRow("percent alone") << "%%" << QStringList{};
        QTest::newRow("no match") << "Zz" << QStringList{};
        QTest::newRow("whole name") << "Sodium chloride" << QStringList{"Sodium chloride"};
        QTest::newRow("longer than any name") << "Sodium chlorides" << QStringList{};
        QTest::newRow("blanks count as typed") << "  Bl" << QStringList{"  Blank first"};
        QTest::newRow("at most ten, the first ten")
            << "Acid" << QStringList{"Acid 01", "Acid 02", "Acid 03", "Acid 04", "Acid 05",
                                     "Acid 06", "Acid 07", "Acid 08", "Acid 09", "Acid 10"};
        QTest::newRow("narrowed below ten") << "Acid 1" << QStringList{"Acid 10", "Acid 11", "Acid 12"};
        QTest::newRow("letters beyond A-Z keep their case") << QString::fromUtf8("\u00C9t") << QStringList{QString::fromUtf8("\u00C9ther")};
        QTest::newRow("one letter: none") << "S" << QStringList{};
        QTest::newRow("one letter and blanks: none") << " S " << QStringList{};
        QTest::newRow("nothing typed: none") << "" << QStringList{};
    }
    void suggests()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        const refdb::ListAnswer answer = lookups::namesStartingWith(refdb::ReferenceDb(m_dir.path()), typed);
        const auto* found = std::get_if<QStringList>(&answer);
        QVERIFY(found);
        QCOMPARE(*found, names);
    }

    // Fewer than two characters never reach the file, so even a missing one gives none.
    void tooShortAsksNothing()
    {
        QTemporaryDir empty;
        const refdb::ListAnswer answer = lookups::namesStartingWith(refdb::ReferenceDb(empty.path()), QStringLiteral("S"));
        QVERIFY(std::holds_alternative<QStringList>(answer));
        QVERIFY(std::get<QStringList>(answer).isEmpty());
    }

    void unreadableFilesAreFailures_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a database") << QByteArray("not a database file\n").repeated(300) << true;
        QTest::newRow("empty file has no table") << QByteArray() << true;
    }
    void unreadableFilesAreFailures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("compoundsymboldb.mdb"));
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const refdb::ListAnswer answer = lookups::namesStartingWith(refdb::ReferenceDb(dir.path()), QStringLiteral("Sodium"));
        const auto* failure = std::get_if<refdb::Failure>(&answer);
        QVERIFY(failure);
        QVERIFY(!failure->description.isEmpty());
        QCOMPARE(QFile::exists(path), exists); // never created
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void badNamesAreFailures()
    {
        const refdb::ReferenceDb db(m_dir.path());
        const refdb::ListAnswer answer = db.askPrefix({"compoundsymboldb.mdb", "Table1; DROP TABLE Table1", "Compoundname", "So", 10});
        QVERIFY(std::holds_alternative<refdb::Failure>(answer));
        const refdb::ListAnswer column = db.askPrefix({"compoundsymboldb.mdb", "Table1", "Nothing", "So", 10});
        QVERIFY(std::holds_alternative<refdb::Failure>(column));
    }

    void noConnectionOutlivesAQuery()
    {
        lookups::namesStartingWith(refdb::ReferenceDb(m_dir.path()), QStringLiteral("Sodium"));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void cleanupTestCase() { QCOMPARE(checksum(file()), m_sum); }
};

VORELLE_TEST_CLASS(TestSuggestions)
#include "tst_suggestions.moc"
