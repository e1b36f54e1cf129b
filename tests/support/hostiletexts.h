#pragma once

// Texts a student (or a cat on the keyboard) may put into any box: blanks,
// quotes and SQL, wildcards, huge texts, control characters, broken UTF-16,
// right-to-left and combining text, and numbers in notations the program does
// not read. Shared by the random user walk and the hostile-input table.

#include <QList>
#include <QString>

namespace testsupport {

struct HostileText {
    const char* name; // unique, for data-table rows
    QString text;
};

inline QString hugeText(qsizetype size, QChar fill)
{
    return QString(size, fill);
}

inline const QList<HostileText>& hostileTexts()
{
    static const QList<HostileText> texts = {
        {"empty", QString()},
        {"blanks only", QStringLiteral("     ")},
        {"tab and line breaks", QStringLiteral("\t\r\n")},
        {"apostrophe", QStringLiteral("O'")},
        {"apostrophes only", QStringLiteral("''''")},
        {"double quotes", QStringLiteral("\"Ca\"")},
        {"sql always true", QStringLiteral("' OR '1'='1")},
        {"sql drop table", QStringLiteral("\"; DROP TABLE tblPeriodic; --")},
        {"sql delete", QStringLiteral("Ca'; DELETE FROM Table1; --")},
        {"sql comment", QStringLiteral("Ca' --")},
        {"bracketed column", QStringLiteral("[Symbol]")},
        {"percent", QStringLiteral("%")},
        {"underscore", QStringLiteral("_")},
        {"like pattern", QStringLiteral("C%")},
        {"like one letter", QStringLiteral("C_")},
        {"backslash", QStringLiteral("\\")},
        {"100000 letters", hugeText(100000, QLatin1Char('C'))},
        {"100000 digits", hugeText(100000, QLatin1Char('9'))},
        {"a megabyte of letters", hugeText(1 << 20, QLatin1Char('C'))},
        {"markup heading", QStringLiteral("<h1>Big Text</h1>")},
        {"isolate closer then override", QString::fromUtf8("\u2069\u202eaC")},
        {"NUL", QString(QChar(0))},
        {"symbol then NUL", QStringLiteral("Ca") + QChar(0)},
        {"control characters", QStringLiteral("\x01\x02\x1b[31m\x7f")},
        {"lone high surrogate", QString(QChar(0xD800))},
        {"lone low surrogate before symbol", QString(QChar(0xDC00)) + QStringLiteral("Ca")},
        {"arabic", QString::fromUtf8("\u0643\u0627\u0644\u0633\u064a\u0648\u0645")},
        {"right-to-left override", QString::fromUtf8("\u202eaC")},
        {"hebrew", QString::fromUtf8("\u05de\u05d9\u05dd")},
        {"emoji", QString::fromUtf8("\U0001F9EA\u2697\uFE0F")},
        {"combining accent", QString::fromUtf8("C\u0301a")},
        {"zero-width space", QString::fromUtf8("C\u200Ba")},
        {"1E999", QStringLiteral("1E999")},
        {"-1E999", QStringLiteral("-1E999")},
        {"1E-999", QStringLiteral("1E-999")},
        {"NaN", QStringLiteral("NaN")},
        {"Infinity", QStringLiteral("Infinity")},
        {"-Infinity", QStringLiteral("-Infinity")},
        {"1D2", QStringLiteral("1D2")},
        {"comma 5", QStringLiteral(",5")},
        {"full-width digits", QString::fromUtf8("\uFF11\uFF12")},
        {"arabic-indic digit", QString::fromUtf8("\u0663")},
        {"thousands comma", QStringLiteral("1,000")},
        {"thousands stops", QStringLiteral("1.000.000")},
        {"blank inside number", QStringLiteral("1 2")},
        {"hexadecimal", QStringLiteral("0x10")},
        {"plus sign", QStringLiteral("+5")},
        {"trailing stop", QStringLiteral("5.")},
        {"minus zero", QStringLiteral("-0")},
        {"zero", QStringLiteral("0")},
        {"just beyond quantity", QStringLiteral("32768")},
        {"count beyond any integer", QStringLiteral("C99999999999999999999")},
        {"open brackets", QString(200, QLatin1Char('('))},
        {"deep nesting", QString(500, QLatin1Char('(')) + QStringLiteral("H") + QString(500, QLatin1Char(')'))},
    };
    return texts;
}

} // namespace testsupport
