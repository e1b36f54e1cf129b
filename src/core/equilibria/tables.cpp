#include "tables.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace equilibria {
namespace {

#include "equilibria.inc"

// The rows of a compiled table, without its comment lines and its heading;
// a row with another number of fields is a build defect, refused at once.
std::vector<QStringList> rowsOf(const char* text, int fields)
{
    std::vector<QStringList> rows;
    bool heading = true;
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        if (heading) {
            heading = false;
            continue;
        }
        QStringList row = line.split(u'\t');
        if (row.size() != fields)
            throw std::logic_error("data/equilibria: a row with the wrong number of fields");
        rows.push_back(row);
    }
    return rows;
}

double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw std::logic_error("data/equilibria: a figure that is no number");
    return value;
}

QStringList terms(const QString& side)
{
    return side.split(QStringLiteral(" + "));
}

} // namespace

const std::vector<WeakAcid>& weakAcids()
{
    static const std::vector<WeakAcid> table = [] {
        std::vector<WeakAcid> acids;
        for (const QStringList& row : rowsOf(k_acids, 5)) {
            if (row[2] == QLatin1String("1"))
                acids.push_back({row[0], {}});
            acids.back().steps.push_back({row[1], number(row[3])});
        }
        return acids;
    }();
    return table;
}

const std::vector<WeakBase>& weakBases()
{
    static const std::vector<WeakBase> table = [] {
        std::vector<WeakBase> bases;
        for (const QStringList& row : rowsOf(k_bases, 4))
            bases.push_back({row[0], row[1], number(row[2])});
        return bases;
    }();
    return table;
}

const std::vector<SparinglySoluble>& sparinglySoluble()
{
    static const std::vector<SparinglySoluble> table = [] {
        std::vector<SparinglySoluble> salts;
        for (const QStringList& row : rowsOf(k_solubility, 7))
            salts.push_back({row[0], row[1], row[2].toInt(), row[3], row[4].toInt(), number(row[5])});
        return salts;
    }();
    return table;
}

const std::vector<HalfReaction>& halfReactions()
{
    static const std::vector<HalfReaction> table = [] {
        std::vector<HalfReaction> reactions;
        for (const QStringList& row : rowsOf(k_potentials, 5))
            reactions.push_back({terms(row[0]), row[1].toInt(), terms(row[2]), number(row[3])});
        return reactions;
    }();
    return table;
}

const std::vector<Indicator>& indicators()
{
    static const std::vector<Indicator> table = [] {
        std::vector<Indicator> list;
        for (const QStringList& row : rowsOf(k_indicators, 5))
            list.push_back({row[0], number(row[1]), number(row[2]), row[3], row[4]});
        return list;
    }();
    return table;
}

int chargeOf(const QString& species)
{
    const qsizetype caret = species.indexOf(u'^');
    if (caret < 0 || caret + 1 >= species.size())
        return 0;
    const QString charge = species.mid(caret + 1);
    const int sign = charge.endsWith(u'-') ? -1 : 1;
    const QString digits = charge.chopped(1);
    return sign * (digits.isEmpty() ? 1 : digits.toInt());
}

QString withoutCharge(const QString& species)
{
    const qsizetype caret = species.indexOf(u'^');
    return caret < 0 ? species : species.left(caret);
}

QString chargeSuffix(int charge)
{
    if (charge == 0)
        return {};
    const QString size = std::abs(charge) == 1 ? QString() : QString::number(std::abs(charge));
    return u'^' + size + (charge > 0 ? u'+' : u'-');
}

} // namespace equilibria
