// One term, one translation: every catalogue translations/vorelle_<code>.ts
// is read against its language's terminology table,
// translations/terminology/<code>.tsv (term, translation, match, avoid,
// source; match and avoid are case-insensitive regular expressions, the
// variants to avoid separated by |). A message whose English text holds a
// listed term must use the table's translation of it (the match expression,
// which covers inflected forms), must not use an avoided variant, and must
// not leave the English term standing. translations/terminology/exceptions.tsv lists the few
// messages where the English word means something else; each carries its
// reason, and an exception no message needs any more fails too.
#include "support/testmain.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

const QString terminologyDir = QStringLiteral(VORELLE_SOURCE_DIR "/translations/terminology");
const QString translationsDir = QStringLiteral(VORELLE_SOURCE_DIR "/translations");
constexpr int fewestTerms = 80;

constexpr auto caseless = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

struct Term {
    QString term;
    QString translation;
    QRegularExpression english; // the English term, word by word, plural s allowed
    QRegularExpression match;
    QRegularExpression avoid; // invalid pattern when nothing is avoided
    int line = 0;
};

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
};

struct Exception {
    QStringList languages; // codes, or * for every language
    QString term;
    QString source;
    bool used = false;
};

// The English term as a pattern: whole words, a blank or hyphen inside it
// standing for either ("half-life", "Half Life"), and an optional plural s.
QRegularExpression englishPattern(const QString& term)
{
    QString pattern;
    for (const QChar c : term) {
        if (c == u' ' || c == u'-')
            pattern += QStringLiteral("[\\s\\-]+");
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    // Not part of a file name such as Elements.mdb either, nor a command as it is
    // typed ("vorelle decay", "decay --time"), which stays English in every language.
    return QRegularExpression(QStringLiteral("(?<![\\w])(?<!vorelle )") + pattern
                                  + QStringLiteral("s?(?![\\w]|\\.\\w|\\s+--)"),
                              caseless);
}

// A text as a reader sees it: without the & that marks an accelerator
// ("&&" is a plain ampersand), and without rich-text tags.
QString plain(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    text.remove(tag);
    text.remove(accelerator);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

struct Table {
    QList<Term> terms;
    QStringList faults;
};

Table readTable(const QString& path)
{
    Table table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        table.faults << QStringLiteral("cannot read ") + path;
        return table;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool header = true;
    QStringList seen;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const QString where = QFileInfo(path).fileName() + u':' + QString::number(i + 1) + QStringLiteral(": ");
        if (header) {
            header = false;
            if (fields != QStringList{"term", "translation", "match", "avoid", "source"})
                table.faults << where + QStringLiteral("the header must be term, translation, match, avoid, source");
            continue;
        }
        if (fields.size() != 5) {
            table.faults << where + QStringLiteral("%1 fields, not 5").arg(fields.size());
            continue;
        }
        Term term;
        term.term = fields[0].trimmed();
        term.translation = fields[1].trimmed();
        term.line = i + 1;
        if (term.term.isEmpty() || term.translation.isEmpty() || fields[4].trimmed().isEmpty())
            table.faults << where + QStringLiteral("term, translation and source must not be empty");
        if (seen.contains(term.term.toLower()))
            table.faults << where + QStringLiteral("\"%1\" is listed twice").arg(term.term);
        seen << term.term.toLower();
        term.english = englishPattern(term.term);
        const QString match = fields[2].trimmed();
        term.match =
            QRegularExpression(match.isEmpty() ? QRegularExpression::escape(term.translation) : match, caseless);
        if (!term.match.isValid())
            table.faults << where + QStringLiteral("match: ") + term.match.errorString();
        else if (!term.match.match(term.translation).hasMatch())
            table.faults << where + QStringLiteral("the match expression does not match the translation itself");
        if (!fields[3].trimmed().isEmpty()) {
            term.avoid = QRegularExpression(fields[3].trimmed(), caseless);
            if (!term.avoid.isValid())
                table.faults << where + QStringLiteral("avoid: ") + term.avoid.errorString();
            else if (term.avoid.match(term.translation).hasMatch())
                table.faults << where + QStringLiteral("the translation is one of the variants to avoid");
        } else {
            term.avoid = QRegularExpression(QStringLiteral("("));
        }
        table.terms << term;
    }
    return table;
}

// The text of a <source> or <translation> element or of one plural form;
// Qt Linguist writes a carriage return as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    const QStringView name = xml.name();
    const QString own = name.toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QStringLiteral("value")).toString().toInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == own)
            break;
    }
    return text;
}

QList<Message> readCatalogue(const QString& path, QString* fault)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *fault = QStringLiteral("cannot read ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    bool current = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                message = Message{context, {}, {}};
                numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            } else if (xml.name() == u"source") {
                message.source = elementText(xml);
            } else if (xml.name() == u"translation") {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                current = type != u"obsolete" && type != u"vanished";
                if (numerus)
                    continue; // its plural forms follow
                const QString text = elementText(xml);
                if (message.translations.isEmpty() && !text.trimmed().isEmpty())
                    message.translations << text;
            } else if (xml.name() == u"numerusform") {
                message.translations << elementText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (current)
                messages << message;
        }
    }
    if (xml.hasError())
        *fault = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QList<Exception> readExceptions(QStringList* faults)
{
    QList<Exception> exceptions;
    QFile file(terminologyDir + QStringLiteral("/exceptions.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return exceptions;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool header = true;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty() || lines[i].startsWith(u'#'))
            continue;
        const QStringList fields = lines[i].split(u'\t');
        if (header) {
            header = false;
            if (fields != QStringList{"language", "term", "source", "reason"})
                *faults << QStringLiteral("exceptions.tsv: the header must be language, term, source, reason");
            continue;
        }
        if (fields.size() != 4 || fields[3].trimmed().isEmpty()) {
            *faults << QStringLiteral("exceptions.tsv:%1: four fields, the last the reason").arg(i + 1);
            continue;
        }
        exceptions << Exception{fields[0].split(u' ', Qt::SkipEmptyParts), fields[1].trimmed(), fields[2].trimmed()};
    }
    return exceptions;
}

// The terms an English text holds in their own right: a term found only
// inside a longer listed term ("substance" in "amount of substance", "yield"
// in "actual yield") is that term's business.
QList<const Term*> termsIn(const QString& source, const QList<Term>& terms)
{
    const QString english = plain(source);
    struct Span {
        const Term* term;
        qsizetype start;
        qsizetype end;
    };
    QList<Span> spans;
    for (const Term& term : terms) {
        QRegularExpressionMatchIterator found = term.english.globalMatch(english);
        while (found.hasNext()) {
            const QRegularExpressionMatch one = found.next();
            spans << Span{&term, one.capturedStart(), one.capturedEnd()};
        }
    }
    QList<const Term*> held;
    for (const Span& span : spans) {
        const bool inside = std::any_of(spans.begin(), spans.end(), [&](const Span& other) {
            return other.term != span.term && other.start <= span.start && span.end <= other.end
                && other.end - other.start > span.end - span.start;
        });
        if (!inside && !held.contains(span.term))
            held << span.term;
    }
    return held;
}

// What is wrong with one translation of a term the English text holds;
// empty when it is translated as the table says.
QString termFault(const Term& term, const QString& translation)
{
    const QString translated = plain(translation);
    if (term.avoid.isValid()) {
        const QRegularExpressionMatch avoided = term.avoid.match(translated);
        if (avoided.hasMatch())
            return QStringLiteral("uses \"%1\", to be avoided for \"%2\"").arg(avoided.captured(), term.term);
    }
    // The English word left standing, unless it is also the word the
    // language writes (German "Element", Spanish "moles").
    QRegularExpressionMatchIterator left = term.english.globalMatch(translated);
    while (left.hasNext()) {
        const QString word = left.next().captured();
        if (!term.match.match(word).hasMatch())
            return QStringLiteral("leaves \"%1\" in English").arg(word);
    }
    if (!term.match.match(translated).hasMatch())
        return QStringLiteral("does not translate \"%1\" as \"%2\"").arg(term.term, term.translation);
    return {};
}

QStringList languagesWithTables()
{
    QStringList codes;
    const QStringList tables = QDir(terminologyDir).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& table : tables) {
        const QString code = QFileInfo(table).completeBaseName();
        if (code != u"exceptions")
            codes << code;
    }
    return codes;
}

Term makeTerm(const QString& term, const QString& translation, const QString& match, const QString& avoid)
{
    Term made;
    made.term = term;
    made.translation = translation;
    made.english = englishPattern(term);
    made.match = QRegularExpression(match.isEmpty() ? QRegularExpression::escape(translation) : match, caseless);
    made.avoid = QRegularExpression(avoid.isEmpty() ? QStringLiteral("(") : avoid, caseless);
    return made;
}

} // namespace

class TestTerminology : public QObject {
    Q_OBJECT

private slots:
    // The check itself, on made-up messages: it must find each kind of
    // fault and pass the right translation.
    void findsEveryKindOfFault_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("avoid");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QString>("fault"); // the start of the fault, empty for none

        const QString mm = QStringLiteral("molar mass");
        const QString de = QStringLiteral("molare Masse");
        const QString deMatch = QStringLiteral("molar(e|en|er)? Masse");
        const QString deAvoid = QStringLiteral("Molmasse|Atommasse \\(g/mol\\)");
        QTest::newRow("right, inflected") << mm << de << deMatch << deAvoid << "Molar mass of %1"
                                          << "Die molaren Masse von %1" << "";
        QTest::newRow("another translation") << mm << de << deMatch << deAvoid << "Molar mass:"
                                             << "Formelmasse:" << "does not translate";
        QTest::newRow("avoided variant") << mm << de << deMatch << deAvoid << "the molar mass"
                                         << "die Molmasse" << "uses \"Molmasse\"";
        QTest::newRow("left in English") << mm << de << deMatch << deAvoid << "Molar mass"
                                         << "Molar mass (molare Masse)" << "leaves \"Molar mass\"";
        QTest::newRow("plural in the source") << "isotope" << "Isotop" << "" << "" << "Isotopes of %1"
                                              << "Nuklide von %1" << "does not translate";
        QTest::newRow("whole words only") << "mole" << "Mol" << "\\bMol" << "" << "molecules and moles"
                                          << "Moleküle und Mol" << "";
        QTest::newRow("not a word of the source") << "mole" << "Mol" << "\\bMol" << "" << "three molecules"
                                                  << "drei Moleküle" << "";
        QTest::newRow("blank or hyphen") << "half-life" << "Halbwertszeit" << "" << "" << "Half Life:"
                                         << "Lebensdauer:" << "does not translate";
        QTest::newRow("accelerator inside a word") << "half-life" << "demi-vie" << "" << "" << "Use its &half-life"
                                                   << "Utiliser sa demi-&vie" << "";
        QTest::newRow("inside a longer term") << "substance" << "Stoff" << "" << "" << "amount of substance"
                                              << "Stoffmenge" << "";
        QTest::newRow("on its own beside a longer term")
            << "substance" << "Stoff" << "\\bStoff\\b" << "" << "the amount of substance of a substance"
            << "die Stoffmenge einer Materie"
            << "does not translate";
        QTest::newRow("file name") << "element" << "élément" << "" << "" << "Elements.mdb is read"
                                   << "Elements.mdb est lu" << "";
        QTest::newRow("command as typed") << "decay" << "rozpad" << "" << "" << "the time of decay --time, as in vorelle decay C-14"
                                          << "czas rozpadu, jak w decay --time i vorelle decay C-14" << "";
        QTest::newRow("English word the language writes too") << "mole" << "mol" << "\\bmol(es)?\\b" << ""
                                                             << "Number of moles" << "Número de moles" << "";
        QTest::newRow("written alike") << "solution" << "solution" << "" << "" << "mL of solution"
                                       << "mL de solution" << "";
    }
    void findsEveryKindOfFault()
    {
        QFETCH(QString, term);
        QFETCH(QString, translation);
        QFETCH(QString, match);
        QFETCH(QString, avoid);
        QFETCH(QString, source);
        QFETCH(QString, translated);
        QFETCH(QString, fault);
        const QList<Term> terms{makeTerm(term, translation, match, avoid),
                                makeTerm(QStringLiteral("amount of substance"), QStringLiteral("Stoffmenge"), {}, {})};
        QString found;
        for (const Term* held : termsIn(source, terms)) {
            if (held->term == term)
                found = termFault(*held, translated);
        }
        if (fault.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.startsWith(fault), qPrintable(found.isEmpty() ? QStringLiteral("no fault found") : found));
    }

    // Every table is in the shared form and long enough; its expressions
    // compile and accept the table's own translation.
    void tablesAreWellFormed_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList codes = languagesWithTables();
        if (codes.isEmpty())
            QSKIP("no terminology table");
        for (const QString& code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void tablesAreWellFormed()
    {
        QFETCH(QString, code);
        const Table table = readTable(terminologyDir + u'/' + code + QStringLiteral(".tsv"));
        QVERIFY2(table.faults.isEmpty(), qPrintable(table.faults.join(u'\n')));
        QVERIFY2(table.terms.size() >= fewestTerms,
                 qPrintable(QStringLiteral("%1 terms, fewer than %2").arg(table.terms.size()).arg(fewestTerms)));
    }

    // Every message of every catalogue that has a table, against it.
    void cataloguesUseTheirTerms()
    {
        QStringList faults;
        QList<Exception> exceptions = readExceptions(&faults);
        int checked = 0;
        for (const QString& code : languagesWithTables()) {
            const QString cataloguePath = translationsDir + QStringLiteral("/vorelle_") + code + QStringLiteral(".ts");
            if (!QFile::exists(cataloguePath))
                continue; // a table written before its catalogue
            const Table table = readTable(terminologyDir + u'/' + code + QStringLiteral(".tsv"));
            QString fault;
            const QList<Message> messages = readCatalogue(cataloguePath, &fault);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY2(messages.size() > 100, qPrintable(cataloguePath));
            ++checked;
            for (const Message& message : messages) {
                for (const Term* term : termsIn(message.source, table.terms)) {
                    for (const QString& translation : message.translations) {
                        const QString found = termFault(*term, translation);
                        if (found.isEmpty())
                            continue;
                        const auto excepted = std::find_if(exceptions.begin(), exceptions.end(), [&](const Exception& e) {
                            return (e.languages.contains(code) || e.languages.contains(QStringLiteral("*")))
                                && e.term == term->term
                                && e.source == message.source.trimmed();
                        });
                        if (excepted != exceptions.end()) {
                            excepted->used = true;
                            continue;
                        }
                        faults << QStringLiteral("%1 [%2] \"%3\" → \"%4\": %5")
                                      .arg(code, message.context, message.source.simplified(),
                                           translation.simplified(), found);
                        break;
                    }
                }
            }
        }
        if (checked == 0)
            QSKIP("no catalogue has a terminology table");
        for (const Exception& exception : exceptions) {
            if (!exception.used)
                faults << QStringLiteral("exceptions.tsv: no message needs the exception for \"%1\" in \"%2\" (%3)")
                              .arg(exception.term, exception.source, exception.languages.join(u' '));
        }
        // One line each: a message of QTest's own is cut short.
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }
};

VORELLE_TEST_CLASS(TestTerminology)
VORELLE_TEST_MAIN_CORE()
#include "tst_terminology.moc"
