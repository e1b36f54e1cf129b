#include "core/text/timetext.h"

#include "core/text/quoting.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace timetext {
namespace {

// No time a person types is longer; a longer text is refused before any
// number reader sees it (a hundred thousand digits took seconds).
constexpr qsizetype kLongestTime = 64;

QString tr(const char* text)
{
    return QCoreApplication::translate("timetext", text);
}

// The figure at the start of `text`: digits, the locale's decimal sign and
// group separator, a full stop, a comma, a sign and an exponent ("1e3").
qsizetype figureLength(QStringView text, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    qsizetype end = 0;
    while (end < text.size()) {
        const QChar c = text[end];
        const bool exponent = (c == u'e' || c == u'E') && end > 0 && text[end - 1].isDigit() && end + 1 < text.size()
            && (text[end + 1].isDigit() || ((text[end + 1] == u'+' || text[end + 1] == u'-') && end + 2 < text.size() && text[end + 2].isDigit()));
        const bool sign = (c == u'+' || c == u'-') && (end == 0 || text[end - 1] == u'e' || text[end - 1] == u'E');
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'.' && c != u',' && !decimal.contains(c) && !group.contains(c) && !exponent && !sign)
            break;
        end += exponent && (text[end + 1] == u'+' || text[end + 1] == u'-') ? 2 : 1;
    }
    return end;
}

// The figure read the user's way ("1,5" and "11.400" under German), else
// with a full stop and no grouping ("1.5" anywhere).
std::optional<double> figure(QStringView text, const QLocale& locale)
{
    bool ok = false;
    double value = locale.toDouble(text, &ok);
    if (ok)
        return value;
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    value = plain.toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// True when the figure is well formed but beyond a double ("1e400").
bool beyondNumbers(QStringView text)
{
    const std::string plain = text.toString().replace(u',', u'.').toStdString();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(plain.c_str(), &end);
    return errno == ERANGE && std::abs(value) > 1 && end == plain.c_str() + plain.size();
}

} // namespace

const Unit* findUnit(QStringView word)
{
    const auto it = std::find_if(std::begin(kUnits), std::end(kUnits), [&](const Unit& unit) {
        return word.compare(QString::fromUtf8(unit.word), Qt::CaseInsensitive) == 0;
    });
    return it == std::end(kUnits) ? nullptr : &*it;
}

bool isBareNumber(QStringView text, const QLocale& locale)
{
    text = text.trimmed();
    if (text.size() > kLongestTime)
        return false;
    const qsizetype length = figureLength(text, locale);
    return length > 0 && length == text.size() && figure(text, locale).has_value();
}

std::variant<double, QString> read(QStringView typed, const QLocale& locale)
{
    const QStringView text = typed.trimmed();
    const QString shown = quoting::quoted(text);
    const qsizetype length = text.size() > kLongestTime ? 0 : figureLength(text, locale);
    const QStringView number = text.left(length);
    const QStringView unitWord = text.mid(length).trimmed();
    const std::optional<double> value = length > 0 ? figure(number, locale) : std::nullopt;
    if (!value) {
        if (length > 0 && beyondNumbers(number))
            //: %1 the time as typed
            return tr("The time %1 is too large for a number.").arg(shown);
        //: %1 the time as typed. Keep the units' symbols (min, d, y).
        return tr("%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.").arg(shown);
    }
    if (!std::isfinite(*value))
        return tr("The time %1 is too large for a number.").arg(shown);
    if (*value < 0)
        //: %1 the time as typed
        return tr("The time %1 is negative; time does not run backwards.").arg(shown);
    if (unitWord.isEmpty())
        //: %1 the time as typed. Keep the units' symbols (s, min, h, d, y).
        return tr("The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).").arg(shown);
    const Unit* unit = findUnit(unitWord);
    if (!unit)
        //: %1 the time as typed, %2 the part of it that is no unit. Keep the units' symbols.
        return tr("%1 is not a time: %2 is no unit of time; use s, min, h, d or y.").arg(shown, quoting::quoted(unitWord));
    const double seconds = *value * unit->seconds;
    if (!std::isfinite(seconds))
        return tr("The time %1 is too large for a number.").arg(shown);
    return seconds;
}

} // namespace timetext
