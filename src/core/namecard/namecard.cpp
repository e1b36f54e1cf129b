#include "core/namecard/namecard.h"

#include <QCoreApplication>

#include <map>
#include <set>

namespace namecard {
namespace {

// A ring-closure number as SMILES writes it: one digit, or "%" and two.
QString closure(int number)
{
    return number < 10 ? QString::number(number) : QStringLiteral("%%1").arg(number);
}

QString bondSymbol(int order)
{
    return order == 2 ? QStringLiteral("=") : order == 3 ? QStringLiteral("#") : QString();
}

QString bracketAtom(const naming::Atom& atom)
{
    QString text = QStringLiteral("[") + atom.element;
    if (atom.hydrogens == 1)
        text += u'H';
    else if (atom.hydrogens > 1)
        text += QStringLiteral("H%1").arg(atom.hydrogens);
    if (atom.charge != 0) {
        text += atom.charge > 0 ? u'+' : u'-';
        if (std::abs(atom.charge) > 1)
            text += QString::number(std::abs(atom.charge));
    }
    return text + u']';
}

} // namespace

QString orderedSmiles(const naming::Molecule& molecule)
{
    // Each bond opens a ring closure at its lower atom and closes it at the
    // higher one; the numbers are reused once closed.
    std::vector<std::vector<std::pair<int, int>>> opening(molecule.atoms.size()); // (bond, other)
    std::vector<std::vector<int>> closing(molecule.atoms.size());
    for (int b = 0; b < int(molecule.bonds.size()); ++b) {
        const naming::Bond& bond = molecule.bonds[std::size_t(b)];
        const int low = std::min(bond.from, bond.to);
        const int high = std::max(bond.from, bond.to);
        if (low < 0 || high >= int(molecule.atoms.size()) || low == high)
            return {};
        opening[std::size_t(low)].push_back({b, high});
        closing[std::size_t(high)].push_back(b);
    }
    std::set<int> free;
    for (int n = 1; n <= 99; ++n)
        free.insert(n);
    std::map<int, int> numberOf; // bond → its ring-closure number
    QString smiles;
    for (int a = 0; a < int(molecule.atoms.size()); ++a) {
        if (a > 0)
            smiles += u'.';
        smiles += bracketAtom(molecule.atoms[std::size_t(a)]);
        for (const int b : closing[std::size_t(a)]) {
            const int number = numberOf.at(b);
            smiles += bondSymbol(molecule.bonds[std::size_t(b)].order) + closure(number);
            free.insert(number);
        }
        for (const auto& [b, other] : opening[std::size_t(a)]) {
            if (free.empty())
                return {};
            const int number = *free.begin();
            free.erase(free.begin());
            numberOf[b] = number;
            smiles += bondSymbol(molecule.bonds[std::size_t(b)].order) + closure(number);
        }
    }
    return smiles;
}

QStringList stepLines(const std::vector<naming::Step>& steps)
{
    QStringList lines;
    for (const naming::Step& step : steps)
        lines += step.texts;
    return lines;
}

Answer answerFor(const naming::Molecule& molecule, const QString& query)
{
    Answer result;
    result.card.query = query;
    const naming::NameOutcome named = naming::nameOf(molecule);
    if (const auto* beyond = std::get_if<naming::BeyondScope>(&named)) {
        result.outcome = Outcome::BeyondScope;
        result.message = beyond->reason;
        return result;
    }
    const naming::Naming& naming = std::get<naming::Naming>(named);
    NameCard& card = result.card;
    card.systematic = naming.systematic;
    card.retained = naming.retained;
    card.steps = stepLines(naming.steps);
    card.molecularFormula = naming::molecularFormula(molecule);
    card.condensedFormula = naming::condensedFormula(molecule);
    card.molarMass = naming::molarMass(molecule);
    card.inchiKey = naming::inchiKey(molecule).value_or(QString());
    card.smiles = orderedSmiles(molecule);
    for (std::size_t i = 0; i < molecule.atoms.size(); ++i)
        card.locants << (i < naming.locants.size() ? naming.locants[i] : 0);
    return result;
}

std::optional<QString> formulaByRule(QStringView name)
{
    const auto parsed = naming::parseName(name.trimmed());
    const auto* read = std::get_if<naming::ParsedName>(&parsed);
    if (!read)
        return std::nullopt;
    const Answer card = answerFor(read->molecule);
    if (card.outcome != Outcome::Answered)
        return std::nullopt;
    const QString molecular = card.card.molecularFormula;
    const QString& condensed = card.card.condensedFormula;
    // Beside a book form that says more than the molecular formula (CH4 says all).
    QString text = condensed.isEmpty() || condensed == molecular ? molecular : QStringLiteral("%1 (%2)").arg(condensed, molecular);
    if (!read->preferred)
        //: after a formula found for a name that is not the preferred one; %1 the name by the rules
        text += u'\n' + QCoreApplication::translate("namecard", "The name by the rules is %1.").arg(card.card.systematic);
    return text;
}

std::optional<QString> nameByRule(QStringView structure)
{
    const auto read = naming::readStructure(structure.trimmed());
    const auto* reading = std::get_if<naming::Reading>(&read);
    // The formula search reads condensed formulas only: a name is the name
    // search's business, and a formula such as "Co" (cobalt) is no SMILES string there.
    if (!reading || reading->kind != naming::InputKind::CondensedFormula)
        return std::nullopt;
    const Answer card = answerFor(reading->molecule);
    if (card.outcome != Outcome::Answered)
        return std::nullopt;
    return card.card.systematic;
}

QString namedByRuleMark()
{
    //: marks a compound search's answer made by the naming rules, not found in the compound files
    return QCoreApplication::translate("namecard", "(named by rule)");
}

Answer answer(QStringView text)
{
    const QString query = text.trimmed().toString();
    Answer result;
    result.card.query = query;
    if (query.isEmpty()) {
        result.outcome = Outcome::Unreadable;
        result.position = 0;
        result.message = QCoreApplication::translate("namecard", "Type a condensed formula, a SMILES string or a name.");
        return result;
    }
    const auto read = naming::readStructure(query);
    if (const auto* unreadable = std::get_if<naming::Unreadable>(&read)) {
        result.outcome = Outcome::Unreadable;
        result.position = unreadable->position;
        result.message = unreadable->message;
        return result;
    }
    if (const auto* beyond = std::get_if<naming::BeyondScope>(&read)) {
        result.outcome = Outcome::BeyondScope;
        result.message = beyond->reason;
        return result;
    }
    const naming::Reading& reading = std::get<naming::Reading>(read);
    result = answerFor(reading.molecule, query);
    result.card.kind = reading.kind;
    if (result.outcome == Outcome::Answered && reading.name && !reading.name->preferred) {
        //: %1 is the name the rules give, %2 the rule the typed name broke
        result.card.typedNameNote = QCoreApplication::translate("namecard", "The name by the rules is %1: %2")
                                        .arg(reading.name->correctName.isEmpty() ? result.card.systematic : reading.name->correctName,
                                             reading.name->brokenRule);
    }
    return result;
}

} // namespace namecard
