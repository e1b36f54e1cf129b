#include "cli/textlayout.h"

#include "core/text/quoting.h"

#include <algorithm>

namespace cli {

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
    return quoting::escapedHidden(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace cli
