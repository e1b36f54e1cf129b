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
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Failure{QStringLiteral("The SQLite driver of Qt SQL is not installed"), kDriverMissing};

    // The engine calls a folder in the file's place a "disk I/O error", which
    // sends the user looking for a broken disk; say what is wrong instead.
    const QFileInfo info(path(question.file));
    if (info.exists() && !info.isFile())
        return Failure{QStringLiteral("%1 is a folder, not a database file").arg(QDir::toNativeSeparators(info.filePath())), kNotAFile};

    static std::atomic<quint64> serial{0};
    const QString connection = QStringLiteral("vorelle-refdb-%1").arg(++serial);
    Answer answer = NoMatch{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path(question.file));
        // Read-only: a missing file is an error and is never created; nothing is written.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            answer = failureOf(db.lastError());
        else
            answer = askOpen(db, question);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return answer;
}

} // namespace refdb
