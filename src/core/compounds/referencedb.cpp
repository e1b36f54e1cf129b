#include "core/compounds/referencedb.h"

#include "core/compounds/loadedlibrary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace refdb {
namespace {

// Table and column names come from the program, never from the user; they are
// checked anyway so that a wrong one fails clearly instead of changing the SQL.
bool isPlainName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

Failure failureOf(const QSqlError& error)
{
    bool ok = false;
    const std::int32_t number = error.nativeErrorCode().toInt(&ok);
    QString description = error.databaseText();
    if (description.isEmpty())
        description = error.text();
    return {description.trimmed(), ok ? number : kDriverMissing};
}

// How many matching rows a question reads: the first (ask) or all (askAll).
enum class Rows { First, All };

// Names are quoted in brackets: SQLite reads an unknown "double-quoted" name as
// a text literal, which would turn a wrong column name into a silent no-match.
QString queryText(const Question& q, Rows rows, const QStringList& results)
{
    QString where = QStringLiteral("[%1] = ?").arg(q.column);
    if (q.comparison == Comparison::ExactCase) // the index narrows by the column's rule, then letters must agree
        where += QStringLiteral(" AND [%1] = ? COLLATE BINARY").arg(q.column);
    const QString columns = u'[' + results.join(QStringLiteral("], [")) + u']';
    const QString text = QStringLiteral("SELECT %1 FROM [%2] WHERE %3 ORDER BY rowid").arg(columns, q.table, where);
    return rows == Rows::First ? text + QStringLiteral(" LIMIT 1") : text;
}

// Prepares and runs the question with its text bound (twice for an exact-case
// comparison); the query is then ready to be read. `results`: the columns
// read, the question's result column when none are given.
std::optional<Failure> run(QSqlQuery& query, const Question& q, Rows rows, const QStringList& results = {})
{
    query.setForwardOnly(true);
    if (!query.prepare(queryText(q, rows, results.isEmpty() ? QStringList{q.result} : results)))
        return failureOf(query.lastError());
    query.addBindValue(q.text);
    if (q.comparison == Comparison::ExactCase)
        query.addBindValue(q.text);
    if (!query.exec())
        return failureOf(query.lastError());
    return std::nullopt;
}

// The first column of every row the run query still has.
ListAnswer remainingValues(QSqlQuery& query)
{
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    if (query.lastError().isValid())
        return failureOf(query.lastError());
    return values;
}

Answer askOpen(QSqlDatabase& db, const Question& q)
{
    QSqlQuery query(db);
    if (auto failure = run(query, q, Rows::First))
        return *failure;
    if (!query.next())
        return query.lastError().isValid() ? Answer{failureOf(query.lastError())} : Answer{NoMatch{}};
    return Found{query.value(0)};
}

RowAnswer askRowOpen(QSqlDatabase& db, const Question& q, const QStringList& columns)
{
    QSqlQuery query(db);
    if (auto failure = run(query, q, Rows::First, columns))
        return *failure;
    if (!query.next())
        return query.lastError().isValid() ? RowAnswer{failureOf(query.lastError())} : RowAnswer{NoMatch{}};
    QVariantList values;
    for (int i = 0; i < int(columns.size()); ++i)
        values << query.value(i);
    return values;
}

// The values of the column from the prefix up to the prefix followed by the
// highest character: with the column's collation this range holds exactly the
// values that start with the prefix, and the column's index answers it. The
// text is never part of a pattern, so "%", "_" and apostrophes are plain
// characters.
ListAnswer askPrefixOpen(QSqlDatabase& db, const PrefixQuestion& q)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString text = QStringLiteral("SELECT DISTINCT [%1] FROM [%2] WHERE [%1] >= ? AND [%1] < ? ORDER BY [%1] LIMIT ?")
                             .arg(q.column, q.table);
    if (!query.prepare(text))
        return failureOf(query.lastError());
    query.addBindValue(q.prefix);
    query.addBindValue(q.prefix + QStringView(QChar::fromUcs4(0x10FFFF)).toString());
    query.addBindValue(q.limit);
    if (!query.exec())
        return failureOf(query.lastError());
    return remainingValues(query);
}

// Every matching row's value, in row order (ask() reads only the first).
ListAnswer askAllOpen(QSqlDatabase& db, const Question& q)
{
    QSqlQuery query(db);
    if (auto failure = run(query, q, Rows::All))
        return *failure;
    return remainingValues(query);
}

// What stands at `path` when it is not a plain file: a folder, a named pipe
// (opening one would wait for a writer forever), a device or a socket. The
// engine would call most of these a "disk I/O error", which sends the user
// looking for a broken disk; this says what is wrong instead.
std::optional<QString> notAFile(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt; // missing or a file: the engine reports what it finds
    const char* what = S_ISDIR(info.st_mode)                             ? "a folder"
                       : S_ISFIFO(info.st_mode)                          ? "a named pipe (FIFO)"
                       : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                       : S_ISSOCK(info.st_mode)                          ? "a socket"
                                                                         : "not a plain file";
    return QCoreApplication::translate("ReferenceDb", "%1 is %2, not a database file").arg(QDir::toNativeSeparators(path), QLatin1String(what));
}

// True when the file's header says it is kept in write-ahead-log mode (bytes
// 18 and 19 of an SQLite header are 2). Reading such a file the usual way
// creates "-wal" and "-shm" files beside it, or fails in a read-only folder.
bool inWalMode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 && header[19] == 2;
}

// The file as an SQLite URI, read-only. A file in write-ahead-log mode is
// opened as immutable: the engine then takes no locks and never creates the
// log and shared-memory files. Other files keep their locks, so a file that
// another program is writing is reported as in use rather than read half-way.
QString readOnlyUri(const QString& path)
{
    QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    uri += QStringLiteral("?mode=ro");
    if (inWalMode(path))
        uri += QStringLiteral("&immutable=1");
    return uri;
}

// The engine's connection under Qt's driver, for the progress handler.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The engine's sqlite3_progress_handler, taken from the SQLite library that
// Qt's driver has already loaded. Linking the program against SQLite would
// load it at every start, before any lookup.
using ProgressHandler = decltype(&sqlite3_progress_handler);
ProgressHandler progressHandler()
{
    static const auto entry = reinterpret_cast<ProgressHandler>(loaded::symbol("libsqlite3.so.0", "sqlite3_progress_handler"));
    return entry;
}

// Called by the engine every kProgressSteps steps of a statement: a nonzero
// answer stops the statement with SQLITE_INTERRUPT.
constexpr int kProgressSteps = 1000;
int pastDeadline(void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() ? 1 : 0;
}

// The table must be a real table: a view of the same name could compute rows
// that never end, or read from anywhere in the file.
std::optional<Failure> checkTable(QSqlDatabase& db, const QString& table, const QString& file)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE ORDER BY type = 'table' DESC LIMIT 1")))
        return failureOf(query.lastError());
    query.addBindValue(table);
    if (!query.exec())
        return failureOf(query.lastError());
    if (!query.next())
        return query.lastError().isValid() ? std::optional<Failure>(failureOf(query.lastError())) : std::nullopt; // "no such table" follows
    const QString type = query.value(0).toString();
    if (type == u"table")
        return std::nullopt;
    return Failure{QCoreApplication::translate("ReferenceDb", "%1 in %2 is a %3, not a table").arg(table, file, type), kNotATable};
}

// A failure of the engine, said in the user's terms when it is one of ours:
// a question stopped at the time limit, a file held by another program.
Failure explained(Failure failure, const QString& file, int timeLimitMs)
{
    const std::int32_t primary = failure.number & 0xFF; // extended result codes keep the primary in the low byte
    if (primary == SQLITE_INTERRUPT)
        return {QCoreApplication::translate("ReferenceDb", "Reading %1 took longer than %2 ms and was stopped").arg(file).arg(timeLimitMs), kTooSlow};
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return {QCoreApplication::translate("ReferenceDb", "%1 is in use by another program; close it there and try again").arg(file), kInUse};
    return failure;
}

// Runs `ask` on a read-only connection of its own to the file at `path`,
// within the time limit, after checking that `table` is a real table, and
// closes and removes the connection before it returns.
template <class Result, class Ask>
Result onConnection(const QString& path, const QString& table, int timeLimitMs, Ask&& ask)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Failure{QCoreApplication::translate("ReferenceDb", "The SQLite driver of Qt SQL is not installed"), kDriverMissing};
    if (const std::optional<QString> what = notAFile(path))
        return Failure{*what, kNotAFile};

    static std::atomic<quint64> serial{0};
    const QString connection = QStringLiteral("vorelle-refdb-%1").arg(++serial);
    const QString file = QFileInfo(path).fileName();
    Result result = Failure{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(readOnlyUri(path));
        // Read-only: a missing file is an error and is never created; nothing is
        // written. A locked file is waited for only briefly.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
        QDeadlineTimer deadline(timeLimitMs);
        if (!db.open()) {
            result = explained(failureOf(db.lastError()), file, timeLimitMs);
        } else {
            sqlite3* handle = handleOf(db);
            const ProgressHandler setProgressHandler = handle ? progressHandler() : nullptr;
            if (setProgressHandler)
                setProgressHandler(handle, kProgressSteps, &pastDeadline, &deadline);
            if (const std::optional<Failure> notTable = checkTable(db, table, file))
                result = *notTable;
            else
                result = ask(db);
            if (auto* failure = std::get_if<Failure>(&result))
                *failure = explained(*failure, file, timeLimitMs);
            if (setProgressHandler)
                setProgressHandler(handle, 0, nullptr, nullptr);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace

ReferenceDb::ReferenceDb(QString folder, int timeLimitMs)
    : m_folder(std::move(folder))
    , m_timeLimitMs(timeLimitMs)
{
}

QString ReferenceDb::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString ReferenceDb::path(const QString& file) const
{
    return QDir(m_folder).filePath(file);
}

Answer ReferenceDb::ask(const Question& question) const
{
    if (!isPlainName(question.table) || !isPlainName(question.column) || !isPlainName(question.result))
        return Failure{QCoreApplication::translate("ReferenceDb", "Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    return onConnection<Answer>(path(question.file), question.table, m_timeLimitMs,
                                [&](QSqlDatabase& db) { return askOpen(db, question); });
}

ListAnswer ReferenceDb::askPrefix(const PrefixQuestion& question) const
{
    if (!isPlainName(question.table) || !isPlainName(question.column))
        return Failure{QCoreApplication::translate("ReferenceDb", "Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    if (question.limit <= 0)
        return QStringList{};
    return onConnection<ListAnswer>(path(question.file), question.table, m_timeLimitMs,
                                    [&](QSqlDatabase& db) { return askPrefixOpen(db, question); });
}

RowAnswer ReferenceDb::askRow(const Question& question, const QStringList& columns) const
{
    const bool plain = isPlainName(question.table) && isPlainName(question.column) && !columns.isEmpty()
                       && std::all_of(columns.begin(), columns.end(), &isPlainName);
    if (!plain)
        return Failure{QCoreApplication::translate("ReferenceDb", "Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    return onConnection<RowAnswer>(path(question.file), question.table, m_timeLimitMs,
                                   [&](QSqlDatabase& db) { return askRowOpen(db, question, columns); });
}

ListAnswer ReferenceDb::askAll(const Question& question) const
{
    if (!isPlainName(question.table) || !isPlainName(question.column) || !isPlainName(question.result))
        return Failure{QCoreApplication::translate("ReferenceDb", "Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    return onConnection<ListAnswer>(path(question.file), question.table, m_timeLimitMs,
                                    [&](QSqlDatabase& db) { return askAllOpen(db, question); });
}

} // namespace refdb
