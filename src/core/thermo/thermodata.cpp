#include "core/thermo/thermodata.h"

#include "core/formula/structuralformula.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>

namespace thermo {
namespace {

// data/thermo/thermo.tsv as a string, written into the build by cmake/ThermoData.cmake.
const char kTableChars[] =
#include "thermo.inc"
    ;
const std::string_view kTableText(kTableChars, sizeof kTableChars - 1);
constexpr const char* kTableFile = "thermo.tsv";
constexpr int kColumns = 9;

struct Symbol {
    std::u16string_view text;
    State state;
};
constexpr std::array kSymbols{Symbol{u"s", State::Solid}, Symbol{u"l", State::Liquid}, Symbol{u"g", State::Gas},
                              Symbol{u"aq", State::Aqueous}};

std::optional<double> figure(std::string_view text, bool& ok)
{
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        ok = false; // stays false for the row's later figures
    return value;
}

// "SO4^2-" -> ("SO4", -2); "Na^+" -> ("Na", 1); "H2O" -> ("H2O", 0). None for a malformed charge.
std::optional<std::pair<QString, std::int64_t>> splitCharge(const QString& written)
{
    const qsizetype caret = written.indexOf(u'^');
    if (caret < 0)
        return std::pair{written, std::int64_t{0}};
    const QString charge = written.mid(caret + 1);
    if (charge.isEmpty() || (charge.back() != u'+' && charge.back() != u'-'))
        return std::nullopt;
    bool ok = true;
    const std::int64_t size = charge.size() == 1 ? 1 : charge.chopped(1).toLongLong(&ok);
    if (!ok || size <= 0)
        return std::nullopt;
    return std::pair{written.left(caret), charge.back() == u'+' ? size : -size};
}

// Each atom's element, hydrogens and bonded neighbours, sorted: equal for
// two readings of one small molecule (CH3CH2OH and C2H5OH), different for
// isomers (CH3CH2OH and CH3OCH3, CH3COOH and HCOOCH3). None when the text is
// no condensed structural formula (an inorganic or a Hill formula).
std::optional<QStringList> skeleton(QStringView text)
{
    const auto read = structure::read(text);
    const auto* molecule = std::get_if<structure::Molecule>(&read);
    if (!molecule)
        return std::nullopt;
    QStringList atoms;
    for (int index = 0; index < int(molecule->atoms.size()); ++index) {
        const structure::Atom& atom = molecule->atoms[std::size_t(index)];
        if (atom.element == u"H")
            continue;
        int hydrogens = atom.hydrogens;
        QStringList neighbours;
        for (const structure::Bond& bond : molecule->bonds) {
            if (bond.from != index && bond.to != index)
                continue;
            const structure::Atom& other = molecule->atoms[std::size_t(bond.from == index ? bond.to : bond.from)];
            if (other.element == u"H")
                ++hydrogens;
            else
                neighbours.append(other.element + QString::number(bond.order));
        }
        neighbours.sort();
        atoms.append(atom.element + QString::number(hydrogens) + u':' + neighbours.join(u','));
    }
    atoms.sort();
    return atoms;
}

const Table* g_table = nullptr;
std::once_flag g_loadOnce;

} // namespace

std::optional<State> stateFromSymbol(std::u16string_view symbol)
{
    for (const Symbol& known : kSymbols)
        if (known.text == symbol)
            return known.state;
    return std::nullopt;
}

QString stateSymbol(State state)
{
    for (const Symbol& known : kSymbols)
        if (known.state == state)
            return QString::fromUtf16(known.text.data(), known.text.size());
    return {};
}

const Entry* Table::find(const formula::Composition& counts, std::int64_t charge, State state) const
{
    for (const Entry& entry : m_entries)
        if (entry.preferred && entry.state == state && entry.charge == charge && entry.counts == counts)
            return &entry;
    return nullptr;
}

const Entry* Table::match(QStringView typed, const formula::Composition& counts, std::int64_t charge, State state) const
{
    const Entry* entry = find(counts, charge, state);
    if (!entry || charge != 0 || typed == entry->formula)
        return entry;
    const auto mine = skeleton(typed);
    if (!mine)
        return entry;
    const auto theirs = skeleton(entry->formula);
    return !theirs || *mine == *theirs ? entry : nullptr;
}

std::vector<const Entry*> Table::states(const formula::Composition& counts, std::int64_t charge) const
{
    std::vector<const Entry*> found;
    for (const Symbol& known : kSymbols)
        if (const Entry* entry = find(counts, charge, known.state))
            found.push_back(entry);
    return found;
}

std::optional<State> Table::usualState(const formula::Composition& counts, std::int64_t charge) const
{
    const std::vector<const Entry*> held = states(counts, charge);
    if (held.empty())
        return std::nullopt;
    if (charge != 0) {
        if (const Entry* aqueous = find(counts, charge, State::Aqueous))
            return aqueous->state;
        return held.front()->state;
    }
    // A solution is no phase of the pure substance: taken only when it is all the table holds.
    const Entry* best = nullptr;
    for (const Entry* entry : held) {
        if (entry->state == State::Aqueous)
            continue;
        const double g = entry->gibbs.value_or(entry->enthalpy.value_or(0));
        if (!best || g < best->gibbs.value_or(best->enthalpy.value_or(0)))
            best = entry;
    }
    return best ? best->state : held.front()->state;
}

std::variant<Table, LoadError> Table::read(std::string_view text, const QString& fileName)
{
    Table table;
    int line = 0;
    bool header = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line;
        const auto refuse = [&](const QString& reason) {
            return LoadError{QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(reason)};
        };
        if (row.empty() || row.front() == '#')
            continue;
        if (header) { // the column names
            header = false;
            continue;
        }
        const QStringList fields = QString::fromUtf8(row.data(), qsizetype(row.size())).split(u'\t');
        if (fields.size() != kColumns)
            return refuse(QStringLiteral("%1 fields, not %2").arg(fields.size()).arg(kColumns));
        Entry entry;
        entry.formula = fields[0];
        const auto split = splitCharge(fields[0]);
        const auto counts = split ? formula::parse(split->first) : std::nullopt;
        if (!counts)
            return refuse(QStringLiteral("\"%1\" is no formula").arg(fields[0]));
        entry.counts = *counts;
        entry.charge = split->second;
        const auto state = stateFromSymbol(fields[1].toStdU16String());
        if (!state)
            return refuse(QStringLiteral("\"%1\" is no state").arg(fields[1]));
        entry.state = *state;
        bool ok = true;
        const QByteArray h = fields[2].toUtf8(), g = fields[3].toUtf8(), s = fields[4].toUtf8();
        entry.enthalpy = figure(std::string_view(h.constData(), h.size()), ok);
        entry.gibbs = figure(std::string_view(g.constData(), g.size()), ok);
        entry.entropy = figure(std::string_view(s.constData(), s.size()), ok);
        if (!ok)
            return refuse(QStringLiteral("a figure that is no number"));
        if (!entry.enthalpy)
            return refuse(QStringLiteral("no enthalpy of formation"));
        if (entry.entropy && *entry.entropy <= 0 && entry.charge == 0)
            return refuse(QStringLiteral("S° of a neutral substance must be positive"));
        entry.form = fields[5];
        if (fields[6] != u"yes" && !fields[6].isEmpty())
            return refuse(QStringLiteral("\"%1\" in the column Preferred").arg(fields[6]));
        entry.preferred = fields[6] == u"yes";
        entry.sourceLine = fields[8].toInt(&ok);
        if (!ok || entry.sourceLine <= 0)
            return refuse(QStringLiteral("\"%1\" is no source line").arg(fields[8]));
        if (entry.preferred && table.find(entry.counts, entry.charge, entry.state))
            return refuse(QStringLiteral("%1(%2) preferred twice").arg(entry.formula, fields[1]));
        table.m_entries.push_back(std::move(entry));
    }
    if (table.m_entries.empty())
        return LoadError{QStringLiteral("%1: no rows").arg(fileName)};
    return table;
}

const Table& table()
{
    std::call_once(g_loadOnce, [] {
        auto read = Table::read(kTableText, QString::fromLatin1(kTableFile));
        if (const auto* error = std::get_if<LoadError>(&read))
            qFatal("%s", qPrintable(error->message));
        g_table = new Table(std::move(std::get<Table>(read)));
    });
    return *g_table;
}

} // namespace thermo
