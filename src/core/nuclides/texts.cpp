#include "core/nuclides/nuclides.h"

#include "core/elements/elementnames.h"
#include "core/text/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

// Texts for people about nuclides: names, half-lives, decay modes and shares,
// computed figures, in the user's language and locale.
namespace nuclides {
namespace {

// A text marked with QT_TRANSLATE_NOOP("nuclides", ...) in the user's language.
QString translated(const char* text)
{
    return QCoreApplication::translate("nuclides", text);
}

// Superscript digits and minus sign for exponents: "10⁻⁵".
QString superscript(int value)
{
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    if (value < 0)
        text += QChar(u'⁻');
    for (const QChar digit : QString::number(std::abs(value)))
        text += QChar(kDigits[digit.unicode() - u'0']);
    return text;
}

// A figure written with a full stop and "," groups ("5,700.5") as the user's
// locale writes numbers ("5.700,5" in German): the separators swapped, the
// digits as they were.
QString localised(const QString& figure)
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (point == QLatin1String(".") && group == QLatin1String(","))
        return figure;
    QString text;
    text.reserve(figure.size());
    for (const QChar c : figure)
        text += c == u'.' ? point : c == u',' ? group : QString(c);
    return text;
}

// Inserts "," between groups of three digits of the whole part.
QString grouped(const QString& plain)
{
    const qsizetype point = plain.indexOf(u'.');
    QString whole = point < 0 ? plain : plain.left(point);
    const QString rest = point < 0 ? QString() : plain.mid(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return whole + rest;
}

// A published figure ("5.70", "4.463") times 10^shift, written with its
// digits as published: plainly ("5,700") from 0.001 to below a million, else
// as "4.463 × 10⁹".
QString scaledFigure(const QString& figure, int shift)
{
    QString digits;
    int pointAt = -1;
    for (const QChar c : figure) {
        if (c == u'.')
            pointAt = int(digits.size());
        else if (c.isDigit())
            digits += c;
    }
    if (pointAt < 0)
        pointAt = int(digits.size());
    // Leading zeros carry no figure: "0.0037" is 37 with the point 2 places further left.
    while (digits.size() > 1 && digits.startsWith(u'0')) {
        digits.remove(0, 1);
        --pointAt;
    }
    pointAt += shift; // the value is 0.digits × 10^pointAt
    const int exponent = pointAt - 1; // of the first digit
    if (exponent >= -3 && exponent < 6) {
        QString plain;
        if (pointAt <= 0)
            plain = QStringLiteral("0.") + QString(-pointAt, u'0') + digits;
        else if (pointAt >= digits.size())
            plain = digits + QString(pointAt - digits.size(), u'0');
        else
            plain = digits.left(pointAt) + u'.' + digits.mid(pointAt);
        return grouped(plain);
    }
    QString mantissa = digits.left(1);
    if (digits.size() > 1)
        mantissa += u'.' + digits.mid(1);
    return mantissa + QStringLiteral(" × 10") + superscript(exponent);
}

struct UnitText {
    const char* unit;
    int shift;           // powers of ten to the unit named
    const char* plural;  // "%1 years"
    const char* singular;
};

constexpr UnitText kUnitTexts[] = {
    {"Yy", 24, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Zy", 21, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Ey", 18, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Py", 15, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Ty", 12, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Gy", 9, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"My", 6, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"ky", 3, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"y", 0, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"d", 0, QT_TRANSLATE_NOOP("nuclides", "%1 days"), QT_TRANSLATE_NOOP("nuclides", "%1 day")},
    {"h", 0, QT_TRANSLATE_NOOP("nuclides", "%1 hours"), QT_TRANSLATE_NOOP("nuclides", "%1 hour")},
    {"m", 0, QT_TRANSLATE_NOOP("nuclides", "%1 minutes"), QT_TRANSLATE_NOOP("nuclides", "%1 minute")},
    {"s", 0, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"ms", 0, QT_TRANSLATE_NOOP("nuclides", "%1 milliseconds"), QT_TRANSLATE_NOOP("nuclides", "%1 millisecond")},
    {"us", 0, QT_TRANSLATE_NOOP("nuclides", "%1 microseconds"), QT_TRANSLATE_NOOP("nuclides", "%1 microsecond")},
    {"ns", 0, QT_TRANSLATE_NOOP("nuclides", "%1 nanoseconds"), QT_TRANSLATE_NOOP("nuclides", "%1 nanosecond")},
    {"ps", -12, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"fs", -15, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"as", -18, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"zs", -21, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"ys", -24, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
};

// A share in %: "100", "0.0037", "5.44 × 10⁻⁵".
QString percentFigure(double percent)
{
    const QString text = QString::number(percent, 'g', 6);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return localised(text);
    return localised(text.left(e)) + QStringLiteral(" × 10") + superscript(text.mid(e + 1).toInt());
}

QString stateSuffix(const Nuclide& nuclide)
{
    if (nuclide.isomer == 0)
        return {};
    return nuclide.isomer == 1 ? QStringLiteral("m") : QStringLiteral("m%1").arg(nuclide.isomer);
}


} // namespace

QString nuclideName(const Nuclide& nuclide)
{
    if (nuclide.z == 0)
        return translated(QT_TRANSLATE_NOOP("nuclides", "Neutron"));
    QString name = elements::nameIn(nuclide.z, language::current());
    if (name.isEmpty())
        name = QString::fromStdString(nuclide.symbol);
    return name + u'-' + QString::number(nuclide.a) + stateSuffix(nuclide);
}

QString nuclideSymbol(const Nuclide& nuclide)
{
    if (nuclide.z == 0)
        return QStringLiteral("n");
    return QString::fromStdString(nuclide.symbol) + u'-' + QString::number(nuclide.a) + stateSuffix(nuclide);
}

QString halfLifeText(const Nuclide& nuclide)
{
    switch (nuclide.halfLifeKind) {
    case HalfLifeKind::Stable: return translated(QT_TRANSLATE_NOOP("nuclides", "stable"));
    case HalfLifeKind::ParticleUnstable: return translated(QT_TRANSLATE_NOOP("nuclides", "particle-unstable"));
    case HalfLifeKind::Unknown: return translated(QT_TRANSLATE_NOOP("nuclides", "unknown"));
    case HalfLifeKind::Measured: break;
    }
    QString figure = QString::fromStdString(nuclide.halfLifeFigure);
    QString bound;
    if (figure.startsWith(u'>'))
        bound = translated(QT_TRANSLATE_NOOP("nuclides", "more than %1"));
    else if (figure.startsWith(u'<'))
        bound = translated(QT_TRANSLATE_NOOP("nuclides", "less than %1"));
    else if (figure.startsWith(u'~'))
        bound = translated(QT_TRANSLATE_NOOP("nuclides", "about %1"));
    figure.remove(u'>').remove(u'<').remove(u'~');
    const auto unit = std::find_if(std::begin(kUnitTexts), std::end(kUnitTexts),
                                   [&](const UnitText& u) { return nuclide.halfLifeUnit == u.unit; });
    if (unit == std::end(kUnitTexts))
        return localised(figure) + u' ' + QString::fromStdString(nuclide.halfLifeUnit);
    const QString value = scaledFigure(figure, unit->shift);
    QString text = (value == QLatin1String("1") ? translated(unit->singular) : translated(unit->plural)).arg(localised(value));
    if (!bound.isEmpty())
        text = bound.arg(text);
    if (nuclide.halfLifeEstimated)
        //: A half-life from the trends of neighbouring nuclides, not measured.
        text = translated(QT_TRANSLATE_NOOP("nuclides", "%1 (estimated)")).arg(text);
    return text;
}

QString decayName(const Decay& decay)
{
    if (decay.code == "IT" || decay.code == "SF" || decay.code == "EC")
        return QString::fromStdString(decay.code);
    QString text = QString::fromStdString(decay.code);
    // Codes of cluster emission name a nucleus ("14C", "24Ne"): no α or β in them.
    if (!text.isEmpty() && text[0].isDigit() && text.size() > 1 && text[1].isDigit())
        return text;
    text.replace(QStringLiteral("B-"), QStringLiteral("β−"));
    text.replace(QStringLiteral("B+"), QStringLiteral("β+"));
    text.replace(u'A', QStringLiteral("α"));
    return text;
}

QString decayKindName(DecayKind kind)
{
    switch (kind) {
    case DecayKind::BetaMinus: return translated(QT_TRANSLATE_NOOP("nuclides", "β− decay"));
    case DecayKind::BetaPlus: return translated(QT_TRANSLATE_NOOP("nuclides", "β+ decay"));
    case DecayKind::ElectronCapture: return translated(QT_TRANSLATE_NOOP("nuclides", "electron capture"));
    case DecayKind::Alpha: return translated(QT_TRANSLATE_NOOP("nuclides", "α decay"));
    case DecayKind::SpontaneousFission: return translated(QT_TRANSLATE_NOOP("nuclides", "spontaneous fission"));
    case DecayKind::Proton: return translated(QT_TRANSLATE_NOOP("nuclides", "proton emission"));
    case DecayKind::Neutron: return translated(QT_TRANSLATE_NOOP("nuclides", "neutron emission"));
    case DecayKind::IsomericTransition: return translated(QT_TRANSLATE_NOOP("nuclides", "isomeric transition"));
    case DecayKind::Other: break;
    }
    return translated(QT_TRANSLATE_NOOP("nuclides", "other decay"));
}

QString decayModesText(const Nuclide& nuclide)
{
    QStringList parts;
    for (const Decay& decay : nuclide.decays) {
        QString share;
        if (!decay.percent)
            //: A decay mode that has been seen but whose share is not known.
            share = translated(QT_TRANSLATE_NOOP("nuclides", "share unknown"));
        else if (decay.relation == "~")
            share = QStringLiteral("≈ %1 %").arg(percentFigure(*decay.percent));
        else if (decay.relation == "<" || decay.relation == "<=")
            share = QStringLiteral("< %1 %").arg(percentFigure(*decay.percent));
        else if (decay.relation == ">" || decay.relation == ">=")
            share = QStringLiteral("> %1 %").arg(percentFigure(*decay.percent));
        else
            share = QStringLiteral("%1 %").arg(percentFigure(*decay.percent));
        parts << decayName(decay) + u' ' + share;
    }
    return parts.join(QStringLiteral("; "));
}

QString abundanceText(const Nuclide& nuclide)
{
    if (!nuclide.abundance)
        return {};
    return QStringLiteral("%1 %").arg(localised(QString::number(*nuclide.abundance, 'g', 10)));
}

QString spokenSummary(const Nuclide& nuclide)
{
    const QString name = nuclideName(nuclide);
    if (nuclide.isStable())
        return translated(QT_TRANSLATE_NOOP("nuclides", "%1, stable")).arg(name);
    const Decay* decay = mainDecay(nuclide);
    const QString mode = decay ? decayKindName(decay->kind) : translated(QT_TRANSLATE_NOOP("nuclides", "decay unknown"));
    return translated(QT_TRANSLATE_NOOP("nuclides", "%1, %2, half-life %3")).arg(name, mode, halfLifeText(nuclide));
}

QString figureText(double value, int significant)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const double magnitude = std::abs(value);
    if (magnitude != 0 && (magnitude >= 1e6 || magnitude < 1e-3)) {
        const QString text = QString::number(value, 'e', std::max(significant - 1, 0)); // "2.321e+12"
        const qsizetype e = text.indexOf(u'e');
        QString mantissa = text.left(e);
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        return localised(mantissa) + QStringLiteral(" × 10") + superscript(text.mid(e + 1).toInt());
    }
    const int decimals = magnitude == 0 ? 0 : std::max(0, significant - 1 - int(std::floor(std::log10(magnitude))));
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    const bool negative = text.startsWith(u'-');
    return (negative ? QStringLiteral("-") : QString()) + localised(grouped(negative ? text.mid(1) : text));
}
} // namespace nuclides
