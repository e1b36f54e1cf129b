#include "cli/decaycommand.h"

#include "core/nuclides/decay.h"
#include "core/nuclides/notation.h"
#include "core/nuclides/nuclides.h"
#include "core/elements/elementnames.h"
#include "core/text/language.h"
#include "core/text/timetext.h"

#include <QCoreApplication>

namespace cli {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

} // namespace

bool isTimeUnitAfter(const QString& value, const QString& next)
{
    return timetext::isBareNumber(value) && timetext::findUnit(QStringView(next).trimmed());
}

Reply decayOf(const QString& nuclideText, const QString& time)
{
    // The question as the JSON object names it, as it was before the options had a reader of their own.
    const QString query = time.isEmpty() ? nuclideText : nuclideText + QStringLiteral(" --time ") + time;
    const struct {
        QString nuclide;
        QString time;
    } parts{nuclideText.trimmed(), time};
    if (parts.time.isEmpty())
        return failure(Status::BadInput, "query", query,
                       tr("Give the time with --time and a unit: vorelle decay C-14 --time 11400y."));
    const auto particle = nuclides::parseParticle(parts.nuclide);
    const nuclides::Nuclide* nuclide = particle && (particle->kind == nuclides::ParticleKind::Nucleus
                                                    || particle->kind == nuclides::ParticleKind::Neutron
                                                    || particle->kind == nuclides::ParticleKind::Alpha)
        ? nuclides::table().find(particle->z, particle->a, particle->isomer)
        : nullptr;
    if (!nuclide)
        return failure(Status::BadInput, "query", query,
                       tr("\"%1\" is no nuclide of the table. Write it as C-14, 14C or carbon-14.").arg(parts.nuclide));
    const auto duration = timetext::read(parts.time);
    if (const auto* refusal = std::get_if<QString>(&duration))
        return failure(Status::BadInput, "query", query, *refusal);
    const double seconds = std::get<double>(duration);
    const QString symbol = nuclides::nuclideSymbol(*nuclide);
    //: %1 the nuclide's symbol (C-14), %2 its name (carbon-14)
    const QString heading = nuclide->isStable() ? tr("%1 (%2), stable").arg(symbol, nuclides::nuclideName(*nuclide))
                                                //: %1 the nuclide's symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit
                                                : tr("%1 (%2), half-life %3").arg(symbol, nuclides::nuclideName(*nuclide), nuclides::halfLifeText(*nuclide));
    QJsonObject object{{QStringLiteral("query"), query},
                       {QStringLiteral("nuclide"), symbol},
                       {QStringLiteral("timeSeconds"), seconds},
                       {QStringLiteral("halfLife"), nuclides::halfLifeText(*nuclide)}};
    if (nuclide->isStable()) {
        object.insert(QStringLiteral("stable"), true);
        object.insert(QStringLiteral("fractionLeft"), 1.0);
        object.insert(QStringLiteral("activityOfOneMole"), 0.0);
        return {Status::Answered, heading + u'\n' + tr("All of it is left after %1; one mole has no activity (0 Bq).")
                                                .arg(decay::durationText(seconds)),
                object};
    }
    if (nuclide->halfLifeKind != nuclides::HalfLifeKind::Measured)
        return failure(Status::NotFound, "query", query,
                       //: %1 the nuclide's symbol, %2 what the table says of its half-life (unknown, particle-unstable)
                       tr("The evaluation gives no half-life for %1 (%2).").arg(symbol, nuclides::halfLifeText(*nuclide)));
    const double half = nuclide->halfLifeSeconds;
    const double fraction = decay::fractionLeft(seconds, half);
    const double lambda = decay::decayConstant(half);
    const double start = decay::activity(decay::kAvogadro, half);
    const double after = start * fraction;
    object.insert(QStringLiteral("halfLifeSeconds"), half);
    object.insert(QStringLiteral("fractionLeft"), fraction);
    object.insert(QStringLiteral("decayConstant"), lambda);
    object.insert(QStringLiteral("activityOfOneMole"), start);
    object.insert(QStringLiteral("activityAfter"), after);
    const QString text = heading
        + u'\n'
        //: %1 the time with its unit, %2 how many half-lives that is, %3 the fraction left (0.5), %4 the same in per cent
        + tr("After %1 (%2 half-lives): fraction left %3 (%4 %)")
              .arg(decay::durationText(seconds), nuclides::figureText(seconds / half), nuclides::figureText(fraction), nuclides::figureText(fraction * 100))
        + u'\n' + tr("Decay constant: %1 per second").arg(nuclides::figureText(lambda))
        + u'\n'
        //: %1 and %2 activities in becquerel, %3 the time with its unit
        + tr("Activity of one mole: %1 Bq at the start, %2 Bq after %3")
              .arg(nuclides::figureText(start), nuclides::figureText(after), decay::durationText(seconds));
    return {Status::Answered, text, object};
}

} // namespace cli
