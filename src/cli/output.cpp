#include "cli/output.h"

#include "cli/textlayout.h"
#include "core/text/numbers.h"
#include "core/text/quoting.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli {
namespace {

// The first error of a write to stdout (an errno value), kept for the message:
// later calls may change errno before the program ends.
int g_stdoutError = 0;

// A string with each surrogate that has no partner written as its code.
QString pairedSurrogates(const QString& text)
{
    QString paired;
    paired.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            paired += c;
            paired += text[++i];
        } else if (c.isSurrogate()) {
            paired += quoting::escapedHidden(QStringView(text).mid(i, 1));
        } else {
            paired += c;
        }
    }
    return paired;
}

QJsonValue forScripts(const QJsonValue& value);

QJsonObject forScripts(const QJsonObject& object)
{
    QJsonObject shown;
    for (auto it = object.begin(); it != object.end(); ++it)
        shown.insert(pairedSurrogates(it.key()), forScripts(it.value()));
    return shown;
}

// Figures rounded to 15 significant digits, which the shortest form JSON
// writes then shows with no more; strings with their surrogates paired.
QJsonValue forScripts(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.isDouble() && !std::isfinite(value.toDouble()) ? QJsonValue()
                                                                   : QJsonValue(numbers::formatGeneralC(value.toDouble()).toDouble());
    case QJsonValue::String:
        return pairedSurrogates(value.toString());
    case QJsonValue::Array: {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array.append(forScripts(item));
        return array;
    }
    case QJsonValue::Object:
        return forScripts(value.toObject());
    default:
        return value;
    }
}

void jsonEscape(QString& out, char16_t unit)
{
    out += QStringLiteral("\\u") + QString::number(unit, 16).rightJustified(4, u'0');
}

} // namespace

void writeBytes(std::FILE* stream, const QByteArray& bytes)
{
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    if (stream == stdout && written != std::size_t(bytes.size()) && g_stdoutError == 0)
        g_stdoutError = errno != 0 ? errno : EIO;
}

void write(std::FILE* stream, const QString& text)
{
    writeBytes(stream, forTerminal(text).toUtf8());
}

QByteArray jsonLine(const QJsonObject& object)
{
    // Outside strings JSON is ASCII, so every other character met here is in a string.
    const QString text = QString::fromUtf8(QJsonDocument(forScripts(object)).toJson(QJsonDocument::Compact));
    QString line;
    line.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!quoting::isHidden(c)) {
            line += text.mid(i, pair ? 2 : 1);
        } else {
            jsonEscape(line, text[i].unicode());
            if (pair)
                jsonEscape(line, text[i + 1].unicode());
        }
        if (pair)
            ++i;
    }
    return line.toUtf8() + '\n';
}

bool stdoutFailed()
{
    return g_stdoutError != 0 || std::ferror(stdout);
}

int delivered(int status)
{
    errno = 0;
    if (std::fflush(stdout) != 0 && g_stdoutError == 0)
        g_stdoutError = errno != 0 ? errno : EIO;
    if (!stdoutFailed())
        return status;
    const int error = g_stdoutError != 0 ? g_stdoutError : EIO;
    write(stderr, QCoreApplication::translate("CommandLine", "vorelle: cannot write to standard output: %1\n").arg(QString::fromLocal8Bit(std::strerror(error))));
    return std::max(status, kWriteFailed);
}

} // namespace cli
