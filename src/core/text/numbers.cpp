#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace numbers {

QString formatGeneralC(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0.0)
        return QStringLiteral("0"); // never "-0"
    // %.15G rounds to 15 significant digits, drops trailing zeros and switches to
    // exponent form below 1E-4 and from 1E15 up, with a signed two-digit exponent.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return QString::fromLatin1(buffer);
}

QString formatGeneral(double value)
{
    QString text = formatGeneralC(value);
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

namespace {

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the leading number of a text into an ASCII string that from_chars
// understands, and estimates its decimal order of magnitude so that an
// out-of-range result can be told apart as overflow or underflow.
struct LeadingNumberText {
    std::string ascii;
    bool negative = false;
    long long magnitude = 0; // position of the first significant digit, plus the exponent
    bool hasDigits = false;
};

LeadingNumberText scanLeadingNumber(QStringView text)
{
    LeadingNumberText result;
    enum class Stage { Sign, Mantissa, ExponentSign, ExponentDigits } stage = Stage::Sign;
    bool seenPoint = false;
    bool seenSignificant = false;
    long long integerDigits = 0;   // significant digits before the point
    long long leadingFraction = 0; // zeros after the point before the first significant digit
    long long exponent = 0;
    bool exponentNegative = false;
    constexpr long long kExponentCap = 100000000; // far beyond any double, far below overflow

    for (const QChar c : text) {
        if (isSkippedBlank(c))
            continue;
        switch (stage) {
        case Stage::Sign:
            stage = Stage::Mantissa;
            if (c == u'+' || c == u'-') {
                result.negative = c == u'-';
                continue;
            }
            [[fallthrough]];
        case Stage::Mantissa:
            if (isAsciiDigit(c)) {
                result.hasDigits = true;
                if (c != u'0')
                    seenSignificant = true;
                if (!seenPoint && seenSignificant)
                    ++integerDigits;
                if (seenPoint && !seenSignificant)
                    ++leadingFraction;
                result.ascii.push_back(char(c.unicode()));
                continue;
            }
            if (c == u'.' && !seenPoint) {
                seenPoint = true;
                result.ascii.push_back('.');
                continue;
            }
            if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && result.hasDigits) {
                stage = Stage::ExponentSign;
                continue;
            }
            goto done;
        case Stage::ExponentSign:
            stage = Stage::ExponentDigits;
            if (c == u'+' || c == u'-') {
                exponentNegative = c == u'-';
                continue;
            }
            [[fallthrough]];
        case Stage::ExponentDigits:
            if (isAsciiDigit(c)) {
                exponent = std::min(kExponentCap, exponent * 10 + (c.unicode() - u'0'));
                continue;
            }
            goto done;
        }
    }
done:
    if (exponentNegative)
        exponent = -exponent;
    if (result.hasDigits && exponent != 0)
        result.ascii += 'e' + std::to_string(exponent);
    result.magnitude = (integerDigits > 0 ? integerDigits : -leadingFraction) + exponent;
    return result;
}

} // namespace

double leadingNumber(QStringView text)
{
    const LeadingNumberText scanned = scanLeadingNumber(text);
    if (!scanned.hasDigits)
        return 0.0;
    double value = 0.0;
    const char* first = scanned.ascii.data();
    const char* last = first + scanned.ascii.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        value = scanned.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0.0;
    return scanned.negative ? -value : value;
}

std::optional<std::int16_t> toQuantity(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    // C notation first, without digit grouping: C's "," is no decimal sign, and
    // reading "40,078" as 40078 would take a comma user's decimal for a thousands mark.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = c.toDouble(trimmed, &ok);
    if (!ok && QLocale().language() != QLocale::C) // then the user's own notation
        value = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // default rounding: halves to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<QString> withFullStop(QStringView text, QChar userDecimal)
{
    const qsizetype commas = text.count(u',');
    if (commas == 0)
        return text.toString();
    // A comma is a decimal sign only for a user who writes decimals with one,
    // and only as the one separator of the number: "1.234,5" and "1,234,5"
    // could be read with or without thousands marks, so they are not read.
    if (userDecimal != u',' || commas > 1 || text.contains(u'.'))
        return std::nullopt;
    QString converted = text.toString();
    converted.replace(u',', u'.');
    return converted;
}

std::optional<QString> ambiguityMessage(QStringView text, QChar userDecimal)
{
    const QStringView trimmed = text.trimmed();
    if (!trimmed.contains(u','))
        return std::nullopt;
    if (userDecimal == u',' && !withFullStop(trimmed, userDecimal))
        return QCoreApplication::translate("Numbers",
                                           "\"%1\" holds more than one comma or full stop, so it is not clear which is the decimal "
                                           "sign. Type the number without thousands separators, with one comma or one full stop "
                                           "for the decimals, such as 2,5 or 2.5.")
            .arg(trimmed.toString());
    if (userDecimal != u',')
        return QCoreApplication::translate("Numbers",
                                           "\"%1\" holds a comma: type the number without thousands separators, with a full stop "
                                           "for the decimals, such as 1234.5.")
            .arg(trimmed.toString());
    return std::nullopt;
}

std::optional<Measured> readMeasured(QStringView text)
{
    // The user's decimal comma reads as a full stop; an ambiguous text is no number.
    const std::optional<QString> plain = withFullStop(text.trimmed(), QLocale().decimalPoint().front());
    if (!plain)
        return std::nullopt;
    const QStringView trimmed = *plain;
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        ++i;
    QString digits; // mantissa digits in order, without the point
    bool point = false;
    for (; i < n; ++i) {
        if (isAsciiDigit(trimmed[i]))
            digits += trimmed[i];
        else if (trimmed[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    if (digits.isEmpty())
        return std::nullopt;
    if (i < n && (trimmed[i] == u'E' || trimmed[i] == u'e')) {
        ++i;
        if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < n && isAsciiDigit(trimmed[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;

    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    qsizetype last = digits.size();
    if (!point)
        while (last > first && digits[last - 1] == u'0')
            --last;
    int figures = int(last - first);
    if (first == digits.size()) // the value is zero: its written decimals tell the precision
        figures = std::max<int>(1, int(digits.size()) - 1);
    return Measured{value == 0.0 ? 0.0 : value, std::max(1, figures)};
}

QString formatFigures(double value, int figures)
{
    figures = std::clamp(figures, 1, 15);
    if (!std::isfinite(value))
        return formatGeneral(value);
    if (value == 0.0)
        return QStringLiteral("0");
    // Rounded to the figures first, so a whole number shows no false digits
    // (1234.5 -> "1230") and a value that rounds up a decade (9.9996 -> 10.0)
    // is written with the figures of its new decade.
    int order = int(std::floor(std::log10(std::fabs(value))));
    double rounded = std::round(value * std::pow(10.0, figures - 1 - order)) / std::pow(10.0, figures - 1 - order);
    if (!std::isfinite(rounded)) // a scale beyond a double, at the ends of its range
        rounded = value;
    if (std::fabs(rounded) >= std::pow(10.0, order + 1))
        ++order;
    const double magnitude = std::fabs(rounded);
    if (magnitude < 1E-3 || magnitude >= 1E6) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*E", figures - 1, value);
        // C writes at least two exponent digits, as the general format does.
        QString text = QString::fromLatin1(buffer);
        const QString separator = QLocale().decimalPoint();
        if (separator != QLatin1String("."))
            text.replace(QLatin1Char('.'), separator);
        return text;
    }
    const int decimals = std::max(0, figures - 1 - order);
    // The user's decimal separator, never digit grouping: "20496", not "20,496".
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(rounded, 'f', decimals);
}

namespace {

// A figure as data writes it: sign, digits (with English thousands marks or
// without), and a decimal part after a full stop.
const QRegularExpression& writtenFigure()
{
    static const QRegularExpression figure(QStringLiteral("^([+\\-\u2212]?)(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?$"));
    return figure;
}

// The full stops of a typed example ("2.5E-3") as the user's decimal sign.
QString localDecimals(QStringView example)
{
    QString text = example.toString();
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

} // namespace

QString localFigure(QStringView written)
{
    const QRegularExpressionMatch match = writtenFigure().match(written.toString());
    if (!match.hasMatch())
        return written.toString();
    const QLocale locale;
    QString whole = match.captured(2);
    whole.remove(QLatin1Char(','));
    if (whole.size() >= 5)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, locale.groupSeparator());
    QString text = match.captured(1) + whole;
    if (match.hasCaptured(3) && !match.captured(3).isEmpty())
        text += locale.decimalPoint() + match.captured(3);
    return text;
}

QString localFigures(QStringView text)
{
    // Figures not glued to a word or another figure: "200.592", "211,100",
    // "24110"; never "97Tc", "1s2" or the "2, 8" of a list.
    static const QRegularExpression figures(
        QStringLiteral("(?<![\\w.,])(?:\\d{1,3}(?:,\\d{3})+(?:\\.\\d+)?|\\d+\\.\\d+|\\d{5,})(?![\\w.,]\\d|\\w)"));
    const QString subject = text.toString();
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = figures.globalMatch(subject);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(subject).mid(done, match.capturedStart() - done);
        result += localFigure(match.capturedView());
        done = match.capturedEnd();
    }
    result += QStringView(subject).mid(done);
    return result;
}

QString typingAdvice(QStringView example, QStringView secondExample)
{
    const bool comma = QLocale().decimalPoint() == QLatin1String(",");
    const QString first = localDecimals(example);
    if (secondExample.isEmpty())
        return comma
                   //: %1: an example number, already written with the decimal comma
                   ? QCoreApplication::translate("Numbers", "Type digits with a comma for the decimals, such as %1.").arg(first)
                   //: %1: an example number, already written with the decimal point
                   : QCoreApplication::translate("Numbers", "Type digits with a full stop for the decimal point, such as %1.").arg(first);
    const QString second = localDecimals(secondExample);
    return comma
               //: %1 and %2: example numbers, already written with the decimal comma
               ? QCoreApplication::translate("Numbers", "Type digits with a comma for the decimals, such as %1 or %2.").arg(first, second)
               //: %1 and %2: example numbers, already written with the decimal point
               : QCoreApplication::translate("Numbers", "Type digits with a full stop for the decimal point, such as %1 or %2.").arg(first, second);
}

std::optional<double> leadingNumberAs(QStringView text, QChar userDecimal)
{
    if (userDecimal != u',')
        return leadingNumber(text);
    const std::optional<QString> plain = withFullStop(text, userDecimal);
    if (!plain)
        return std::nullopt;
    return leadingNumber(*plain);
}

QString formatPlain(double value)
{
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::abs(value))));
    QString written = QString::number(value, 'f', std::max(0, 5 - magnitude));
    if (written.contains(u'.')) {
        while (written.endsWith(u'0'))
            written.chop(1);
        if (written.endsWith(u'.'))
            written.chop(1);
    }
    if (written == QLatin1String("-0"))
        written = QStringLiteral("0");
    return written;
}

} // namespace numbers
