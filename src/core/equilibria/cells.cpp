#include "cells.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <numeric>

namespace equilibria {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("equilibria", text);
}

// "2 Ag" → {2, "Ag"}; "1/2 H2" → {0.5, "H2"}.
std::pair<double, QString> term(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {1.0, text};
    const QString count = text.left(blank);
    const double value = count.contains(u'/') ? count.section(u'/', 0, 0).toDouble() / count.section(u'/', 1, 1).toDouble() : count.toDouble();
    return {value, text.mid(blank + 1)};
}

// The species of a half-reaction a cell diagram names: water and the ions of
// water are the medium, not written between the bars.
QSet<QString> namedSpecies(const HalfReaction& reaction)
{
    QSet<QString> names;
    for (const QStringList* side : {&reaction.oxidised, &reaction.reduced})
        for (const QString& text : *side) {
            const QString species = term(text).second;
            if (species != QLatin1String("H2O") && species != QLatin1String("OH^-") && species != QLatin1String("H^+"))
                names.insert(species);
        }
    return names;
}

// Conductors that take no part: the species of a half-cell without a metal.
bool isInertElectrode(const QString& species)
{
    return species == QLatin1String("Pt") || species == QLatin1String("C") || species == QLatin1String("Au(s)");
}

struct HalfCell {
    const HalfReaction* reaction = nullptr;
    QString electrode;
};

std::variant<HalfCell, Refusal> readHalfCell(const QString& text, int position, bool electrodeFirst)
{
    QStringList parts = text.split(QRegularExpression(QStringLiteral("[|,]")), Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = tableSpecies(part.trimmed());
    if (parts.isEmpty())
        return Refusal{Refusal::Reason::Unreadable, tr("A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu."), position, {}};
    const QString electrode = electrodeFirst ? parts.front() : parts.back();
    QSet<QString> named;
    for (const QString& part : parts)
        if (!isInertElectrode(part))
            named.insert(part);
    for (const HalfReaction& reaction : halfReactions())
        if (namedSpecies(reaction) == named)
            return HalfCell{&reaction, electrode};
    const QString written = text.trimmed();
    return Refusal{Refusal::Reason::NotInData, tr("The table of electrode potentials has no half-cell %1.").arg(written), position, written};
}

// Adds `factor` times each term of a side to a running sum of species.
void collect(QMap<QString, double>& sum, const QStringList& side, double factor)
{
    for (const QString& text : side) {
        const auto [count, species] = term(text);
        sum[species] += count * factor;
    }
}

QString sideText(const QMap<QString, double>& net, double sign)
{
    QStringList terms;
    for (auto it = net.begin(); it != net.end(); ++it) {
        const double count = it.value() * sign;
        if (count <= 1e-9)
            continue;
        terms << (std::abs(count - 1) < 1e-9 ? it.key() : QStringLiteral("%1 %2").arg(count).arg(it.key()));
    }
    return terms.join(QStringLiteral(" + "));
}

} // namespace

QString tableSpecies(const QString& typed)
{
    static const QRegularExpression kIon(QStringLiteral("^([A-Za-z0-9()\\[\\]]*[A-Za-z)\\]])([0-9]*)([+-])$"));
    QString species = typed;
    const auto match = kIon.match(species);
    if (match.hasMatch() && !typed.contains(u'^'))
        species = match.captured(1) + u'^' + match.captured(2) + match.captured(3);
    species.replace(QStringLiteral("^1+"), QStringLiteral("^+")).replace(QStringLiteral("^1-"), QStringLiteral("^-"));
    if (species == QLatin1String("H^+"))
        return QStringLiteral("H3O^+");
    return species;
}

std::variant<Cell, Refusal> readCell(const QString& text)
{
    const qsizetype bridge = text.indexOf(QLatin1String("||"));
    if (bridge < 0 || text.indexOf(QLatin1String("||"), bridge + 2) >= 0)
        return Refusal{Refusal::Reason::Unreadable, tr("A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu."), int(std::max<qsizetype>(bridge, 0)), {}};
    const auto left = readHalfCell(text.left(bridge), 0, true);
    if (const auto* refusal = std::get_if<Refusal>(&left))
        return *refusal;
    const auto right = readHalfCell(text.mid(bridge + 2), int(bridge) + 2, false);
    if (const auto* refusal = std::get_if<Refusal>(&right))
        return *refusal;
    Cell cell;
    cell.left = std::get<HalfCell>(left).reaction;
    cell.right = std::get<HalfCell>(right).reaction;
    cell.leftElectrode = std::get<HalfCell>(left).electrode;
    cell.rightElectrode = std::get<HalfCell>(right).electrode;
    cell.emf = cell.right->e0 - cell.left->e0;
    cell.runsAsWritten = cell.emf > 0;
    cell.positive = cell.right->e0 >= cell.left->e0 ? cell.rightElectrode : cell.leftElectrode;
    cell.electrons = std::lcm(cell.left->electrons, cell.right->electrons);
    // The reaction as written: the right is reduced, the left oxidised; a
    // species on both sides keeps only its net amount.
    QMap<QString, double> net; // reactants positive, products negative
    const double rightFactor = double(cell.electrons) / cell.right->electrons;
    const double leftFactor = double(cell.electrons) / cell.left->electrons;
    collect(net, cell.right->oxidised, rightFactor);
    collect(net, cell.right->reduced, -rightFactor);
    collect(net, cell.left->reduced, leftFactor);
    collect(net, cell.left->oxidised, -leftFactor);
    const double direction = cell.runsAsWritten ? 1 : -1;
    cell.equation = sideText(net, direction) + QStringLiteral(" -> ") + sideText(net, -direction);
    cell.deltaG = -cell.electrons * kFaraday * cell.emf / 1000;
    return cell;
}

double nernst(const Cell& cell, const QMap<QString, double>& concentrations)
{
    // ln Q of the reaction as written: products of the right's reduction and
    // the left's oxidation over their reactants.
    double lnQ = 0;
    const auto add = [&](const QStringList& side, double factor) {
        for (const QString& text : side) {
            const auto [count, species] = term(text);
            if (!species.contains(u'^') && !species.endsWith(QLatin1String("(aq)")))
                continue; // solids, water and gases at 1
            lnQ += factor * count * std::log(concentrations.value(species, 1.0));
        }
    };
    const double rightFactor = double(cell.electrons) / cell.right->electrons;
    const double leftFactor = double(cell.electrons) / cell.left->electrons;
    add(cell.right->reduced, rightFactor);
    add(cell.right->oxidised, -rightFactor);
    add(cell.left->oxidised, leftFactor);
    add(cell.left->reduced, -leftFactor);
    return cell.emf - kGasConstant * kStandardTemperature / (cell.electrons * kFaraday) * lnQ;
}

} // namespace equilibria
