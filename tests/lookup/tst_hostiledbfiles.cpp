/*
 * Runs the program's three reference lookups against folders prepared one case at a time. For each
 * it checks the answer shown, the one message box, how long each user action takes and that the
 * folder stays byte for byte the same. makeFixture builds a folder per data row and snapshot lists
 * it before and after. askThroughWindow drives the real page or search window, timing each
 * keystroke and click through timed, and checkMessage matches the recorded message against an
 * anchored pattern. The million-row files are built and checksummed once in initTestCase and
 * checked again in cleanupTestCase, so every test between may only read them.
 */
#include "common/controls.h"
#include "core/fixturedb.h"
#include "core/compounds/lookups.h"
#include "lookup/compoundsearch.h"
#include "lookup/molarmasspage.h"
#include "support/recorders.h"
#include "support/shippedfiles.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

// The program run from a folder whose reference files are missing, damaged,
// of another shape, read-only or huge: every lookup gives its designed answer
// or a clear message, and nothing in the folder is created or changed.
namespace {

// One kind of reference file; makeFixture turns each into an entry in the folder, and Missing into
// nothing at all.
enum class Fixture {
    Missing,
    Empty,
    Garbage,
    Directory,
    NoTable,
    WrongColumns,
    NullValues,
    TextValues,
    ReadOnly,
    Wal,          // a good file kept in write-ahead-log mode
    WalReadOnly,  // the same in a read-only folder
    EndlessView,  // the table's name given to a view whose rows never end
    Fifo,         // a named pipe in the file's place
    Device,       // a link to a device in the file's place
    Megabyte,     // the asked-for field holds a megabyte of text
};

// A million generated rows; makeMillion adds one real row after them.
constexpr int kMillion = 1000000;
// The same budget in the sanitizer build: SQLite itself is not instrumented,
// and lookups there take about 1 ms.
constexpr double kLookupBudgetMs = 5.0;
// Every user action of a lookup (a keystroke that asks for suggestions, a
// click), whatever the file holds, gives control back within this.
constexpr qint64 kAnswerBudgetMs = 500;
// 1,048,576 'N' characters in the Megabyte fixture, counted as QChars rather than bytes.
constexpr int kMegabyte = 1 << 20;

// File names come from refdb's constants, so the tests build and ask the same files the program
// reads.
const QString kElements = QString::fromLatin1(refdb::kElementsFile);
const QString kNames = QString::fromLatin1(refdb::kCompoundNameFile);
const QString kFormulas = QString::fromLatin1(refdb::kCompoundSymbolFile);
// What a search window shows when nothing matched.
const QString kNoMatch = QStringLiteral("Sorry, no matches found.");

// What the folder holds: every entry with its kind, size, permissions, time of
// last change and (when `sums`) checksum.
QStringList snapshot(const QString& folder, bool sums = true)
{
    QStringList entries;
    // Walks every entry below folder, hidden and system ones included, so any file created beside
    // the database shows up.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Directories get "dir" and other entries "-"; with sums set, a regular file gets its
        // SHA-256 in hex instead, or "unreadable" if it cannot be opened.
        QByteArray sum = info.isDir() ? "dir" : "-";
        if (info.isFile() && sums) {
            QFile file(info.filePath());
            QCryptographicHash hash(QCryptographicHash::Sha256);
            sum = file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray("unreadable");
        }
        // Relative path, size, permission bits in hex and last change in ms since the epoch: a
        // change in any of these makes two snapshots differ.
        entries << QStringLiteral("%1 %2 %3 %4 %5").arg(QDir(folder).relativeFilePath(info.filePath())).arg(info.size())
                       .arg(int(info.permissions()), 0, 16).arg(info.lastModified().toMSecsSinceEpoch()).arg(QString::fromLatin1(sum));
    }
    // Sorted, so the order the iterator visits entries in does not matter.
    entries.sort();
    return entries;
}

// Returns an empty string on success and the error text otherwise. Every fixture maker here keeps
// this rule, so a QCOMPARE against QString() shows why building failed.
QString writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return file.errorString();
    return {};
}

QByteArray garbageBytes()
{
    // A fixed seed gives the same 8192 bytes on every run, so a failing row can be reproduced.
    QRandomGenerator rng(20261212);
    QByteArray bytes(8192, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(rng.bounded(256));
    return bytes;
}

// A good file of this kind, with a handful of rows.
QString makeGood(const QString& folder, const QString& file)
{
    // He and Ca; asking Ca with multiplier 2 on the page gives 2 × 40.078 = 80.156 g/mol.
    if (file == kElements)
        return fixtures::makeElements(folder, {{"He", 4.002602}, {"Ca", 40.078}});
    // Two compounds, so the asked row is not the only one in the table.
    return fixtures::makeCompounds(QDir(folder).filePath(file),
                                   {{"NaCl", "Sodium chloride", "ClNa"}, {"CoCl2", "Cobalt(II) chloride", "Cl2Co"}});
}

// A table of the right name whose asked-for field holds NULL, or text for a mass.
QString makeOddValues(const QString& folder, const QString& file, bool nulls)
{
    const QString path = QDir(folder).filePath(file);
    if (file == kElements)
        return fixtures::makeElements(folder, {{"He", 4.002602}, {"Ca", nulls ? QVariant() : QVariant(QStringLiteral("forty"))}});
    // The text case puts the number 58.44 where text belongs, which the searches then show as its
    // digits.
    const QVariant odd = nulls ? QVariant() : QVariant(58.44); // a number where a text belongs
    // The odd value replaces the field each search returns: the name in the names file, the
    // formula in the formulas file, as FileRow's column also gives.
    const QVariantList row = file == kNames ? QVariantList{"NaCl", odd, "ClNa"} : QVariantList{odd, "Sodium chloride", "ClNa"};
    return fixtures::makeDb(path, {QStringLiteral("CREATE TABLE Table1 (Compound, Compoundname, Hill)")}, {row},
                            QStringLiteral("INSERT INTO Table1 VALUES (?, ?, ?)"));
}

QString makeReadOnly(const QString& folder, const QString& path)
{
    // The file becomes readable by all and writable by none. The folder can be read and entered
    // but not written, so nothing can be created beside the file.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!QFile::setPermissions(path, readOnly)
        || !QFile::setPermissions(folder, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
        return QStringLiteral("chmod failed");
    return {};
}

QString makeFixture(const QString& folder, const QString& file, Fixture fixture)
{
    const QString path = QDir(folder).filePath(file);
    switch (fixture) {
    case Fixture::Missing:
        // Nothing to make: the file is simply absent.
        return {};
    case Fixture::Empty:
        return writeBytes(path, {});
    case Fixture::Garbage:
        return writeBytes(path, garbageBytes());
    case Fixture::Directory:
        // A folder where the file should be.
        return QDir(folder).mkdir(file) ? QString() : QStringLiteral("mkdir failed");
    case Fixture::NoTable:
        // A real database whose only table has another name.
        return fixtures::makeDb(path, {QStringLiteral("CREATE TABLE Other (Symbol, Atomic_Mass, Compound, Compoundname)")});
    case Fixture::WrongColumns:
        // The right table name with columns the lookup does not ask for.
        return fixtures::makeDb(path, {file == kElements ? QStringLiteral("CREATE TABLE tblPeriodic (Sym, Mass)")
                                                         : QStringLiteral("CREATE TABLE Table1 (Formula, Name)")});
    case Fixture::NullValues:
        return makeOddValues(folder, file, true);
    case Fixture::TextValues:
        return makeOddValues(folder, file, false);
    // A good file, then the file and its folder made read-only.
    case Fixture::ReadOnly: {
        const QString error = makeGood(folder, file);
        return error.isEmpty() ? makeReadOnly(folder, path) : error;
    }
    case Fixture::Wal:
    case Fixture::WalReadOnly: {
        QString error = makeGood(folder, file);
        if (error.isEmpty()) // the mode stays in the header after the last connection closes
            error = fixtures::makeDb(path, {QStringLiteral("PRAGMA journal_mode = WAL")});
        if (error.isEmpty() && fixture == Fixture::WalReadOnly)
            error = makeReadOnly(folder, path);
        return error;
    }
    // The recursive CTE has no end condition, so reading every row of this view would never
    // finish; the expected message rejects it as a view.
    case Fixture::EndlessView: {
        const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");
        return fixtures::makeDb(path, {file == kElements
                                           ? QStringLiteral("CREATE VIEW tblPeriodic AS ") + endless + QStringLiteral("SELECT 'X' || i AS Symbol, 1.5 AS Atomic_Mass FROM n")
                                           : QStringLiteral("CREATE VIEW Table1 AS ") + endless
                                                 + QStringLiteral("SELECT 'X' || i AS Compound, 'Y' || i AS Compoundname, 'Z' || i AS Hill FROM n")});
    }
    case Fixture::Fifo:
        // A named pipe with mode 0644 in the file's place.
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? QString() : QStringLiteral("mkfifo failed");
    case Fixture::Device:
        // A symbolic link to /dev/null in the file's place.
        return QFile::link(QStringLiteral("/dev/null"), path) ? QString() : QStringLiteral("link failed");
    case Fixture::Megabyte: {
        // The megabyte goes into the field the lookup returns: the mass for Elements.mdb, the name
        // or the formula for the compound files.
        const QString huge(kMegabyte, QLatin1Char('N'));
        if (file == kElements)
            return fixtures::makeElements(folder, {{"Ca", huge}});
        return fixtures::makeCompounds(path, {{file == kNames ? QStringLiteral("NaCl") : huge,
                                               file == kNames ? huge : QStringLiteral("Sodium chloride"), "ClNa"}});
    }
    }
    // Reached only for a value outside the listed enumerators.
    return QStringLiteral("unknown fixture");
}

// The file with a million rows, its one real row last. Built inside SQLite in
// one statement (one transaction), the index afterwards.
QString makeMillion(const QString& folder, const QString& file)
{
    const QString path = QDir(folder).filePath(file);
    // A throwaway file: no journal, no waiting for the disk.
    const QStringList fast{QStringLiteral("PRAGMA journal_mode = OFF"), QStringLiteral("PRAGMA synchronous = OFF"),
                           QStringLiteral("PRAGMA cache_size = -65536")};
    // Counts i from 1 to kMillion inside SQLite, one generated row per value.
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kMillion);
    if (file == kElements) {
        // Element rows are 'X' || i with mass i × 0.25, so X999999 has 249999.75. The real Ca row
        // goes in after the million, the index after that.
        return fixtures::makeDb(path, fast + QStringList{QString::fromLatin1(refschema::kElementsTable),
                                       rows + QStringLiteral("INSERT INTO tblPeriodic SELECT 'X' || i, i * 0.25, i, 'Element ' || i FROM n"),
                                       QStringLiteral("INSERT INTO tblPeriodic VALUES ('Ca', 40.078, 20, 'Calcium')"),
                                       QString::fromLatin1(refschema::kElementsIndex)});
    }
    // Compound rows get formula 'C' || i || 'Q' and name 'Compound number ' || i, e.g. C500000Q
    // and "Compound number 500000"; NaCl comes last.
    QStringList statements = fast + QStringList{QString::fromLatin1(refschema::kCompoundTable),
                           rows + QStringLiteral("INSERT INTO Table1 (Compound, Compoundname, Hill, Source) SELECT 'C' || i || 'Q', 'Compound number ' || i, 'C' || i || 'Q', 'test' FROM n"),
                           QStringLiteral("INSERT INTO Table1 (Compound, Compoundname, Hill, Source) VALUES ('NaCl', 'Sodium chloride', 'ClNa', 'test')")};
    // Indexes are created once all rows are in, so the inserts never update them row by row.
    for (const char* index : refschema::kFormulaIndexes)
        statements << QString::fromLatin1(index);
    for (const char* index : refschema::kNameIndexes)
        statements << QString::fromLatin1(index);
    return fixtures::makeDb(path, statements);
}

double median(QList<double> values)
{
    // Sorts its own copy and returns the element at size / 2: index 3 of 7 is the middle, and for
    // an even count the upper of the two middle values. The list must not be empty.
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

// Needed for QTest::addColumn<Fixture> and QFETCH of a Fixture.
Q_DECLARE_METATYPE(Fixture)

class TestHostileDbFiles : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;
    // One recorder for the whole class; init empties it before each test.
    testsupport::RecordingDialogs m_dialogs;
    QTemporaryDir m_million; // the three million-row files, built once
    // Taken right after the build with checksums, and compared in cleanupTestCase.
    QStringList m_millionSums;
    qint64 m_slowestAction = 0; // ms, of the last askThroughWindow

    // Asks as the user does, through the window that reads the file: the
    // calculator page for Elements.mdb, a search window for a compound file.
    // Gives what the result box shows afterwards.
    QString askThroughWindow(const QString& folder, const QString& file, const QString& text)
    {
        // Reset per lookup, so the budget checks see only this lookup's actions.
        m_slowestAction = 0;
        if (file == kElements) {
            // Frame and page live on the stack; the page is declared after the frame, so it is
            // destroyed first.
            QGroupBox frame(QStringLiteral("Molar Mass Calculator"));
            frame.resize(601, 489);
            lookup::MolarMassPage page(&frame, m_dialogs, folder);
            frame.show();
            // The symbol is set directly and the multiplier typed, so the result box shows the
            // mass times 2.
            page.symbolBox()->setText(text);
            QTest::keyClicks(frame.findChild<QLineEdit*>(QStringLiteral("txtMultiplyer")), QStringLiteral("2"));
            // Only the click is timed, not the setup.
            timed([&] { QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton); });
            return frame.findChild<QLineEdit*>(QStringLiteral("TextResult"))->text();
        }
        // The names file answers a formula with its name; the formulas file answers a name with
        // its formula.
        const auto kind = file == kNames ? lookup::CompoundSearchKind::NameFromFormula : lookup::CompoundSearchKind::FormulaFromName;
        // Owned here and destroyed on return, after the result has been read.
        const std::unique_ptr<QWidget> window(lookup::createCompoundSearch(kind, m_dialogs, folder));
        window->show();
        auto* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        for (const QChar c : text) // each keystroke may ask for name suggestions
            timed([&] { QTest::keyClicks(input, QString(c)); });
        timed([&] { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); });
        return window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
    }

    // One user action, timed: the slowest of a lookup's actions is kept.
    template <class Action>
    void timed(Action&& action)
    {
        // Elapsed ms of one action; m_slowestAction keeps the maximum since askThroughWindow reset
        // it.
        QElapsedTimer clock;
        clock.start();
        action();
        m_slowestAction = qMax(m_slowestAction, clock.elapsed());
    }

    static QString askedText(const QString& file)
    {
        // Ca for the mass, NaCl for its name, "Sodium chloride" for its formula: each present in
        // makeGood's rows.
        return file == kElements ? QStringLiteral("Ca") : file == kNames ? QStringLiteral("NaCl") : QStringLiteral("Sodium chloride");
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        m_guard.record();
        QVERIFY(m_million.isValid());
        // The build time is logged only and never checked.
        QElapsedTimer clock;
        clock.start();
        for (const QString& file : {kElements, kNames, kFormulas})
            QCOMPARE(makeMillion(m_million.path(), file), QString());
        qInfo("Three files of a million rows built in %lld ms", clock.elapsed());
        m_millionSums = snapshot(m_million.path());
    }
    // The recorder is shared by all rows, so each starts with no messages.
    void init() { m_dialogs.messages.clear(); }
    void cleanupTestCase()
    {
        QCOMPARE(snapshot(m_million.path()), m_millionSums); // every byte as it was built
        m_guard.verify();
    }

    void damagedFileGivesItsAnswerAndChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<QString>("shown");   // the result box afterwards
        QTest::addColumn<QString>("message"); // a pattern for the one message box's text; empty: no message

        // Messages are matched as anchored regular expressions, so the description is escaped and
        // the number inserted as it is.
        const auto engine = [](const QString& description, int number) {
            return QStringLiteral("Description: %1\r\nNumber: %2").arg(QRegularExpression::escape(description)).arg(number);
        };
        struct FileRow {
            QString file;
            QString failedShows; // a failed lookup: the calculator shows 0, a search keeps its empty box
            QString table;
            QString column;      // the first column the engine misses in the wrong-columns file
        };
        // Table and column are those each file's lookup reads.
        const FileRow files[] = {
            {kElements, QStringLiteral("0 g/mol"), QStringLiteral("tblPeriodic"), QStringLiteral("Atomic_Mass")},
            {kNames, QString(), QStringLiteral("Table1"), QStringLiteral("Compoundname")},
            {kFormulas, QString(), QStringLiteral("Table1"), QStringLiteral("Compound")},
        };
        for (const FileRow& f : files) {
            const auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(f.file + QStringLiteral(": ") + QLatin1String(what))) << f.file; };
            row("missing") << Fixture::Missing << f.failedShows << engine(QStringLiteral("unable to open database file"), 14);
            row("empty") << Fixture::Empty << f.failedShows << engine(QStringLiteral("no such table: ") + f.table, 1);
            row("garbage") << Fixture::Garbage << f.failedShows << engine(QStringLiteral("file is not a database"), 26);
            row("a directory") << Fixture::Directory << f.failedShows << QStringLiteral("Description: .*/%1 is a folder, not a database file\r\nNumber: -4").arg(QRegularExpression::escape(f.file));
            row("no table") << Fixture::NoTable << f.failedShows << engine(QStringLiteral("no such table: ") + f.table, 1);
            row("wrong columns") << Fixture::WrongColumns << f.failedShows << engine(QStringLiteral("no such column: ") + f.column, 1);
            // A readable good file answers as usual: 80.156 g/mol for Ca × 2, the name for NaCl,
            // and NaCl for the name.
            const QString good = f.file == kElements ? QStringLiteral("80.156 g/mol") : f.file == kNames ? QStringLiteral("Sodium chloride") : QStringLiteral("NaCl");
            row("read-only") << Fixture::ReadOnly << good << QString();
            // Read without creating the "-wal" and "-shm" files beside it, also where nothing may be written.
            row("write-ahead log") << Fixture::Wal << good << QString();
            row("write-ahead log, read-only folder") << Fixture::WalReadOnly << good << QString();
            // The view's name is checked as it stands and only the file name is escaped.
            row("endless view") << Fixture::EndlessView << f.failedShows
                                << QStringLiteral("Description: %1 in %2 is a view, not a table\r\nNumber: -5").arg(f.table, QRegularExpression::escape(f.file));
            row("named pipe") << Fixture::Fifo << f.failedShows
                              << QStringLiteral("Description: .*/%1 is a named pipe \\(FIFO\\), not a database file\r\nNumber: -4").arg(QRegularExpression::escape(f.file));
            row("device") << Fixture::Device << f.failedShows
                          << QStringLiteral("Description: .*/%1 is a device, not a database file\r\nNumber: -4").arg(QRegularExpression::escape(f.file));
        }
        // A stored megabyte: the search shows its start, the mass message quotes a short excerpt.
        const QString megabyteShown = QString(controls::kMultiLineBoxLength - 1, QLatin1Char('N')) + QChar(0x2026);
        // The mass message quotes 40 characters and an ellipsis, not the whole megabyte, and the
        // calculator shows 0.
        QTest::newRow("Elements.mdb: a megabyte for a mass")
            << kElements << Fixture::Megabyte << "0 g/mol"
            << engine(QStringLiteral("The atomic mass stored for \"Ca\" is not a number: \"") + QString(40, QLatin1Char('N')) + QChar(0x2026) + u'"', -3);
        // A search shows the start of the text, one character short of the box length, then an
        // ellipsis, and gives no message.
        QTest::newRow("compoundnamedb.mdb: a megabyte for a name") << kNames << Fixture::Megabyte << megabyteShown << "";
        QTest::newRow("compoundsymboldb.mdb: a megabyte for a formula") << kFormulas << Fixture::Megabyte << megabyteShown << "";
        QTest::newRow("Elements.mdb: NULL mass") << kElements << Fixture::NullValues << "0 g/mol"
                                                 << engine(QStringLiteral("The atomic mass stored for \"Ca\" is empty"), -2);
        QTest::newRow("Elements.mdb: mass in words") << kElements << Fixture::TextValues << "0 g/mol"
                                                     << engine(QStringLiteral("The atomic mass stored for \"Ca\" is not a number: \"forty\""), -3);
        // A compound file's empty field shows as an empty box; a number shows as its digits.
        QTest::newRow("compoundnamedb.mdb: NULL name") << kNames << Fixture::NullValues << "" << "";
        // The number stored as a name shows as its digits, with no message.
        QTest::newRow("compoundnamedb.mdb: number for a name") << kNames << Fixture::TextValues << "58.44" << "";
        QTest::newRow("compoundsymboldb.mdb: NULL formula") << kFormulas << Fixture::NullValues << "" << "";
        QTest::newRow("compoundsymboldb.mdb: number for a formula") << kFormulas << Fixture::TextValues << "58.44" << "";
    }
    void damagedFileGivesItsAnswerAndChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(Fixture, fixture);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An empty return means the fixture was built.
        QCOMPARE(makeFixture(dir.path(), file, fixture), QString());
        // Taken after building, so only what the lookup does is compared.
        const QStringList before = snapshot(dir.path());

        QCOMPARE(askThroughWindow(dir.path(), file, askedText(file)), shown);
        qInfo("slowest action %lld ms", m_slowestAction);
        // Every keystroke and click, whatever the file holds, must return within the answer
        // budget.
        QVERIFY2(m_slowestAction < kAnswerBudgetMs, qPrintable(QStringLiteral("%1 ms").arg(m_slowestAction)));
        checkMessage(dir.path(), file, message);
        QCOMPARE(snapshot(dir.path()), before); // nothing created, nothing changed
        // Gives the owner back write access to a folder a read-only fixture locked, so the
        // temporary folder can be removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A file another program is writing: a short wait, then a clear message.
    void lockedFileIsReportedInUse_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : {kElements, kNames, kFormulas})
            QTest::newRow(qPrintable(file)) << file;
    }
    void lockedFileIsReportedInUse()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(makeGood(dir.path(), file), QString());
        // A named connection, so it is kept apart from any connection the program opens.
        const QString connection = QStringLiteral("writer");
        {
            // A second connection opens the good file and holds an exclusive lock through the
            // whole lookup.
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            writer.setDatabaseName(QDir(dir.path()).filePath(file));
            QVERIFY(writer.open());
            QSqlQuery hold(writer);
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const QStringList before = snapshot(dir.path());
            // A failed lookup: the calculator shows 0 g/mol, a search keeps its empty box.
            QCOMPARE(askThroughWindow(dir.path(), file, askedText(file)), file == kElements ? QStringLiteral("0 g/mol") : QString());
            qInfo("slowest action %lld ms", m_slowestAction);
            QVERIFY2(m_slowestAction < kAnswerBudgetMs, qPrintable(QStringLiteral("%1 ms").arg(m_slowestAction)));
            // The expected message names only the file, escaped, and reports it in use.
            checkMessage(dir.path(), file,
                         QStringLiteral("Description: %1 is in use by another program; close it there and try again\r\nNumber: 5")
                             .arg(QRegularExpression::escape(file)));
            // Checked while the lock is still held, before the rollback.
            QCOMPARE(snapshot(dir.path()), before);
            // Rolling back leaves the file as it was.
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            writer.close();
        }
        // The scope above has ended the query and database handles, which removeDatabase needs.
        QSqlDatabase::removeDatabase(connection);
    }

    // A question that runs past the time limit is stopped and reported: here
    // a search by a column without an index over a million rows, with a
    // limit of 2 ms.
    void slowQuestionIsStopped()
    {
        // The 2 given here is the limit the expected description names.
        const refdb::ReferenceDb db(m_million.path(), 2);
        QElapsedTimer clock;
        clock.start();
        // Without that limit, the same question runs to the end and finds no match, so the failure
        // below comes from the limit alone.
        const refdb::Answer answer =
            db.ask({kElements, QStringLiteral("tblPeriodic"), QStringLiteral("Atomic_Mass"), QStringLiteral("none"), QStringLiteral("Symbol")});
        const qint64 ms = clock.elapsed();
        const auto* failure = std::get_if<refdb::Failure>(&answer);
        QVERIFY(failure);
        QCOMPARE(failure->number, refdb::kTooSlow);
        QCOMPARE(failure->description, QStringLiteral("Reading Elements.mdb took longer than 2 ms and was stopped"));
        // The stop itself must come back within 100 ms.
        QVERIFY2(ms < 100, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        // The same question with the program's limit finishes.
        QVERIFY(std::holds_alternative<refdb::NoMatch>(refdb::ReferenceDb(m_million.path()).ask(
            {kElements, QStringLiteral("tblPeriodic"), QStringLiteral("Atomic_Mass"), QStringLiteral("none"), QStringLiteral("Symbol")})));
    }

    // As a user who may write nothing at all (root writes anywhere, so the
    // read-only fixtures above cannot show it): a helper program run as
    // "nobody" asks all three files, kept in write-ahead-log mode, in a
    // read-only folder.
    void readOnlyFolderAsAnotherUser()
    {
        // Only root can start the probe as another user; without root the test is skipped.
        if (::geteuid() != 0)
            QSKIP("Needs root to run the probe as another user; as a user without root the read-only rows above already test it.");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        // The helper is looked for beside the test program.
        const QString probe = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("refdb_probe"));
        if (setpriv.isEmpty() || !QFileInfo::exists(probe))
            QSKIP("setpriv or the refdb_probe helper is missing");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The outer folder lets others read and enter it, so uid 65534 can reach the program
        // folder inside.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkdir(folder));
        // All three files are good files kept in write-ahead-log mode.
        for (const QString& file : {kElements, kNames, kFormulas})
            QCOMPARE(makeFixture(folder, file, Fixture::Wal), QString());
        // Elements.mdb read-only and the program folder made read-only and enterable; the other
        // two files are then made read-only on their own.
        QCOMPARE(makeReadOnly(folder, QDir(folder).filePath(kElements)), QString());
        for (const QString& file : {kNames, kFormulas})
            QVERIFY(QFile::setPermissions(QDir(folder).filePath(file), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QStringList before = snapshot(folder);

        QProcess process;
        // setpriv starts the probe with real and effective user and group 65534 and no
        // supplementary groups, passing the folder as its argument.
        process.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), probe, folder});
        // Ten seconds for the probe to finish.
        QVERIFY(process.waitForFinished(10000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        // Exit code 126 or no output means the probe could not run as that user here, which skips
        // rather than fails.
        if (process.exitCode() == 126 || output.isEmpty())
            QSKIP(qPrintable(QStringLiteral("nobody cannot run the probe here: %1").arg(QString::fromUtf8(process.readAllStandardError()))));
        // The probe prints its uid and the three answers; "uid 65534" shows it ran as that user.
        QCOMPARE(output, QStringLiteral("uid 65534\nmass 40.078\nname Sodium chloride\nformula NaCl\n"));
        QCOMPARE(snapshot(folder), before);
        // Gives the owner back write access so the temporary folder can be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    void checkMessage(const QString& folder, const QString& file, const QString& message)
    {
        // An empty pattern means no message box at all.
        if (message.isEmpty()) {
            QCOMPARE(m_dialogs.messages.size(), 0);
        } else {
            QCOMPARE(m_dialogs.messages.size(), 1);
            const testsupport::RecordedMessage& m = m_dialogs.messages[0];
            if (file == kElements) {
                // The calculator's messages carry this fixed title; the text must match the whole
                // pattern.
                QCOMPARE(m.title, QStringLiteral("Error - Called from ChemistryMain Function - Extract_Mass"));
                QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(message)).match(m.text).hasMatch(), qPrintable(m.text));
            } else {
                QCOMPARE(m.title, QStringLiteral("Compound search"));
                // A search prefixes the message with the full path of the file it could not read,
                // escaped here like the description.
                const QString expected = QStringLiteral("The search could not read the file %1\\.\r\n").arg(QRegularExpression::escape(QDir(folder).filePath(file)))
                    + message;
                QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(expected)).match(m.text).hasMatch(), qPrintable(m.text));
            }
        }
    }

private slots:

    void millionRowsAnswerQuickly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Ca is the row after the million generated ones; with multiplier 2 it shows 80.156 g/mol.
        QTest::newRow("element, last row") << kElements << "Ca" << "80.156 g/mol";
        // x999999 finds X999999: 249999.75 × 2 = 499999.5 g/mol.
        QTest::newRow("element, letter case aside") << kElements << "x999999" << "499999.5 g/mol";
        // An element with no match shows 0 g/mol and no message.
        QTest::newRow("element, no match") << kElements << "Zz" << "0 g/mol";
        QTest::newRow("formula, last row") << kNames << "NaCl" << "Sodium chloride";
        // ClNa is the Hill value stored for NaCl.
        QTest::newRow("formula, by element counts") << kNames << "ClNa" << "Sodium chloride";
        QTest::newRow("formula, no match") << kNames << "Zz" << kNoMatch;
        // Typed in small letters, yet it finds "Sodium chloride".
        QTest::newRow("name, last row") << kFormulas << "sodium chloride" << "NaCl";
        // Row 500000, in the middle of the generated rows.
        QTest::newRow("name, in the middle") << kFormulas << "Compound number 500000" << "C500000Q";
        QTest::newRow("name, no match") << kFormulas << "Unobtainium" << kNoMatch;
    }
    void millionRowsAnswerQuickly()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Without checksums here; those are compared in initTestCase and cleanupTestCase.
        const QStringList before = snapshot(m_million.path(), false); // checksums at the start and the end
        // Once through the window, to check what the user sees on a million rows and that no
        // message comes.
        QCOMPARE(askThroughWindow(m_million.path(), file, text), shown);
        QCOMPARE(m_dialogs.messages.size(), 0);

        // Then seven direct lookups on one ReferenceDb, timed without the window; their results
        // are thrown away and only the time counts.
        const refdb::ReferenceDb db(m_million.path());
        QList<double> times;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer clock;
            clock.start();
            if (file == kElements)
                (void)lookups::atomicMass(db, text);
            else if (file == kNames)
                (void)lookups::nameOfFormula(db, text);
            else
                (void)lookups::formulaOfName(db, text);
            // Nanoseconds to milliseconds.
            times << clock.nsecsElapsed() / 1e6;
        }
        // The median of seven is the fourth fastest.
        const double ms = median(times);
        qInfo("%s \"%s\": median lookup %.3f ms", qPrintable(file), qPrintable(text), ms);
        QVERIFY2(ms < kLookupBudgetMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        // Nothing in the million-row folder changed during the test.
        QCOMPARE(snapshot(m_million.path(), false), before);
    }
};

VORELLE_TEST_CLASS(TestHostileDbFiles)
#include "tst_hostiledbfiles.moc"
