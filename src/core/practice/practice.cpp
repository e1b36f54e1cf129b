#include "core/practice/practice.h"
#include "core/text/counted.h"

#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/formula/formula.h"
#include "core/formula/formulamass.h"
#include "core/formula/formulamasstexts.h"
#include "core/namecard/namecard.h"
#include "core/practice/tablemass.h"
#include "core/text/language.h"
#include "core/reactions/equation.h"


#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>

namespace practice {
namespace {

#include "practicedata.inc"

// The rows of a compiled list: comment lines and blank lines left out, each
// row split at its tabs.
QList<QStringList> tsvRows(std::string_view text)
{
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(text.data(), qsizetype(text.size())).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

std::vector<const elements::ElementRecord*> elementsOf(ElementGroup group)
{
    std::vector<const elements::ElementRecord*> chosen;
    for (int number = 1; number <= 118; ++number) {
        const elements::ElementRecord* record = elements::findByNumber(number);
        if (!record)
            continue;
        const std::optional<elements::GridCell> cell = elements::gridCell(number);
        const bool mainGroup = cell && cell->row == elements::GridCell::Row::Main
                               && (cell->group <= 2 || cell->group >= 13);
        if (group == ElementGroup::All || (group == ElementGroup::FirstTwenty && number <= 20)
            || (group == ElementGroup::MainGroups && mainGroup))
            chosen.push_back(record);
    }
    return chosen;
}

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// The atomic masses of the program's element table, the figures Elements.mdb holds.
lookups::MassAnswer tableMass(const QString& symbol)
{
    for (const elements::AtomicMass& row : elements::atomicMasses()) {
        if (text(row.symbol) == symbol)
            return text(row.figure).toDouble();
    }
    return refdb::NoMatch{};
}

QString massFigure(double value)
{
    return QLocale().toString(value, 'g', 12);
}

QString molarMassWorking(const QString& formulaText, const formulamass::Result& result)
{
    QStringList terms;
    for (const formulamass::Share& share : result.shares)
        terms << QStringLiteral("%1 × %2 (%3)").arg(QString::number(share.count), massFigure(share.atomicMass), share.symbol);
    return QStringLiteral("%1: %2 = %3").arg(formulaText, terms.join(QStringLiteral(" + ")), formulamass::molarMassText(result.molarMass));
}

QStringList numberTexts(const std::vector<std::int64_t>& numbers)
{
    QStringList texts;
    for (std::int64_t number : numbers)
        texts << QString::number(number);
    return texts;
}

// "4Fe + 3O2 -> 2Fe2O3: Fe 4 = 4, O 6 = 6": the balanced equation and the atoms
// of each element on either side.
QString balancingWorking(const Reaction& reaction)
{
    const auto parsed = equation::parse(reaction.equation);
    const auto* read = std::get_if<equation::Equation>(&parsed);
    if (!read)
        return {};
    std::map<QString, std::pair<std::int64_t, std::int64_t>> atoms;
    std::size_t at = 0;
    for (const equation::Species& species : read->reactants) {
        for (auto it = species.counts.cbegin(); it != species.counts.cend(); ++it)
            atoms[it.key()].first += it.value() * reaction.coefficients[at];
        ++at;
    }
    for (const equation::Species& species : read->products) {
        for (auto it = species.counts.cbegin(); it != species.counts.cend(); ++it)
            atoms[it.key()].second += it.value() * reaction.coefficients[at];
        ++at;
    }
    QStringList sides;
    for (const auto& [symbol, counts] : atoms)
        sides << QStringLiteral("%1 %2 = %3").arg(symbol).arg(counts.first).arg(counts.second);
    return equation::format(*read, numberTexts(reaction.coefficients)) + QStringLiteral(": ") + sides.join(QStringLiteral(", "));
}

// `item` indexes the group's elements, compounds() or reactions(); an element
// question keeps the element's index among all elements (atomic number less one).
Question makeQuestion(Exercise exercise, int item, bool reverse, ElementGroup group)
{
    Question q;
    q.exercise = exercise;
    q.item = item;
    switch (exercise) {
    case Exercise::ElementSymbols: {
        const elements::ElementRecord& e = *elementsOf(group)[std::size_t(item)];
        q.item = e.atomicNumber - 1;
        // The name in the user's language; in English the record's own.
        const QString code = language::current();
        const bool english = code == QLatin1String("en");
        const QString name = english ? text(e.name) : elements::nameIn(e.atomicNumber, code), symbol = text(e.symbol);
        q.form = reverse ? Form::NameOfElement : Form::SymbolOfElement;
        q.prompt = reverse ? QCoreApplication::translate("Practice", "Name of the element: %1").arg(symbol) : QCoreApplication::translate("Practice", "Symbol of the element: %1").arg(name);
        q.answer = reverse ? name : symbol;
        q.working = QCoreApplication::translate("Practice", "%1 is the symbol of %2, atomic number %3.").arg(symbol, english ? name.toLower() : name).arg(e.atomicNumber);
        break;
    }
    case Exercise::MolarMass: {
        const Compound& c = compounds()[std::size_t(item)];
        const formulamass::Result result = massOf(c.formula);
        q.form = Form::MolarMass;
        q.prompt = QCoreApplication::translate("Practice", "Molar mass of %1 (g/mol)").arg(c.formula);
        q.answer = formulamass::molarMassText(result.molarMass);
        q.working = molarMassWorking(c.formula, result);
        break;
    }
    case Exercise::Balancing: {
        const Reaction& r = reactions()[std::size_t(item)];
        q.form = Form::Coefficients;
        //: %1: the equation to balance; %n: how many coefficients it needs
        q.prompt = counted::text("Practice", QT_TRANSLATE_N_NOOP("Practice", "Balance: %1 (%n coefficients)"), "Balance: %1 (%n coefficient)", int(r.species.size())).arg(r.equation);
        q.answer = numberTexts(r.coefficients).join(QLatin1Char(' '));
        q.working = balancingWorking(r);
        break;
    }
    case Exercise::CompoundNames: {
        const Compound& c = compounds()[std::size_t(item)];
        q.form = reverse ? Form::NameOfCompound : Form::FormulaOfCompound;
        q.prompt = reverse ? QCoreApplication::translate("Practice", "Name of the compound: %1").arg(c.formula) : QCoreApplication::translate("Practice", "Formula of: %1").arg(c.name);
        q.answer = reverse ? c.name : c.formula;
        q.working = QCoreApplication::translate("Practice", "%1 is %2.").arg(c.formula, c.name.toLower());
        break;
    }
    case Exercise::OrganicNames: {
        const OrganicCompound& c = organicCompounds()[std::size_t(item)];
        q.form = reverse ? Form::StructureOfName : Form::NameOfStructure;
        //: a practice question; %1 is a condensed structural formula
        q.prompt = reverse ? QCoreApplication::translate("Practice", "Give the formula of: %1").arg(c.name)
                           : QCoreApplication::translate("Practice", "Name the compound: %1").arg(c.condensed);
        q.answer = reverse ? c.condensed : c.name;
        // The steps are the working: how the name comes about.
        q.working = c.steps.join(u' ');
        break;
    }
    }
    return q;
}

int itemCount(Exercise exercise, ElementGroup group)
{
    switch (exercise) {
    case Exercise::ElementSymbols:
        return int(elementsOf(group).size());
    case Exercise::MolarMass:
    case Exercise::CompoundNames:
        return int(compounds().size());
    case Exercise::Balancing:
        return int(reactions().size());
    case Exercise::OrganicNames:
        return int(organicCompounds().size());
    }
    return 0;
}

template <class T>
void shuffle(std::vector<T>& items, Random& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.below(std::uint32_t(i))]);
}

// The items of one exercise in a shuffled order, reshuffled when all have come.
class Deck {
public:
    explicit Deck(int size) : m_size(size) {}
    int draw(Random& random)
    {
        if (m_next >= m_order.size()) {
            m_order.resize(std::size_t(m_size));
            for (int i = 0; i < m_size; ++i)
                m_order[std::size_t(i)] = i;
            shuffle(m_order, random);
            m_next = 0;
        }
        return m_order[m_next++];
    }

private:
    int m_size;
    std::vector<int> m_order;
    std::size_t m_next = 0;
};

} // namespace

QString exerciseTitle(Exercise exercise)
{
    switch (exercise) {
    case Exercise::ElementSymbols:
        return QCoreApplication::translate("Practice", "Element names and symbols");
    case Exercise::MolarMass:
        return QCoreApplication::translate("Practice", "Molar mass of a formula");
    case Exercise::Balancing:
        return QCoreApplication::translate("Practice", "Balancing equations");
    case Exercise::CompoundNames:
        return QCoreApplication::translate("Practice", "Compound names and formulas");
    case Exercise::OrganicNames:
        return QCoreApplication::translate("Practice", "Name the compound / Give the formula");
    }
    return {};
}

QString elementGroupTitle(ElementGroup group)
{
    switch (group) {
    case ElementGroup::FirstTwenty:
        return QCoreApplication::translate("Practice", "First 20 elements");
    case ElementGroup::MainGroups:
        return QCoreApplication::translate("Practice", "Main-group elements");
    case ElementGroup::All:
        return QCoreApplication::translate("Practice", "All elements");
    }
    return {};
}

std::uint64_t Random::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t Random::below(std::uint32_t n)
{
    Q_ASSERT(n > 0);
    // Draws beyond the last whole multiple of n are thrown back, so every value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t draw = next();
    while (draw >= limit)
        draw = next();
    return std::uint32_t(draw % n);
}

const std::vector<Reaction>& reactions()
{
    static const std::vector<Reaction> list = [] {
        std::vector<Reaction> rows;
        for (const QStringList& fields : tsvRows(k_reactionsTsv)) {
            Reaction reaction;
            reaction.equation = fields.value(1).trimmed();
            for (const QString& number : fields.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                reaction.coefficients.push_back(number.toLongLong());
            static const QRegularExpression splitter(QStringLiteral("\\s*(?:\\+|->)\\s*"));
            reaction.species = reaction.equation.split(splitter, Qt::SkipEmptyParts);
            rows.push_back(reaction);
        }
        return rows;
    }();
    return list;
}

const std::vector<Compound>& compounds()
{
    static const std::vector<Compound> list = [] {
        std::vector<Compound> rows;
        for (const QStringList& fields : tsvRows(k_compoundsTsv))
            rows.push_back({fields.value(0).trimmed(), fields.value(1).trimmed(),
                            fields.value(2).trimmed().split(QLatin1Char('|'), Qt::SkipEmptyParts)});
        return rows;
    }();
    return list;
}

const std::vector<OrganicCompound>& organicCompounds()
{
    static const std::vector<OrganicCompound> list = [] {
        std::vector<OrganicCompound> rows;
        for (const QStringList& fields : tsvRows(k_organicTsv)) {
            const auto read = naming::parseSmiles(fields.value(0).trimmed());
            const auto* molecule = std::get_if<naming::Molecule>(&read);
            if (!molecule)
                continue;
            const namecard::Answer named = namecard::answerFor(*molecule);
            if (named.outcome != namecard::Outcome::Answered || named.card.condensedFormula.isEmpty())
                continue;
            rows.push_back({fields.value(0).trimmed(), named.card.condensedFormula, named.card.molecularFormula, named.card.systematic,
                            named.card.steps});
        }
        return rows;
    }();
    return list;
}

Question questionFor(Form form, int item)
{
    switch (form) {
    case Form::SymbolOfElement:
    case Form::NameOfElement:
        return makeQuestion(Exercise::ElementSymbols, item, form == Form::NameOfElement, ElementGroup::All);
    case Form::MolarMass:
        return makeQuestion(Exercise::MolarMass, item, false, ElementGroup::All);
    case Form::Coefficients:
        return makeQuestion(Exercise::Balancing, item, false, ElementGroup::All);
    case Form::FormulaOfCompound:
    case Form::NameOfCompound:
        return makeQuestion(Exercise::CompoundNames, item, form == Form::NameOfCompound, ElementGroup::All);
    case Form::NameOfStructure:
    case Form::StructureOfName:
        return makeQuestion(Exercise::OrganicNames, item, form == Form::StructureOfName, ElementGroup::All);
    }
    return {};
}

QList<Question> generate(const Settings& settings, std::uint64_t seed, int count)
{
    // The chosen exercises in one fixed order, so the order they were ticked in does not matter.
    std::vector<Exercise> chosen;
    for (Exercise exercise : kExercises) {
        // An exercise without items (no organic compound named) asks nothing.
        if (settings.exercises.contains(exercise) && itemCount(exercise, settings.elements) > 0)
            chosen.push_back(exercise);
    }
    count = std::clamp(count, 0, kMaxQuestions);
    if (chosen.empty() || count == 0)
        return {};
    Random random(seed);
    std::vector<Exercise> order;
    for (int i = 0; i < count; ++i)
        order.push_back(chosen[std::size_t(i) % chosen.size()]);
    shuffle(order, random);
    std::map<Exercise, Deck> decks;
    for (Exercise exercise : chosen)
        decks.emplace(exercise, Deck(itemCount(exercise, settings.elements)));
    QList<Question> questions;
    for (Exercise exercise : order) {
        const int item = decks.at(exercise).draw(random);
        const bool reverse = random.below(2) == 1;
        questions.append(makeQuestion(exercise, item, reverse, settings.elements));
    }
    return questions;
}

formulamass::Result massOf(const QString& formulaText)
{
    const formulamass::Outcome outcome = formulamass::compute(formulaText, tableMass);
    const auto* result = std::get_if<formulamass::Result>(&outcome);
    Q_ASSERT_X(result, "practice::massOf", qPrintable(formulaText)); // the data test keeps every formula computable
    return result ? *result : formulamass::Result{};
}

} // namespace practice
