#include "core/text/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace language {
namespace {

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

// "de_DE.UTF-8", "de-AT", "de@euro" -> "de".
QString primaryCode(const QString& name)
{
    QString code = name.trimmed().toLower();
    qsizetype end = 0;
    while (end < code.size() && code[end] >= u'a' && code[end] <= u'z')
        ++end;
    code.truncate(end);
    return code;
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
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString choose(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        const QString code = primaryCode(name);
        if (code == QLatin1String("en") || translated().contains(code))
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
