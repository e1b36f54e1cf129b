#include "core/referencedb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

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

// Names are quoted in brackets: SQLite reads an unknown "double-quoted" name as
// a text literal, which would turn a wrong column name into a silent no-match.
QString queryText(const Question& q)
{
    QString where = QStringLiteral("[%1] = ?").arg(q.column);
    if (q.comparison == Comparison::ExactCase) // the index narrows by the column's rule, then letters must agree
        where += QStringLiteral(" AND [%1] = ? COLLATE BINARY").arg(q.column);
    return QStringLiteral("SELECT [%1] FROM [%2] WHERE %3 ORDER BY rowid LIMIT 1").arg(q.result, q.table, where);
}

Answer askOpen(QSqlDatabase& db, const Question& q)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(queryText(q)))
        return failureOf(query.lastError());
    query.addBindValue(q.text);
    if (q.comparison == Comparison::ExactCase)
        query.addBindValue(q.text);
    if (!query.exec())
        return failureOf(query.lastError());
    if (!query.next())
        return query.lastError().isValid() ? Answer{failureOf(query.lastError())} : Answer{NoMatch{}};
    return Found{query.value(0)};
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
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    if (query.lastError().isValid())
        return failureOf(query.lastError());
    return values;
}

// Every matching row's value, in row order (ask() reads only the first).
ListAnswer askAllOpen(QSqlDatabase& db, const Question& q)
{
    static const QString kFirstOnly = QStringLiteral(" LIMIT 1");
    QString text = queryText(q);
    Q_ASSERT(text.endsWith(kFirstOnly));
    text.chop(kFirstOnly.size());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        return failureOf(query.lastError());
    query.addBindValue(q.text);
    if (q.comparison == Comparison::ExactCase)
        query.addBindValue(q.text);
    if (!query.exec())
        return failureOf(query.lastError());
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    if (query.lastError().isValid())
        return failureOf(query.lastError());
    return values;
}

// Runs `ask` on a read-only connection of its own to the file at `path`, and
// closes and removes the connection before it returns.
template <class Result, class Ask>
Result onConnection(const QString& path, Ask&& ask)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Failure{QStringLiteral("The SQLite driver of Qt SQL is not installed"), kDriverMissing};
    // The engine calls a folder in the file's place a "disk I/O error", which
    // sends the user looking for a broken disk; say what is wrong instead.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Failure{QStringLiteral("%1 is a folder, not a database file").arg(QDir::toNativeSeparators(path)), kNotAFile};

    static std::atomic<quint64> serial{0};
    const QString connection = QStringLiteral("vorelle-refdb-%1").arg(++serial);
    Result result = Failure{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // Read-only: a missing file is an error and is never created; nothing is written.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            result = failureOf(db.lastError());
        else
            result = ask(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace

ReferenceDb::ReferenceDb(QString folder)
    : m_folder(std::move(folder))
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
        return Failure{QStringLiteral("Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    return onConnection<Answer>(path(question.file), [&](QSqlDatabase& db) { return askOpen(db, question); });
}

ListAnswer ReferenceDb::askPrefix(const PrefixQuestion& question) const
{
    if (!isPlainName(question.table) || !isPlainName(question.column))
        return Failure{QStringLiteral("Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    if (question.limit <= 0)
        return QStringList{};
    return onConnection<ListAnswer>(path(question.file), [&](QSqlDatabase& db) { return askPrefixOpen(db, question); });
}

ListAnswer ReferenceDb::askAll(const Question& question) const
{
    if (!isPlainName(question.table) || !isPlainName(question.column) || !isPlainName(question.result))
        return Failure{QStringLiteral("Invalid table or column name in a lookup of %1").arg(question.file), kDriverMissing};
    return onConnection<ListAnswer>(path(question.file), [&](QSqlDatabase& db) { return askAllOpen(db, question); });
}

} // namespace refdb
