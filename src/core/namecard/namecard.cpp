#include "core/namecard/namecard.h"

#include "core/compounds/lookups.h"
#include "core/formula/formula.h"
#include "core/text/quoting.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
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

// The isotope labels of a structure ("C-13, H-2"), empty when it carries none.
QString isotopeLabels(const naming::Molecule& molecule)
{
    QStringList labels;
    for (const naming::Atom& atom : molecule.atoms) {
        const QString label = QStringLiteral("%1-%2").arg(atom.element).arg(atom.massNumber);
        if (atom.massNumber > 0 && !labels.contains(label))
            labels << label;
    }
    return labels.join(QStringLiteral(", "));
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
    // A label the rules would drop is said, never lost: [13CH4] is not methane of 16.04 g/mol.
    if (const QString labels = isotopeLabels(molecule); !labels.isEmpty()) {
        result.outcome = Outcome::BeyondScope;
        //: %1 the isotopes, as "C-13, H-2"
        result.message = QCoreApplication::translate("namecard", "The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.").arg(labels);
        return result;
    }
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
    card.inchiKey = fullInchiKey(molecule).value_or(QString());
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

namespace {

// The query refused before any reading: empty, or longer than any structure.
std::optional<Answer> refusedUnread(const QString& query)
{
    Answer result;
    result.card.query = query;
    result.outcome = Outcome::Unreadable;
    if (query.isEmpty()) {
        result.position = 0;
        result.message = QCoreApplication::translate("namecard", "Type a condensed formula, a SMILES string or a name.");
        return result;
    }
    // A text longer than any structure of the atom limit is not read at all,
    // and is quoted shortened.
    if (query.size() > kLongestQuery) {
        result.position = int(kLongestQuery);
        //: %1 the text's length, %2 the most characters read, %3 the start of the text
        result.message = QCoreApplication::translate("namecard", "The text is too long for a structure or a name (%1 characters; at most %2 are read): %3")
                             .arg(QLocale().toString(query.size()), QLocale().toString(kLongestQuery), quoting::quoted(query));
        return result;
    }
    return std::nullopt;
}

// The typed name's note: the name by the rules and the rule it broke.
QString typedNameNote(const naming::Reading& reading, const QString& systematic)
{
    if (!reading.name || reading.name->preferred)
        return {};
    //: %1 is the name the rules give, %2 the rule the typed name broke
    return QCoreApplication::translate("namecard", "The name by the rules is %1: %2")
        .arg(reading.name->correctName.isEmpty() ? systematic : reading.name->correctName, reading.name->brokenRule);
}

// The card of what the rules read, as they read it.
Answer fromReading(const QString& query, const std::variant<naming::Reading, naming::Unreadable, naming::BeyondScope>& read)
{
    Answer result;
    result.card.query = query;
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
    if (result.outcome == Outcome::Answered)
        result.card.typedNameNote = typedNameNote(reading, result.card.systematic);
    return result;
}

bool labelled(const naming::Molecule& molecule)
{
    return std::any_of(molecule.atoms.begin(), molecule.atoms.end(), [](const naming::Atom& atom) { return atom.massNumber > 0; });
}

// The card of a structure the tables hold: named by the rules where they
// can, else with its formulas, mass, InChIKey and drawing and the rules'
// reason. `drawn`: the SMILES to draw when the rules name nothing (the
// source's own, with its stereo), else the rules' locants are drawn.
Answer storedCard(const naming::Molecule& molecule, const QString& query, const QString& drawn)
{
    Answer result = answerFor(molecule, query);
    if (result.outcome == Outcome::Answered || labelled(molecule))
        return result;
    const QString reason = result.message;
    result = {};
    NameCard& card = result.card;
    card.query = query;
    card.beyondRules = reason;
    card.molecularFormula = naming::molecularFormula(molecule);
    card.condensedFormula = naming::condensedFormula(molecule);
    card.molarMass = naming::molarMass(molecule);
    card.inchiKey = fullInchiKey(molecule).value_or(QString());
    card.smiles = drawn.isEmpty() ? orderedSmiles(molecule) : drawn;
    //: a step line: %1 why the naming rules give no name
    card.steps = QStringList{QCoreApplication::translate("namecard", "Beyond the naming rules: %1").arg(reason)};
    return result;
}

} // namespace

Answer answer(QStringView text)
{
    const QString query = text.trimmed().toString();
    if (std::optional<Answer> refused = refusedUnread(query))
        return *refused;
    return fromReading(query, naming::readStructure(query));
}

Answer answer(QStringView text, const refdb::ReferenceDb& tables)
{
    const QString query = text.trimmed().toString();
    if (std::optional<Answer> refused = refusedUnread(query))
        return *refused;
    const auto read = naming::readStructure(query);
    const auto* reading = std::get_if<naming::Reading>(&read);
    // A structure typed is the structure answered; the tables add their name.
    if (reading && reading->kind != naming::InputKind::Name) {
        const std::optional<QString> key = fullInchiKey(reading->molecule);
        const auto stored = key ? lookups::storedCompoundWithKey(tables, *key) : std::nullopt;
        if (!stored)
            return fromReading(query, read);
        Answer result = storedCard(reading->molecule, query, {});
        result.card.kind = reading->kind;
        if (result.outcome != Outcome::Answered)
            return result;
        result.card.storedName = stored->name;
        //: %1 the compound's name in the compound tables
        result.card.sourceNote = QCoreApplication::translate("namecard", "The compound tables hold this compound as %1 (PubChem's name).").arg(stored->name);
        return result;
    }
    // A name or formula the tables hold is answered with their structure,
    // whatever the rules read it as.
    std::optional<lookups::StoredCompound> stored = lookups::storedCompoundNamed(tables, query);
    if (!stored)
        stored = lookups::storedCompoundWithFormula(tables, query);
    const auto parsed = stored ? naming::parseSmiles(stored->smiles) : std::variant<naming::Molecule, naming::Unreadable>(naming::Unreadable{});
    const auto* molecule = std::get_if<naming::Molecule>(&parsed);
    if (!stored || !molecule)
        return fromReading(query, read);
    Answer result = storedCard(*molecule, query, stored->smiles);
    if (result.outcome != Outcome::Answered)
        return result;
    NameCard& card = result.card;
    card.kind = naming::InputKind::Name;
    card.fromTables = true;
    card.storedName = stored->name;
    // Compared by skeleton: the rules' reading may lack the stereo the tables state.
    if (reading && fullInchiKey(reading->molecule).value_or(QString()).left(14) == card.inchiKey.left(14))
        card.typedNameNote = typedNameNote(*reading, card.systematic);
    else if (reading)
        //: %1 the molecular formula of the structure the naming rules read
        card.typedNameNote = QCoreApplication::translate("namecard", "The naming rules read this name as another structure (%1); the structure shown is the compound tables'.")
                                 .arg(naming::molecularFormula(reading->molecule));
    card.sourceNote = card.beyondRules.isEmpty()
        //: %1 the compound's name in the compound tables
        ? QCoreApplication::translate("namecard", "From the compound tables: %1 (PubChem's name); the systematic name is the rules' name of its structure.").arg(stored->name)
        //: %1 the compound's name in the compound tables
        : QCoreApplication::translate("namecard", "From the compound tables: %1 (PubChem's name); the naming rules do not name it.").arg(stored->name);
    return result;
}

std::optional<QString> formulaFromTables(const refdb::ReferenceDb& tables, QStringView name)
{
    const auto stored = lookups::storedCompoundNamed(tables, name.trimmed().toString());
    if (!stored) {
        // A stored row without a structure: the rules' book form, where their
        // reading has the stored formula's element counts.
        const refdb::Answer found = lookups::formulaOfName(tables, name.trimmed().toString());
        const auto* row = std::get_if<refdb::Found>(&found);
        const auto parsed = naming::parseName(name.trimmed());
        const auto* read = std::get_if<naming::ParsedName>(&parsed);
        if (!row || !read || formula::formulaKeyOf(row->value.toString()) != naming::molecularFormula(read->molecule))
            return std::nullopt;
        return formulaByRule(name);
    }
    const auto parsed = naming::parseSmiles(stored->smiles);
    const auto* molecule = std::get_if<naming::Molecule>(&parsed);
    // Inorganic compounds keep the tables' own formula (NaCl, CaCO3, CO2):
    // only a structure with a C-H or C-C bond is written from its structure.
    const auto organic = [](const naming::Molecule& m) {
        const auto carbon = [&](int a) { return m.atoms[std::size_t(a)].element == u"C"; };
        return std::any_of(m.atoms.begin(), m.atoms.end(), [](const naming::Atom& atom) { return atom.element == u"C" && atom.hydrogens > 0; })
            || std::any_of(m.bonds.begin(), m.bonds.end(), [&](const naming::Bond& bond) { return carbon(bond.from) && carbon(bond.to); });
    };
    // A hand-written row (glucose as pupils mean it) keeps the formula it was written with.
    if (!molecule || labelled(*molecule) || !organic(*molecule) || stored->inchiKey.isEmpty())
        return std::nullopt;
    const QString molecular = naming::molecularFormula(*molecule);
    const QString condensed = naming::condensedFormula(*molecule);
    return condensed.isEmpty() || condensed == molecular ? molecular : QStringLiteral("%1 (%2)").arg(condensed, molecular);
}

} // namespace namecard
