#include "namingoracle.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace namingoracle {

std::vector<Row> rows(const QString& sourceDir)
{
    std::vector<Row> result;
    for (const QString& name : QDir(sourceDir).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        QFile file(sourceDir + u'/' + name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList columns = in.readLine().split(u'\t');
            if (columns.size() < 8)
                continue;
            Row row;
            row.file = name;
            row.smiles = columns[4];
            row.key = columns[6];
            row.pubchemName = columns[7];
            row.synonyms = columns.mid(8);
            result.push_back(row);
        }
    }
    return result;
}

QString normalised(QString name)
{
    name = name.trimmed().toLower();
    static const std::pair<const char*, const char*> words[] = {
        {"oxidanylidene", "oxo"}, {"chloranyl", "chloro"}, {"bromanyl", "bromo"}, {"fluoranyl", "fluoro"},
        {"iodanyl", "iodo"}, {"oxidanyl", "hydroxy"}, {"azanyl", "amino"}, {"pentoxy", "pentyloxy"},
        {"hexoxy", "hexyloxy"}, {"heptoxy", "heptyloxy"}, {"octoxy", "octyloxy"}, {"nonoxy", "nonyloxy"},
        {"decoxy", "decyloxy"}, {"enoxy", "enyloxy"}, {";", " "},
    };
    for (const auto& [from, to] : words)
        name.replace(QLatin1String(from), QLatin1String(to));
    // bis(chloro) → dichloro: the multiplier of a simple prefix.
    static const QRegularExpression multiplied(QStringLiteral("\\b(bis|tris|tetrakis)\\(([a-z]+)\\)"));
    QRegularExpressionMatch match;
    while ((match = multiplied.match(name)).hasMatch()) {
        const QString word = match.captured(1);
        const QString simple = word == u"bis" ? QStringLiteral("di") : word == u"tris" ? QStringLiteral("tri") : QStringLiteral("tetra");
        name.replace(match.capturedStart(), match.capturedLength(), simple + match.captured(2));
    }
    name.remove(u'(').remove(u')').remove(u'[').remove(u']').remove(u'{').remove(u'}');
    static const QRegularExpression enyl(QStringLiteral("(en|yn)-1-yl"));
    name.replace(enyl, QStringLiteral("\\1yl"));
    static const QRegularExpression letterHyphen(QStringLiteral("([a-z])-(?=[a-z])"));
    name.replace(letterHyphen, QStringLiteral("\\1"));
    return name;
}

} // namespace namingoracle
