// The placeholders of every translated text: a translation may move them
// where its grammar puts them, but never drops one, adds one, changes a
// locale-aware %L1 into a plain %1, or loses the %n of a plural form.
// Every catalogue translations/vorelle_*.ts present is read, so a new
// language is checked as soon as its file exists.
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Message {
    QString context;
    QString source;
    bool plural = false;
    QStringList translations; // one per plural form; empty when unfinished or gone
};

QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool usable = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText(QXmlStreamReader::SkipChildElements);
            else if (name == QLatin1String("message")) {
                message = {context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
                usable = true;
            } else if (name == QLatin1String("source"))
                message.source = xml.readElementText(QXmlStreamReader::SkipChildElements);
            else if (name == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                usable = type.isEmpty(); // not unfinished, obsolete or vanished
                if (!message.plural)
                    message.translations << xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (name == QLatin1String("numerusform"))
                message.translations << xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (usable)
                messages << message;
            message = {};
            usable = false;
        }
    }
    return messages;
}

// The placeholders of a text, sorted: "%1", "%L2", "%n" (QString::arg()'s
// and tr()'s markers; "%" before anything else is a per cent sign).
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?[1-9][0-9]?|L?n)"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    std::sort(found.begin(), found.end());
    return found;
}

QStringList catalogues()
{
    const QDir folder(QStringLiteral(VORELLE_SOURCE_DIR "/translations"));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("vorelle_*.ts")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

} // namespace

class TestPlaceholders : public QObject {
    Q_OBJECT

private slots:
    void placeholdersKept_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : catalogues())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        QVERIFY(!catalogues().isEmpty());
    }
    void placeholdersKept()
    {
        QFETCH(QString, path);
        const QList<Message> messages = messagesOf(path);
        QVERIFY2(messages.size() > 1000, qPrintable(path));
        QStringList faults;
        for (const Message& message : messages) {
            const QStringList wanted = placeholders(message.source);
            for (const QString& translation : message.translations) {
                QStringList wantedHere = wanted;
                QStringList found = placeholders(translation);
                if (message.plural && !found.contains(QLatin1String("%n")) && wantedHere.contains(QLatin1String("%n"))
                    && message.translations.size() > 1 && translation != message.translations.last()) {
                    // A singular form may spell the one out ("un nucléide"): only
                    // the last form, which covers the many, must show the count.
                    wantedHere.removeAll(QStringLiteral("%n"));
                }
                if (found != wantedHere)
                    faults << QStringLiteral("%1: \"%2\" -> \"%3\" (%4 for %5)")
                                  .arg(message.context, message.source.left(80), translation.left(80),
                                       found.join(u' '), wantedHere.join(u' '));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The check itself: a translation that drops, adds or changes a
    // placeholder is told apart from one that only moves them.
    void placeholdersCompared_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("same");
        QTest::newRow("moved") << "%1 at %2" << "%2: %1" << true;
        QTest::newRow("per cent signs") << "x 100% = %1%" << "x 100 % = %1 %" << true;
        QTest::newRow("dropped") << "%1 at %2" << "%1" << false;
        QTest::newRow("added") << "%1" << "%1 %2" << false;
        QTest::newRow("renumbered") << "%1 and %2" << "%1 und %3" << false;
        QTest::newRow("locale marker lost") << "%L1 g" << "%1 g" << false;
        QTest::newRow("count lost") << "%n atoms" << "Atome" << false;
        QTest::newRow("ten and one") << "%10 and %1" << "%1 und %10" << true;
    }
    void placeholdersCompared()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, same);
        QCOMPARE(placeholders(source) == placeholders(translation), same);
    }
};

VORELLE_TEST_CLASS(TestPlaceholders)
#include "tst_placeholders.moc"
