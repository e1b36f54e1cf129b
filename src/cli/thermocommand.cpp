#include "cli/thermocommand.h"

#include "core/thermo/energetics.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace cli {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

// "25 °C" may come as two words: the unit continues the temperature.
const QRegularExpression& unitAlone()
{
    static const QRegularExpression kUnit(QStringLiteral("^(?:°C|ºC|˚C|C|K)$"));
    return kUnit;
}

QJsonValue figure(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

bool isTemperatureUnitAfter(const QString& value, const QString& next)
{
    return !value.isEmpty() && value.back().isDigit() && unitAlone().match(next.trimmed()).hasMatch();
}

Reply thermoOf(const QString& equation, const std::optional<QString>& temperatureText)
{
    const QString query = equation.trimmed();
    double temperature = thermo::kStandardTemperature;
    if (temperatureText) {
        const auto read = thermo::parseTemperature(*temperatureText);
        if (const auto* refusal = std::get_if<thermo::Refusal>(&read))
            return failure(Status::BadInput, "equation", query, refusal->message);
        temperature = std::get<double>(read);
    }
    const auto result = thermo::answer(query, temperature);
    if (const auto* refusal = std::get_if<thermo::Refusal>(&result))
        return failure(Status::BadInput, "equation", query, refusal->message);
    const thermo::Energetics& answer = std::get<thermo::Energetics>(result);

    QJsonArray species;
    for (const thermo::Row& row : answer.rows) {
        const thermo::Entry* entry = row.entry;
        species.append(QJsonObject{
            {QStringLiteral("species"), row.species},
            {QStringLiteral("state"), row.stateKnown ? thermo::stateSymbol(row.state) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("coefficient"), coefficientValue(row.coefficient)},
            {QStringLiteral("side"), row.product ? QStringLiteral("product") : QStringLiteral("reactant")},
            {QStringLiteral("deltaHf"), figure(entry ? entry->enthalpy : std::nullopt)},
            {QStringLiteral("deltaGf"), figure(entry ? entry->gibbs : std::nullopt)},
            {QStringLiteral("S"), figure(entry ? entry->entropy : std::nullopt)}});
    }
    const QStringList working = thermo::workingLines(answer);
    const QStringList summary = thermo::summaryLines(answer);
    const QString text = answer.balanced + u'\n' + working.join(u'\n') + u'\n' + summary.join(u'\n');
    if (!answer.missing.isEmpty()) {
        //: %1 the species the data table lacks, joined by commas
        Reply reply = failure(Status::NotFound, "equation", query,
                              tr("No standard data for %1: no totals are given.").arg(answer.missing.join(QStringLiteral(", "))));
        reply.text = text;
        reply.json.insert(QStringLiteral("balanced"), answer.balanced);
        reply.json.insert(QStringLiteral("missing"), QJsonArray::fromStringList(answer.missing));
        reply.json.insert(QStringLiteral("species"), species);
        return reply;
    }
    QJsonObject object{{QStringLiteral("equation"), query},
                       {QStringLiteral("balanced"), answer.balanced},
                       {QStringLiteral("deltaH"), figure(answer.deltaH)},
                       {QStringLiteral("deltaS"), figure(answer.deltaS)},
                       {QStringLiteral("deltaG"), figure(answer.deltaG)},
                       {QStringLiteral("deltaG298"), figure(answer.deltaG298)},
                       {QStringLiteral("temperature"), answer.temperature},
                       {QStringLiteral("K"), figure(answer.k)},
                       {QStringLiteral("log10K"), figure(answer.log10K)},
                       {QStringLiteral("feasible"), answer.deltaG ? QJsonValue(*answer.deltaG < 0) : QJsonValue(QJsonValue::Null)},
                       {QStringLiteral("signChangeTemperature"), figure(answer.signChange)},
                       {QStringLiteral("species"), species},
                       {QStringLiteral("working"), QJsonArray::fromStringList(working + summary)}};
    return {Status::Answered, text, object};
}

} // namespace cli
