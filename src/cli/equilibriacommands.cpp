#include "cli/equilibriacommands.h"

#include "core/elements/elements.h"
#include "core/equilibria/cells.h"
#include "core/equilibria/ph.h"
#include "core/equilibria/solubility.h"
#include "core/equilibria/titration.h"
#include "core/formula/formula.h"
#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace cli {
namespace {

using namespace equilibria;

QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

QString figure(double value)
{
    return numbers::formatFigures(value, 3);
}

QString pHText(double pH)
{
    return QLocale().toString(pH, 'f', 2);
}

// A refusal of the core as the command line's failure: a substance not in
// the tables is exit status 1, a text that cannot be read 2 with its place.
Reply refused(const char* key, const QString& query, const Refusal& refusal)
{
    if (refusal.reason == Refusal::Reason::NotInData)
        return failure(Status::NotFound, key, query, refusal.message);
    //: %1 what is wrong, %2 the position in the text (counted from 1)
    return failure(Status::BadInput, key, query, tr("%1 (at character %2)").arg(refusal.message).arg(refusal.position + 1));
}

// "--with VALUE", "--in VALUE" (or "--in=VALUE") taken out of a joined query.
std::pair<QString, QString> takeOption(const QString& query, const QString& option)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|\\s)%1(?:=|\\s+)(.*)$").arg(QRegularExpression::escape(option)));
    const auto match = pattern.match(query);
    if (!match.hasMatch())
        return {query.trimmed(), {}};
    return {query.left(match.capturedStart()).trimmed(), match.captured(1).trimmed()};
}

// The molar mass of a formula from the compiled atomic masses; 0 when unknown.
double molarMass(const QString& text)
{
    const auto composition = formula::parse(text);
    if (!composition)
        return 0;
    double mass = 0;
    for (auto it = composition->begin(); it != composition->end(); ++it) {
        const auto* record = elements::findBySymbol(it.key().toStdString());
        const auto* atomic = record ? elements::atomicMassOf(record->atomicNumber) : nullptr;
        if (!atomic)
            return 0;
        mass += it.value() * QString::fromUtf8(atomic->figure.data(), qsizetype(atomic->figure.size())).toDouble();
    }
    return mass;
}

} // namespace

Reply pHOf(const QString& text)
{
    const auto read = readSolution(text);
    if (const auto* refusal = std::get_if<Refusal>(&read))
        return refused("solution", text, *refusal);
    const Solution& solution = std::get<Solution>(read);
    const Equilibrium exact = solve(solution);
    const Approximation shortcut = classroom(solution, exact);
    QJsonArray species;
    QStringList lines{text,
                      //: %1 pH, %2 pOH, %3 and %4 concentrations in mol/L
                      tr("pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L")
                          .arg(pHText(exact.pH), pHText(exact.pOH), figure(exact.hydronium), figure(exact.hydroxide))};
    for (const Ion& ion : exact.species) {
        species.append(QJsonObject{{QStringLiteral("species"), ion.formula}, {QStringLiteral("concentration"), ion.concentration}});
        lines << QStringLiteral("  [%1] = %2 mol/L").arg(ion.formula, figure(ion.concentration));
    }
    QJsonObject object{{QStringLiteral("solution"), text},
                       {QStringLiteral("pH"), exact.pH},
                       {QStringLiteral("pOH"), exact.pOH},
                       {QStringLiteral("hydronium"), exact.hydronium},
                       {QStringLiteral("hydroxide"), exact.hydroxide},
                       {QStringLiteral("species"), species}};
    if (shortcut.kind != Approximation::Kind::None) {
        object.insert(QStringLiteral("approximation"),
                      QJsonObject{{QStringLiteral("pH"), shortcut.pH}, {QStringLiteral("holds"), shortcut.holds},
                                  {QStringLiteral("working"), QJsonArray::fromStringList(shortcut.working)}});
        lines << tr("Classroom shortcut:");
        for (const QString& line : shortcut.working)
            lines << QStringLiteral("  ") + line;
    } else {
        object.insert(QStringLiteral("approximation"), QJsonValue::Null);
        lines << tr("No classroom shortcut for this mixture: only the exact answer.");
    }
    return {Status::Answered, lines.join(u'\n'), object};
}

Reply titration(const QString& query)
{
    const auto [analyteText, titrantText] = takeOption(query, QStringLiteral("--with"));
    if (titrantText.isEmpty())
        return failure(Status::BadInput, "query", query, tr("Give the titrant with --with: vorelle titrate \"25 mL 0.1 M CH3COOH\" --with \"0.1 M NaOH\"."));
    static const QRegularExpression kVolume(QStringLiteral("^\\s*(\\S+)\\s*mL\\s+(.*)$"));
    const auto volumeMatch = kVolume.match(analyteText);
    bool ok = false;
    const double volume = volumeMatch.hasMatch() ? volumeMatch.captured(1).toDouble(&ok) : 0;
    if (!ok || !std::isfinite(volume) || volume <= 0 || volume > 1e6)
        return failure(Status::BadInput, "query", query, tr("Give the analyte's volume in mL first: \"25 mL 0.1 M CH3COOH\"."));
    const auto analyte = readSolution(volumeMatch.captured(2));
    if (const auto* refusal = std::get_if<Refusal>(&analyte))
        return refused("query", query, *refusal);
    const auto titrant = readSolution(titrantText);
    if (const auto* refusal = std::get_if<Refusal>(&titrant))
        return refused("query", query, *refusal);
    const Titration t = titrate(std::get<Solution>(analyte), volume, std::get<Solution>(titrant));
    QJsonArray points, names;
    QStringList lines{query};
    QStringList proposed;
    for (const EquivalencePoint& point : t.equivalence) {
        points.append(QJsonObject{{QStringLiteral("volume"), point.volume}, {QStringLiteral("pH"), point.pH}});
        //: %1 a volume in mL, %2 the pH
        lines << tr("Equivalence point: %1 mL, pH %2").arg(figure(point.volume), pHText(point.pH));
        for (const Indicator* indicator : point.indicators)
            if (!proposed.contains(indicator->name)) {
                proposed << indicator->name;
                names.append(indicator->name);
            }
    }
    QJsonObject object{{QStringLiteral("query"), query}, {QStringLiteral("equivalencePoints"), points}, {QStringLiteral("indicators"), names}};
    if (t.hasHalfEquivalence) {
        object.insert(QStringLiteral("halfEquivalencePH"), t.halfEquivalencePH);
        object.insert(QStringLiteral("bufferRegion"), QJsonArray{t.bufferFrom, t.bufferTo});
        //: %1 a volume in mL, %2 the pH (= pKa)
        lines << tr("Half-equivalence: %1 mL, pH %2 (= pKa)").arg(figure(t.halfEquivalenceVolume), pHText(t.halfEquivalencePH))
              //: %1 and %2 volumes in mL
              << tr("Buffer region: %1 to %2 mL").arg(figure(t.bufferFrom), figure(t.bufferTo));
    } else {
        object.insert(QStringLiteral("halfEquivalencePH"), QJsonValue::Null);
    }
    //: the names of indicators follow, in English
    lines << tr("Indicators for the steep part: %1").arg(proposed.isEmpty() ? tr("none") : proposed.join(QStringLiteral(", ")));
    return {Status::Answered, lines.join(u'\n'), object};
}

Reply solubilityOf(const QString& query)
{
    const auto [salts, inText] = takeOption(query, QStringLiteral("--in"));
    double cation = 0, anion = 0;
    QString commonCation, commonAnion;
    if (!inText.isEmpty()) {
        // "0.1 M NaCl": one substance, its ions by the spectators the salt readers know.
        static const QRegularExpression kPart(QStringLiteral("^(\\S+)\\s*M\\s+(\\S+)$"));
        const auto match = kPart.match(inText);
        bool ok = false;
        const double c = match.hasMatch() ? match.captured(1).toDouble(&ok) : 0;
        if (!ok || !std::isfinite(c) || c <= 0 || c > kMaxConcentration)
            return failure(Status::BadInput, "query", query, tr("Give the solution after --in as \"0.1 M NaCl\"."));
        const QString salt = match.captured(2);
        static const QRegularExpression kSalt(QStringLiteral("^(Na|K|Li|Ag|Ca|Ba|Pb|Sr|Mg)([0-9]*)(Cl|Br|I|F|NO3|SO4|CO3|CrO4|OH)([0-9]*)$"));
        const auto parts = kSalt.match(salt);
        if (!parts.hasMatch())
            return failure(Status::NotFound, "query", query, tr("%1 is not a salt whose ions are known.").arg(salt));
        commonCation = parts.captured(1);
        commonAnion = parts.captured(3);
        cation = c * (parts.captured(2).isEmpty() ? 1 : parts.captured(2).toInt());
        anion = c * (parts.captured(4).isEmpty() ? 1 : parts.captured(4).toInt());
    }
    const QStringList names = salts.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return failure(Status::BadInput, "query", query, tr("Name a salt: vorelle solubility AgCl."));
    QJsonArray answers;
    QStringList lines;
    for (const QString& name : names) {
        const SparinglySoluble* salt = findSalt(name);
        if (!salt)
            return failure(Status::NotFound, "query", query, tr("%1 is not in the table of solubility products.").arg(name));
        const double c = withoutCharge(salt->cation) == commonCation ? cation : 0;
        const double a = withoutCharge(salt->anion) == commonAnion ? anion : 0;
        const double s = molarSolubility(*salt, c, a);
        const double mass = molarMass(salt->salt.section(QStringLiteral("·"), 0, 0));
        answers.append(QJsonObject{{QStringLiteral("salt"), salt->salt}, {QStringLiteral("ksp"), salt->ksp},
                                   {QStringLiteral("molarSolubility"), s}, {QStringLiteral("gramsPerLitre"), s * mass}});
        //: %1 the salt, %2 Ksp, %3 mol/L, %4 g/L
        lines << tr("%1: Ksp = %2, solubility %3 mol/L = %4 g/L").arg(salt->salt, figure(salt->ksp), figure(s), figure(s * mass));
    }
    QJsonObject object{{QStringLiteral("query"), query}, {QStringLiteral("salts"), answers}};
    if (answers.size() == 1) {
        object.insert(QStringLiteral("molarSolubility"), answers[0].toObject().value(QStringLiteral("molarSolubility")));
        object.insert(QStringLiteral("ksp"), answers[0].toObject().value(QStringLiteral("ksp")));
    }
    return {Status::Answered, lines.join(u'\n'), object};
}

Reply cellOf(const QString& text)
{
    const auto read = readCell(text);
    if (const auto* refusal = std::get_if<Refusal>(&read))
        return refused("cell", text, *refusal);
    const Cell& cell = std::get<Cell>(read);
    const QJsonObject object{{QStringLiteral("cell"), text},
                             {QStringLiteral("emf"), cell.emf},
                             {QStringLiteral("positive"), cell.positive},
                             {QStringLiteral("equation"), cell.equation},
                             {QStringLiteral("electrons"), cell.electrons},
                             {QStringLiteral("deltaG"), cell.deltaG}};
    QStringList lines{text,
                      //: %1 the voltage in volts
                      tr("E°cell = %1 V").arg(QLocale().toString(cell.emf, 'f', 4)),
                      tr("Positive electrode: %1").arg(cell.positive),
                      (cell.runsAsWritten ? tr("It runs as written: %1") : tr("It runs the other way: %1")).arg(cell.equation),
                      //: %1 the number of electrons, %2 kJ/mol
                      tr("ΔrG° = −nFE° = %1 kJ/mol (n = %2)").arg(QLocale().toString(cell.deltaG, 'f', 1)).arg(cell.electrons)};
    return {Status::Answered, lines.join(u'\n'), object};
}

} // namespace cli
