#include "cli/isotopescommand.h"

#include "cli/textlayout.h"
#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/nuclides/nuclides.h"
#include "core/text/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <QJsonArray>
#include <QJsonValue>

namespace cli {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

// A figure of the data ("12.011") with the user's decimal sign.
QString withUserDecimal(QString figure)
{
    return figure.replace(u'.', QLocale().decimalPoint());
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
                       QCoreApplication::translate("CommandLine", "No element has the symbol, atomic number or name \"%1\".").arg(query));
    const auto all = nuclides::table().ofElement(record->atomicNumber);
    //: Column headings of the nuclides of an element; "u" is the atomic mass unit.
    QList<QStringList> rows{{tr("Nuclide"), tr("Mass (u)"), tr("Abundance"), tr("Half-life"), tr("Decay")}};
    QJsonArray list;
    for (const nuclides::Nuclide& n : all) {
        rows << QStringList{nuclides::nuclideSymbol(n), QLocale().toString(nuclides::atomicMass(n), 'f', 6),
                            nuclides::abundanceText(n), nuclides::halfLifeText(n), nuclides::decayModesText(n)};
        list.append(nuclideObject(n));
    }
    const QString name = fromUtf8(record->name);
    // The element's name in the user's language; the JSON keeps the English one.
    const QString code = language::current();
    QString shownName = code == QLatin1String("en") ? name : elements::nameIn(record->atomicNumber, code);
    if (!shownName.isEmpty())
        shownName[0] = shownName[0].toUpper(); // it begins the line: "fer" -> "Fer"
    //: %1 the element's name, %2 its symbol, %3 its atomic number, %n how many nuclides follow
    QString text = QCoreApplication::translate("cli", "%1 (%2, Z = %3): %n nuclides\n", nullptr, int(all.size()))
                       .arg(shownName, fromUtf8(record->symbol))
                       .arg(record->atomicNumber)
        + indented(alignedTable(rows), 2);
    QJsonObject object{{QStringLiteral("query"), query},
                       {QStringLiteral("symbol"), fromUtf8(record->symbol)},
                       {QStringLiteral("atomicNumber"), record->atomicNumber},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("nuclides"), list}};
    if (const auto mass = nuclides::relativeAtomicMass(record->atomicNumber)) {
        text += u'\n'
            + tr("Relative atomic mass from abundances: %1 (standard atomic weight %2)")
                  .arg(QLocale().toString(mass->fromAbundances, 'f', 4))
                  .arg(withUserDecimal(fromUtf8(elements::atomicMassOf(record->atomicNumber)->figure)));
        object.insert(QStringLiteral("relativeAtomicMass"), mass->fromAbundances);
        object.insert(QStringLiteral("standardAtomicWeight"), mass->standard);
    }
    return {Status::Answered, text, object};
}

} // namespace cli
