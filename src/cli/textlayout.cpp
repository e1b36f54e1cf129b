#include "cli/textlayout.h"

#include <algorithm>

namespace cli {
namespace {

bool isHidden(char16_t c)
{
    return (c >= 0x200B && c <= 0x200F)    // zero-width space, joiners, direction marks
        || (c >= 0x202A && c <= 0x202E)    // embeddings and overrides
        || (c >= 0x2066 && c <= 0x2069)    // isolates
        || c == 0x061C || c == 0xFEFF;     // Arabic letter mark, zero-width no-break space
}

// "\x1B", "\u202E": the character's code in hexadecimal.
QString escaped(QLatin1String prefix, char16_t unit, int digits)
{
    return prefix + QString::number(unit, 16).toUpper().rightJustified(digits, u'0');
}

} // namespace

QString alignedTable(const QList<QStringList>& rows)
{
    QList<qsizetype> widths;
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column == widths.size())
                widths << 0;
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += QStringLiteral("  ");
            line += column == 0 ? row[column].leftJustified(widths[column]) : row[column].rightJustified(widths[column]);
        }
        while (line.endsWith(u' '))
            line.chop(1);
        lines << line;
    }
    return lines.join(u'\n');
}

QString indented(const QString& text, int blanks)
{
    const QString margin(blanks, u' ');
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line.prepend(margin);
    return lines.join(u'\n');
}

QString forTerminal(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    const QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar c : lines) {
        const char16_t unit = c.unicode();
        if (unit == u'\n' || unit == u'\t')
            safe += c;
        else if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0))
            safe += escaped(QLatin1String("\\x"), unit, 2);
        else if (isHidden(unit))
            safe += escaped(QLatin1String("\\u"), unit, 4);
        else
            safe += c;
    }
    return safe;
}

} // namespace cli
