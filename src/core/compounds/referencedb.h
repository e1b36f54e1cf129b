#pragma once

#include "core/formula/massanswer.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <variant>

// The reference data files that lie beside the program: one question per
// call, answered from a connection opened for that question alone.
namespace refdb {

inline constexpr const char* kElementsFile = "Elements.mdb";
inline constexpr const char* kCompoundNameFile = "compoundnamedb.mdb";     // formula -> name
inline constexpr const char* kCompoundSymbolFile = "compoundsymboldb.mdb"; // name -> formula

// How long one question may take before it is stopped, and how long it waits
// for a file another program has locked.
inline constexpr int kTimeLimitMs = 1000;
inline constexpr int kBusyWaitMs = 100;

enum class Comparison {
    ColumnRule, // the compared column's own collation (NOCASE in the shipped files)
    ExactCase,  // letter for letter
};

// "In file F, table T, the first row whose column C equals this text: what is column R?"
struct Question {
    QString file;   // a file name in the data folder
    QString table;
    QString column; // compared with the text
    QString text;   // bound as a parameter, exactly as given
    QString result; // the column whose value is wanted
    Comparison comparison = Comparison::ColumnRule;
};

struct Found {
    QVariant value; // null for an empty (NULL) field
};
// NoMatch, Failure and the failure numbers come with the atomic mass answer
// (core/formula/massanswer.h), which the formula mass asks for.
using Answer = std::variant<Found, NoMatch, Failure>;

// "In file F, table T, which values of column C start with this text?" The
// start is compared by the column's own rule (NOCASE in the shipped files:
// letter case aside for A-Z); every character of the text is literal.
struct PrefixQuestion {
    QString file;
    QString table;
    QString column;
    QString prefix; // bound as a parameter, exactly as given
    int limit = 10; // at most this many values
};
// The distinct values in the column's order; empty when none matches.
using ListAnswer = std::variant<QStringList, Failure>;

// The first matching row's values of several columns, in the order asked.
using RowAnswer = std::variant<QVariantList, NoMatch, Failure>;

class ReferenceDb {
public:
    // The files are looked for in `folder`; the program passes its own folder.
    // Each question is stopped after `timeLimitMs` (tests pass a shorter one).
    explicit ReferenceDb(QString folder, int timeLimitMs = kTimeLimitMs);

    // The program folder: where the executable lies.
    static QString programFolder();

    const QString& folder() const { return m_folder; }
    QString path(const QString& file) const;

    // Opens the file read-only (a missing file is a failure, never created, and
    // nothing is ever written beside it), checks that the table is a real
    // table, runs one SELECT with the text bound as a parameter within the time
    // limit, reads at most one row and closes and removes its connection
    // before it returns.
    Answer ask(const Question& question) const;

    // The same for a prefix: one connection, one SELECT by a range of the
    // column's index (so no text is a wildcard), closed before it returns.
    ListAnswer askPrefix(const PrefixQuestion& question) const;

    // Every row's value of the result column where the compared column equals
    // the text, in the file's row order: one connection, one SELECT.
    ListAnswer askAll(const Question& question) const;

    // The first matching row's values of `columns` (the question's result
    // column is not read): one connection, one SELECT.
    RowAnswer askRow(const Question& question, const QStringList& columns) const;

private:
    QString m_folder;
    int m_timeLimitMs = kTimeLimitMs;
};

} // namespace refdb
