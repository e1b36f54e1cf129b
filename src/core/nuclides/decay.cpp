#include "core/nuclides/decay.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <cmath>
#include <numbers>

namespace decay {
namespace {

// A text marked with QT_TRANSLATE_NOOP("decay", ...) in the user's language.
QString translated(const char* text)
{
    return QCoreApplication::translate("decay", text);
}

Refusal refuse(const char* text)
{
    return Refusal{translated(text)};
}

// Why a given figure cannot take part, or none when it can.
std::optional<Refusal> checkGiven(Unknown unknown, const Problem& p)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    if (unknown != Unknown::Initial && (!finite(p.initial) || p.initial <= 0))
        return refuse(QT_TRANSLATE_NOOP("decay", "The starting amount must be a number greater than zero."));
    if (unknown != Unknown::Remaining && (!finite(p.remaining) || p.remaining <= 0))
        return refuse(QT_TRANSLATE_NOOP("decay", "The amount left must be a number greater than zero."));
    if (unknown != Unknown::Time && (!finite(p.time) || p.time < 0))
        return refuse(QT_TRANSLATE_NOOP("decay", "The time must be a number of zero or more; time does not run backwards."));
    if (unknown != Unknown::HalfLife && (!finite(p.halfLife) || p.halfLife <= 0))
        return refuse(QT_TRANSLATE_NOOP("decay", "The half-life must be a number greater than zero."));
    if ((unknown == Unknown::Time || unknown == Unknown::HalfLife) && p.remaining > p.initial)
        return refuse(QT_TRANSLATE_NOOP("decay", "The amount left cannot be more than the starting amount."));
    if (unknown == Unknown::HalfLife && p.remaining == p.initial)
        return refuse(QT_TRANSLATE_NOOP("decay", "Nothing has decayed, so the half-life cannot be worked out."));
    if (unknown == Unknown::HalfLife && p.time == 0)
        return refuse(QT_TRANSLATE_NOOP("decay", "Some of it has decayed in no time: the half-life cannot be worked out."));
    return std::nullopt;
}

} // namespace

std::variant<double, Refusal> solve(Unknown unknown, const Problem& p)
{
    if (auto refusal = checkGiven(unknown, p))
        return *refusal;
    double result = 0;
    switch (unknown) {
    case Unknown::Initial: result = p.remaining * std::exp2(p.time / p.halfLife); break;
    case Unknown::Remaining: result = p.initial * std::exp2(-p.time / p.halfLife); break;
    // Logarithms apart, so that 1e308 / 1e-308 does not leave the doubles.
    case Unknown::Time: result = p.halfLife * (std::log2(p.initial) - std::log2(p.remaining)); break;
    case Unknown::HalfLife: result = p.time / (std::log2(p.initial) - std::log2(p.remaining)); break;
    }
    if (!std::isfinite(result))
        return refuse(QT_TRANSLATE_NOOP("decay", "The answer is too large for a number."));
    if (result == 0 && unknown == Unknown::Remaining)
        return refuse(QT_TRANSLATE_NOOP("decay", "So many half-lives have passed that the amount left is too small for a number."));
    if (result == 0 && unknown == Unknown::HalfLife)
        return refuse(QT_TRANSLATE_NOOP("decay", "The half-life is too small for a number."));
    return result;
}

double fractionLeft(double time, double halfLife)
{
    return std::exp2(-time / halfLife);
}

double decayConstant(double halfLife)
{
    return std::numbers::ln2 / halfLife;
}

double activity(double atoms, double halfLifeSeconds)
{
    return decayConstant(halfLifeSeconds) * atoms;
}

std::variant<double, Refusal> parseDuration(QStringView text)
{
    text = text.trimmed();
    qsizetype end = 0;
    // The figure: digits, one point, an exponent.
    while (end < text.size()
           && (text[end].isDigit() || text[end] == u'.' || text[end] == u'+' || text[end] == u'-'
               || ((text[end] == u'e' || text[end] == u'E') && end > 0 && end + 1 < text.size()
                   && (text[end + 1].isDigit() || text[end + 1] == u'-' || text[end + 1] == u'+'))))
        ++end;
    // strtod, unlike QString::toDouble, tells a figure beyond a double (ERANGE) from no figure.
    const std::string figure = text.left(end).toString().toStdString();
    char* figureEnd = nullptr;
    errno = 0;
    const double value = std::strtod(figure.c_str(), &figureEnd);
    const bool ok = end > 0 && figureEnd == figure.c_str() + figure.size();
    if (ok && errno == ERANGE && std::abs(value) > 1)
        return refuse(QT_TRANSLATE_NOOP("decay", "The time is too large for a number."));
    if (!ok)
        return refuse(QT_TRANSLATE_NOOP("decay", "A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s."));
    if (!std::isfinite(value))
        return refuse(QT_TRANSLATE_NOOP("decay", "The time is too large for a number."));
    if (value < 0)
        return refuse(QT_TRANSLATE_NOOP("decay", "The time must be a number of zero or more; time does not run backwards."));
    const QString unit = text.mid(end).trimmed().toString().toLower();
    struct Word {
        const char* word;
        double seconds;
    };
    static constexpr Word kWords[] = {
        {"s", 1},          {"sec", 1},         {"second", 1},         {"seconds", 1},
        {"min", 60},       {"minute", 60},     {"minutes", 60},       {"h", 3600},
        {"hour", 3600},    {"hours", 3600},    {"d", 86400},          {"day", 86400},
        {"days", 86400},   {"y", kSecondsPerYear}, {"a", kSecondsPerYear}, {"year", kSecondsPerYear},
        {"years", kSecondsPerYear},
    };
    if (unit.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("decay", "The time needs a unit: s, min, h, d or y (11400y, 3d)."));
    const auto word = std::find_if(std::begin(kWords), std::end(kWords), [&](const Word& w) { return unit == QLatin1String(w.word); });
    if (word == std::end(kWords))
        return Refusal{translated(QT_TRANSLATE_NOOP("decay", "\"%1\" is not a unit of time: use s, min, h, d or y.")).arg(text.mid(end).trimmed().toString())};
    const double seconds = value * word->seconds;
    if (!std::isfinite(seconds))
        return refuse(QT_TRANSLATE_NOOP("decay", "The time is too large for a number."));
    return seconds;
}

QString durationText(double seconds)
{
    struct Step {
        double seconds;
        const char* plural;
        const char* singular;
    };
    static const Step kSteps[] = {
        {kSecondsPerYear, QT_TRANSLATE_NOOP("decay", "%1 years"), QT_TRANSLATE_NOOP("decay", "%1 year")},
        {86400, QT_TRANSLATE_NOOP("decay", "%1 days"), QT_TRANSLATE_NOOP("decay", "%1 day")},
        {3600, QT_TRANSLATE_NOOP("decay", "%1 hours"), QT_TRANSLATE_NOOP("decay", "%1 hour")},
        {60, QT_TRANSLATE_NOOP("decay", "%1 minutes"), QT_TRANSLATE_NOOP("decay", "%1 minute")},
        {1, QT_TRANSLATE_NOOP("decay", "%1 seconds"), QT_TRANSLATE_NOOP("decay", "%1 second")},
    };
    const Step* step = &kSteps[std::size(kSteps) - 1];
    for (const Step& s : kSteps)
        if (std::abs(seconds) >= s.seconds) {
            step = &s;
            break;
        }
    const QString figure = nuclides::figureText(seconds / step->seconds);
    return (figure == QLatin1String("1") ? translated(step->singular) : translated(step->plural)).arg(figure);
}

std::vector<ChainStep> chain(const nuclides::Nuclide& start)
{
    constexpr std::size_t kLongest = 64; // no real chain comes near; a bound against loops in the data
    std::vector<ChainStep> steps;
    const nuclides::Nuclide* current = &start;
    while (current && steps.size() < kLongest) {
        const nuclides::Decay* decay = nuclides::mainDecay(*current);
        const nuclides::Nuclide* next = nullptr;
        if (decay) {
            if (const auto za = nuclides::daughter(*current, *decay))
                next = nuclides::table().find(za->z, za->a, 0);
        }
        steps.push_back({current, next ? decay : nullptr});
        current = next;
    }
    return steps;
}

} // namespace decay
