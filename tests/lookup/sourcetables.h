#pragma once

// The text tables the reference files are built from, read by the lookup
// tests to check the built files against what the data says.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace sourcetables {

// The source folder, as the build knows it: build trees may lie anywhere.
inline QString sourceFolder()
{
    return QStringLiteral(VORELLE_SOURCE_DIR);
}

struct Row {
    int line = 0;
    QStringList fields;
};

// The rows of a tab-separated file under the source folder: '#' lines and
// blank lines skipped. Empty when the file cannot be read.
inline std::vector<Row> read(const QString& relativePath)
{
    std::vector<Row> rows;
    QFile file(QDir(sourceFolder()).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int line = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (!text.isEmpty() && !text.startsWith(u'#'))
            rows.push_back({line, text.split(u'\t')});
    }
    return rows;
}

} // namespace sourcetables
