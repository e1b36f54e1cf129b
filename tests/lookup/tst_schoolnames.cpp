#include "core/formula/formula.h"
#include "core/compounds/lookups.h"
#include "shippedfiles.h"
#include "sourcetables.h"
#include "support/testmain.h"

#include <QTest>

// Names from school books find the compound the book means: a name finds a
// formula with the book's element counts, hydrate water included, so a
// hydrate's name that answered the anhydrous salt would be a miss.
class TestSchoolNames : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;

private slots:
    void initTestCase() { m_guard.record(); }
    void cleanupTestCase() { m_guard.verify(); }

    void everySchoolNameFindsTheBooksCompound()
    {
        const std::vector<sourcetables::Row> rows = sourcetables::read(QStringLiteral("tests/lookup/schoolnames.tsv"));
        QVERIFY2(rows.size() > 100, "tests/lookup/schoolnames.tsv is missing or short");
        QStringList misses;
        for (const sourcetables::Row& row : rows) {
            QCOMPARE(row.fields.size(), 2);
            const std::optional<formula::Composition> book = formula::parse(row.fields[1]);
            QVERIFY2(book, qPrintable(QStringLiteral("line %1: %2 is no formula").arg(row.line).arg(row.fields[1])));
            const QString found = shipped::formulaOfName(row.fields[0]);
            if (formula::parse(found) != book)
                misses << QStringLiteral("%1 -> %2 (the book: %3)")
                              .arg(row.fields[0], found.isEmpty() ? QStringLiteral("nothing") : found, row.fields[1]);
        }
        // The figure the data's README quotes.
        qInfo("%d of %d school names find the book's compound", int(rows.size() - misses.size()), int(rows.size()));
        QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n')));
    }
};

VORELLE_TEST_CLASS(TestSchoolNames)
#include "tst_schoolnames.moc"
