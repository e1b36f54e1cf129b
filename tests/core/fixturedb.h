#pragma once

// Small SQLite files made by tests in a temporary folder, in the tables the
// shipped reference files have (or in broken variants of them).

#include "core/compounds/referenceschema.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace fixtures {

// Runs the statements on a new file; returns the first error, or an empty text.
inline QString makeDb(const QString& path, const QStringList& statements, const QList<QVariantList>& rows = {},
                      const QString& insert = {})
{
    const QString connection = QStringLiteral("fixture-") + path;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            for (const QString& sql : statements) {
                if (error.isEmpty() && !query.exec(sql))
                    error = sql + QStringLiteral(": ") + query.lastError().text();
            }
            if (error.isEmpty() && !rows.isEmpty()) {
                query.prepare(insert);
                for (const QVariantList& row : rows) {
                    for (int i = 0; i < row.size(); ++i)
                        query.bindValue(i, row[i]);
                    if (error.isEmpty() && !query.exec())
                        error = query.lastError().text();
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

// Elements.mdb with the given (symbol, mass) rows; a mass may be NULL or text,
// since the column is created without a type here.
inline QString makeElements(const QString& folder, const QList<QVariantList>& rows)
{
    return makeDb(QDir(folder).filePath(QStringLiteral("Elements.mdb")),
                  {QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT COLLATE NOCASE, Atomic_Mass)"),
                   QStringLiteral("CREATE INDEX tblPeriodic_Symbol ON tblPeriodic (Symbol)")},
                  rows, QStringLiteral("INSERT INTO tblPeriodic (Symbol, Atomic_Mass) VALUES (?, ?)"));
}

// A compound file with rows of (Compound, Compoundname, Hill), in the shipped table.
inline QString makeCompounds(const QString& path, const QList<QVariantList>& rows)
{
    QStringList statements{QString::fromLatin1(refschema::kCompoundTable)};
    for (const char* index : refschema::kFormulaIndexes)
        statements << QString::fromLatin1(index);
    for (const char* index : refschema::kNameIndexes)
        statements << QString::fromLatin1(index);
    QList<QVariantList> withSource;
    for (QVariantList row : rows) {
        row << QStringLiteral("test");
        withSource << row;
    }
    return makeDb(path, statements, withSource,
                  QStringLiteral("INSERT INTO Table1 (Compound, Compoundname, Hill, Source) VALUES (?, ?, ?, ?)"));
}

} // namespace fixtures
