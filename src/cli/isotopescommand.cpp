#include "cli/isotopescommand.h"

#include "cli/textlayout.h"
#include "core/elements/elements.h"
#include "core/nuclides/nuclides.h"

#include <QJsonArray>
#include <QJsonValue>

namespace cli {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QJsonObject nuclideObject(const nuclides::Nuclide& n)
{
    QJsonArray decays;
    for (const nuclides::Decay& decay : n.decays) {
        QJsonObject object{{QStringLiteral("mode"), QString::fromStdString(decay.code)},
                           {QStringLiteral("relation"), QString::fromStdString(decay.relation)}};
        object.insert(QStringLiteral("percent"), decay.percent ? QJsonValue(*decay.percent) : QJsonValue());
        decays.append(object);
    }
    QJsonObject object{{QStringLiteral("nuclide"), nuclides::nuclideSymbol(n)},
                       {QStringLiteral("massNumber"), n.a},
                       {QStringLiteral("isomer"), n.isomer},
                       {QStringLiteral("atomicMass"), nuclides::atomicMass(n)},
                       {QStringLiteral("stable"), n.isStable()},
                       {QStringLiteral("halfLife"), nuclides::halfLifeText(n)},
                       {QStringLiteral("spinParity"), QString::fromStdString(n.spinParity)},
                       {QStringLiteral("decayModes"), decays}};
    object.insert(QStringLiteral("abundance"), n.abundance ? QJsonValue(*n.abundance) : QJsonValue());
    object.insert(QStringLiteral("halfLifeSeconds"),
                  n.halfLifeKind == nuclides::HalfLifeKind::Measured ? QJsonValue(n.halfLifeSeconds) : QJsonValue());
    return object;
}

} // namespace

Reply isotopes(const QString& query)
{
    const elements::ElementRecord* record = findElement(query);
    if (!record)
        return failure(Status::BadInput, "query", query,
                       QStringLiteral("No element has the symbol, atomic number or name \"%1\".").arg(query));
    const auto all = nuclides::table().ofElement(record->atomicNumber);
    QList<QStringList> rows{{QStringLiteral("Nuclide"), QStringLiteral("Mass (u)"), QStringLiteral("Abundance"),
                             QStringLiteral("Half-life"), QStringLiteral("Decay")}};
    QJsonArray list;
    for (const nuclides::Nuclide& n : all) {
        rows << QStringList{nuclides::nuclideSymbol(n), QString::number(nuclides::atomicMass(n), 'f', 6),
                            nuclides::abundanceText(n), nuclides::halfLifeText(n), nuclides::decayModesText(n)};
        list.append(nuclideObject(n));
    }
    const QString name = fromUtf8(record->name);
    QString text = QStringLiteral("%1 (%2, Z = %3): %4 nuclides\n")
                       .arg(name, fromUtf8(record->symbol))
                       .arg(record->atomicNumber)
                       .arg(all.size())
        + indented(alignedTable(rows), 2);
    QJsonObject object{{QStringLiteral("query"), query},
                       {QStringLiteral("symbol"), fromUtf8(record->symbol)},
                       {QStringLiteral("atomicNumber"), record->atomicNumber},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("nuclides"), list}};
    if (const auto mass = nuclides::relativeAtomicMass(record->atomicNumber)) {
        text += QStringLiteral("\nRelative atomic mass from abundances: %1 (standard atomic weight %2)")
                    .arg(QString::number(mass->fromAbundances, 'f', 4))
                    .arg(fromUtf8(elements::atomicMassOf(record->atomicNumber)->figure));
        object.insert(QStringLiteral("relativeAtomicMass"), mass->fromAbundances);
        object.insert(QStringLiteral("standardAtomicWeight"), mass->standard);
    }
    return {Status::Answered, text, object};
}

} // namespace cli
