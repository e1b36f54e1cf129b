#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Text for a terminal: aligned columns, and nothing that a terminal would
// take as a command.
namespace cli {

// Rows of cells as lines of text: each column as wide as its widest cell,
// columns two blanks apart, the first column aligned left and the others
// right, so that figures line up by their last digit. No trailing blanks.
QString alignedTable(const QList<QStringList>& rows);

// Every line of `text` moved right by `blanks` blanks.
QString indented(const QString& text, int blanks);

// `text` safe to write to a terminal: CR LF becomes LF; every other hidden
// character (quoting::isHidden: control characters, direction marks,
// invisible and format characters) is written as \x1B or \u202E.
QString forTerminal(const QString& text);

} // namespace cli
