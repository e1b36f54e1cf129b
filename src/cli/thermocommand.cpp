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

struct Query {
    QString equation;
    QString temperature; // empty: 298.15 K
    bool temperatureGiven = false;
};

Query split(const QString& query)
{
    // The value runs to the end of the number and its unit; "25 °C" may come as two words.
    static const QRegularExpression kTemperature(
        QStringLiteral("(?:^|\\s)--temperature(?:=|\\s+)([-+0-9.,eE]+\\s*(?:°C|ºC|˚C|C|K)?(?=\\s|$)|\\S*)"));
    Query parts;
    const QRegularExpressionMatch match = kTemperature.match(query);
    if (match.hasMatch()) {
        parts.temperatureGiven = true;
        parts.temperature = match.captured(1).trimmed();
        parts.equation = (query.left(match.capturedStart()) + u' ' + query.mid(match.capturedEnd())).trimmed();
    } else {
        parts.equation = query.trimmed();
    }
    return parts;
}

QJsonValue figure(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A coefficient as a JSON number while a double holds it exactly, else its digits.
QJsonValue coefficient(const QString& digits)
{
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    return ok && value <= (qlonglong(1) << 53) ? QJsonValue(double(value)) : QJsonValue(digits);
}

} // namespace

Reply thermoOf(const QString& query)
{
    const Query parts = split(query);
    double temperature = thermo::kStandardTemperature;
    if (parts.temperatureGiven) {
        const auto read = thermo::parseTemperature(parts.temperature);
        if (const auto* refusal = std::get_if<thermo::Refusal>(&read))
            return failure(Status::BadInput, "equation", query, refusal->message);
        temperature = std::get<double>(read);
    }
    const auto result = thermo::answer(parts.equation, temperature);
    if (const auto* refusal = std::get_if<thermo::Refusal>(&result))
        return failure(Status::BadInput, "equation", query, refusal->message);
    const thermo::Energetics& answer = std::get<thermo::Energetics>(result);

    QJsonArray species;
    for (const thermo::Row& row : answer.rows) {
        const thermo::Entry* entry = row.entry;
        species.append(QJsonObject{
            {QStringLiteral("species"), row.species},
            {QStringLiteral("state"), row.stateKnown ? thermo::stateSymbol(row.state) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("coefficient"), coefficient(row.coefficient)},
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
