#include "core/text/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <string_view>

namespace language {
namespace {

// A row of translations/languages.tsv.
struct Row {
    std::string_view code;
    std::string_view ownName;
    std::string_view desktopTags; // blank-separated; "!" before a tag refuses it
};

constexpr Row kLanguages[] = {
#include "languages.inc"
};

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The translators in use; made on the first switch to a translated language,
// so an English start never constructs them.
struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString code = QStringLiteral("en");
};

Installed& installed()
{
    static Installed state;
    return state;
}

// "de_DE.UTF-8", "zh-Hans-CN", "de@euro" -> "de-de", "zh-hans-cn", "de": the
// tag in lower case with "-" between its parts, without encoding or modifier.
QString desktopTag(const QString& name)
{
    QString tag = name.trimmed().toLower();
    qsizetype end = 0;
    while (end < tag.size() && tag[end] != u'.' && tag[end] != u'@')
        ++end;
    tag.truncate(end);
    return tag.replace(u'_', u'-');
}

// The language a desktop tag asks for: the code of the row whose tag is the
// longest prefix of it (at a "-"), "en" for English; empty when no row
// answers it or the longest prefix is refused ("zh-hant" of "zh-hant-tw").
QString codeFor(const QString& tag)
{
    QString best;
    qsizetype bestLength = 0;
    for (const Row& row : kLanguages) {
        for (const QString& entry : text(row.desktopTags).split(u' ', Qt::SkipEmptyParts)) {
            const bool refused = entry.startsWith(u'!');
            const QString prefix = (refused ? entry.mid(1) : entry).toLower();
            const bool matches = tag == prefix || tag.startsWith(prefix + u'-');
            if (matches && prefix.size() > bestLength) {
                bestLength = prefix.size();
                best = refused ? QString() : text(row.code);
            }
        }
    }
    return best;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

QStringList translated()
{
    QStringList codes = spoken();
    codes.removeAll(QStringLiteral("en"));
    return codes;
}

QStringList spoken()
{
    QStringList codes;
    for (const Row& row : kLanguages)
        codes << text(row.code);
    return codes;
}

QString ownName(const QString& code)
{
    for (const Row& row : kLanguages)
        if (code == text(row.code))
            return text(row.ownName);
    return {};
}

QString choose(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        const QString code = codeFor(desktopTag(name));
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QStringList fromEnvironment()
{
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX"))
        return {QStringLiteral("en")};
    QStringList wanted = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (!locale.isEmpty())
        wanted.append(locale);
    return wanted;
}

QString current()
{
    return installed().code;
}

QString apply(const QString& code)
{
    Installed& state = installed();
    const QString wanted = translated().contains(code) ? code : QStringLiteral("en");
    if (wanted == state.code)
        return state.code;
    remove(state.program);
    remove(state.qt);
    state.code = QStringLiteral("en");
    if (wanted == QLatin1String("en"))
        return state.code;

    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/vorelle_") + wanted + QStringLiteral(".qm")))
        return state.code; // a build without this translation speaks English
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        qt.reset(); // Qt's own texts stay English; the program's are still translated
    QCoreApplication::installTranslator(program.get());
    state.program = std::move(program);
    state.qt = std::move(qt);
    state.code = wanted;
    return state.code;
}

} // namespace language
