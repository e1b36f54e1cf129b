#include "solution.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace equilibria {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("equilibria", text);
}

// Strong acids and bases a school meets: the formula, how many protons (or
// hydroxides) it gives, and the ion left beside them.
struct Strong {
    const char* formula;
    int count;
    const char* ion;
};
constexpr Strong kStrongAcids[] = {
    {"HCl", 1, "Cl^-"}, {"HBr", 1, "Br^-"}, {"HI", 1, "I^-"}, {"HNO3", 1, "NO3^-"}, {"HClO4", 1, "ClO4^-"},
    {"H2SO4", 1, nullptr}, // the first proton; the second is the hydrogen sulfate ion's weak step
};
constexpr Strong kStrongBases[] = {
    {"NaOH", 1, "Na^+"}, {"KOH", 1, "K^+"}, {"LiOH", 1, "Li^+"},
    {"Ca(OH)2", 2, "Ca^2+"}, {"Sr(OH)2", 2, "Sr^2+"}, {"Ba(OH)2", 2, "Ba^2+"},
};
// Ions that only stand beside the acid or base of a salt: CH3COONa, NH4Cl.
struct Spectator {
    const char* symbol;
    int charge;
};
constexpr Spectator kSpectatorCations[] = {{"Na", 1}, {"K", 1}, {"Li", 1}};
constexpr Spectator kSpectatorAnions[] = {{"Cl", -1}, {"Br", -1}, {"I", -1}, {"NO3", -1}, {"ClO4", -1}};

// Ways of writing the same formula: the table writes CH3CO2H.
QString normalised(QString formula)
{
    formula.replace(QLatin1String("COOH"), QLatin1String("CO2H"));
    formula.replace(QLatin1String("COO"), QLatin1String("CO2"));
    return formula;
}

// The form of an acid with one proton fewer: "H3PO4" → "H2PO4", "HCO3" → "CO3", "CH3CO2H" → "CH3CO2".
QString deprotonated(const QString& formula)
{
    if (formula.endsWith(QLatin1String("CO2H")))
        return formula.chopped(1);
    static const QRegularExpression kLeading(QStringLiteral("^H([0-9]*)"));
    const auto match = kLeading.match(formula);
    const int count = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
    const QString rest = formula.mid(match.capturedLength());
    return count <= 1 ? rest : count == 2 ? u'H' + rest : QStringLiteral("H%1").arg(count - 1) + rest;
}

// The form of a base with one proton more: "NH3" → "NH4", "(CH3)3N" → "(CH3)3NH".
QString protonated(const QString& formula)
{
    static const QRegularExpression kTrailing(QStringLiteral("H([0-9]*)$"));
    const auto match = kTrailing.match(formula);
    if (!match.hasMatch())
        return formula + u'H';
    const int count = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
    return formula.left(match.capturedStart()) + QStringLiteral("H%1").arg(count + 1);
}

struct Found {
    ProtonSystem system;
    int form = 0;
};

// Every proton system the tables know, acids and bases alike.
const std::vector<ProtonSystem>& knownSystems()
{
    static const std::vector<ProtonSystem> systems = [] {
        std::vector<ProtonSystem> list;
        for (const WeakAcid& acid : weakAcids()) {
            ProtonSystem system;
            for (const AcidStep& step : acid.steps) {
                system.forms << step.formula;
                system.ka.push_back(step.ka);
            }
            const QString& last = acid.steps.back().formula;
            system.forms << deprotonated(withoutCharge(last)) + chargeSuffix(chargeOf(last) - 1);
            list.push_back(system);
        }
        for (const WeakBase& base : weakBases())
            list.push_back({{protonated(base.formula) + QStringLiteral("^+"), base.formula}, {kKw / base.kb}, 0});
        return list;
    }();
    return systems;
}

// The system and form whose formula (charge aside) is `bare` and whose charge is `charge`.
std::optional<Found> findForm(const QString& bare, int charge)
{
    for (const ProtonSystem& system : knownSystems())
        for (int form = 0; form < system.forms.size(); ++form)
            if (withoutCharge(system.forms[form]) == bare && chargeOf(system.forms[form]) == charge)
                return Found{system, form};
    return std::nullopt;
}

// A salt's spectator ion at the start ("Na2", "K") or at the end ("Cl"): the
// rest of the formula and the charge the spectators carry in all.
struct Split {
    QString rest;
    QString ion;
    int count = 0;
};
std::vector<Split> spectatorSplits(const QString& formula)
{
    std::vector<Split> splits{{formula, {}, 0}};
    for (const Spectator& cation : kSpectatorCations) {
        const QString symbol = QLatin1String(cation.symbol);
        static const QRegularExpression kCount(QStringLiteral("^([0-9]*)"));
        if (formula.startsWith(symbol) && formula.size() > symbol.size() && !formula[symbol.size()].isLower()) {
            const QString count = kCount.match(formula.mid(symbol.size())).captured(1);
            splits.push_back({formula.mid(symbol.size() + count.size()), symbol + chargeSuffix(cation.charge), count.isEmpty() ? 1 : count.toInt()});
        }
        if (formula.endsWith(symbol) && formula.size() > symbol.size())
            splits.push_back({formula.chopped(symbol.size()), symbol + chargeSuffix(cation.charge), 1});
    }
    for (const Spectator& anion : kSpectatorAnions) {
        const QString symbol = QLatin1String(anion.symbol);
        if (formula.endsWith(symbol) && formula.size() > symbol.size())
            splits.push_back({formula.chopped(symbol.size()), symbol + chargeSuffix(anion.charge), 1});
    }
    return splits;
}

int addSystem(Solution& solution, ProtonSystem system, double total)
{
    system.total = total;
    solution.systems.push_back(std::move(system));
    return int(solution.systems.size()) - 1;
}

void addSpectator(Solution& solution, const QString& ion, double concentration)
{
    for (Ion& present : solution.spectators)
        if (present.formula == ion) {
            present.concentration += concentration;
            return;
        }
    solution.spectators.push_back({ion, concentration});
}

// Adds one substance to the solution; false when the tables do not know it.
bool add(Solution& solution, const QString& typed, double concentration)
{
    const QString formula = normalised(typed);
    Ingredient ingredient{typed, Role::StrongAcid, concentration};
    for (const Strong& acid : kStrongAcids)
        if (formula == QLatin1String(acid.formula)) {
            ingredient.protons = acid.count;
            if (acid.ion)
                addSpectator(solution, QLatin1String(acid.ion), concentration * acid.count);
            else // H2SO4: one proton given, the rest is the hydrogen sulfate ion
                ingredient.system = addSystem(solution, findForm(QStringLiteral("HSO4"), -1)->system, concentration);
            solution.ingredients.push_back(ingredient);
            return true;
        }
    for (const Strong& base : kStrongBases)
        if (formula == QLatin1String(base.formula)) {
            ingredient.role = Role::StrongBase;
            ingredient.protons = base.count;
            addSpectator(solution, QLatin1String(base.ion), concentration);
            solution.ingredients.push_back(ingredient);
            return true;
        }
    for (const WeakBase& base : weakBases())
        if (typed.compare(base.name, Qt::CaseInsensitive) == 0) {
            return add(solution, base.formula, concentration);
        }
    for (const Split& split : spectatorSplits(formula)) {
        const int spectatorCharge = split.count * chargeOf(split.ion);
        const auto found = findForm(split.rest, -spectatorCharge);
        if (!found)
            continue;
        if (!split.ion.isEmpty())
            addSpectator(solution, split.ion, concentration * split.count);
        const bool lastForm = found->form == found->system.forms.size() - 1;
        const bool isBaseSystem = chargeOf(found->system.forms[0]) == 1 && found->system.forms.size() == 2 && found->form == 1
            && std::any_of(weakBases().begin(), weakBases().end(), [&](const WeakBase& b) { return b.formula == split.rest; });
        ingredient.role = isBaseSystem ? Role::WeakBase : lastForm ? Role::ConjugateBase : Role::WeakAcid;
        ingredient.form = found->form;
        ingredient.system = addSystem(solution, found->system, concentration);
        solution.ingredients.push_back(ingredient);
        return true;
    }
    return false;
}

Refusal refusal(Refusal::Reason reason, const QString& message, int position, const QString& species = {})
{
    return {reason, message, position, species};
}

} // namespace

std::variant<Solution, Refusal> readSolution(const QString& text)
{
    // One part: a number, a unit, a formula. Parts joined by " + ".
    static const QRegularExpression kPart(QStringLiteral("^\\s*(\\S+)\\s*(M|mol/L|mol/l|mM|mmol/L)\\s+(\\S+)\\s*$"));
    Solution solution;
    int start = 0;
    const QStringList parts = text.split(QStringLiteral(" + "));
    if (text.trimmed().isEmpty())
        return refusal(Refusal::Reason::Unreadable, tr("No solution given: write it as \"0.1 M CH3COOH\"."), 0);
    for (const QString& part : parts) {
        const auto match = kPart.match(part);
        if (!match.hasMatch())
            return refusal(Refusal::Reason::Unreadable,
                           tr("\"%1\" is not a concentration and a formula, such as \"0.1 M CH3COOH\".").arg(part.trimmed()), start);
        bool ok = false;
        double value = match.captured(1).toDouble(&ok);
        const int numberAt = start + int(match.capturedStart(1));
        if (!ok || !std::isfinite(value))
            return refusal(Refusal::Reason::Unreadable, tr("\"%1\" is not a number.").arg(match.captured(1)), numberAt);
        if (match.captured(2).startsWith(u'm') && match.captured(2) != QLatin1String("mol/L") && match.captured(2) != QLatin1String("mol/l"))
            value /= 1000;
        if (!(value > 0) || value > kMaxConcentration)
            return refusal(Refusal::Reason::OutOfRange,
                           tr("A concentration must be above zero and at most %1 mol/L.").arg(QLocale().toString(kMaxConcentration)), numberAt);
        if (!add(solution, match.captured(3), value))
            return refusal(Refusal::Reason::NotInData,
                           tr("%1 is neither a strong acid or base nor an acid, base or salt of the tables.").arg(match.captured(3)),
                           start + int(match.capturedStart(3)), match.captured(3));
        start += int(part.size()) + 3;
    }
    return solution;
}

std::variant<Solution, Refusal> solutionOf(const QString& formula, double concentration)
{
    return readSolution(QStringLiteral("%1 M %2").arg(concentration, 0, 'g', 17).arg(formula));
}

Solution mixed(const Solution& first, double firstVolume, const Solution& second, double secondVolume)
{
    const double total = firstVolume + secondVolume;
    Solution result;
    const auto take = [&](const Solution& part, double factor) {
        const int offset = int(result.systems.size());
        for (ProtonSystem system : part.systems) {
            system.total *= factor;
            result.systems.push_back(system);
        }
        for (const Ion& ion : part.spectators)
            addSpectator(result, ion.formula, ion.concentration * factor);
        for (Ingredient ingredient : part.ingredients) {
            ingredient.concentration *= factor;
            if (ingredient.system >= 0)
                ingredient.system += offset;
            result.ingredients.push_back(ingredient);
        }
    };
    take(first, firstVolume / total);
    take(second, secondVolume / total);
    return result;
}

} // namespace equilibria
