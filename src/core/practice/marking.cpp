#include "core/practice/practice.h"
#include "core/text/counted.h"

#include "core/elements/elementnames.h"
#include "core/formula/formula.h"
#include "core/namecard/namecard.h"
#include "core/practice/tablemass.h"
#include "core/text/language.h"
#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace practice {
namespace {

// A name as it is compared: letter case, blanks at the ends, runs of blanks
// and blanks before or inside parentheses aside; British and American
// spellings of sulfur and aluminium taken as one.
QString comparableName(QStringView name)
{
    QString folded = name.toString().toLower().simplified();
    static const QRegularExpression blanksAroundBrackets(QStringLiteral("\\s*([()])\\s*"));
    folded.replace(blanksAroundBrackets, QStringLiteral("\\1"));
    folded.replace(QStringLiteral("sulph"), QStringLiteral("sulf"));
    folded.replace(QStringLiteral("aluminum"), QStringLiteral("aluminium"));
    folded.replace(QStringLiteral("cesium"), QStringLiteral("caesium"));
    return folded;
}

Mark unreadable(const QString& message)
{
    return {Verdict::Unreadable, message, {}};
}

Mark right(const Question& question)
{
    return {Verdict::Right, QCoreApplication::translate("Marking", "Right."), question.working};
}

Mark wrong(const Question& question, const QString& why = {})
{
    QString message = QCoreApplication::translate("Marking", "Wrong. The answer is %1.").arg(question.answer);
    if (!why.isEmpty())
        message += QLatin1Char(' ') + why;
    return {Verdict::Wrong, message, question.working};
}

Mark markSymbol(const Question& question, const QString& typed)
{
    if (typed == question.answer)
        return right(question);
    if (typed.compare(question.answer, Qt::CaseInsensitive) == 0)
        return wrong(question, QCoreApplication::translate("Marking", "A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide)."));
    return wrong(question);
}

Mark markMolarMass(const Question& question, const QString& typed)
{
    static const QRegularExpression number(
        QStringLiteral("^([+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+))\\s*(?:g\\s*/\\s*mol|g\\s*mol-1|g\\s*mol⁻¹)?$"),
        QRegularExpression::CaseInsensitiveOption);
    //: %1: an example figure, already written with the user's decimal sign
    const QString howTo = QCoreApplication::translate("Marking", "Type the molar mass as a number, such as %1 (g/mol may follow).")
                              .arg(numbers::localFigure(u"58.44"));
    const QRegularExpressionMatch match = number.match(typed);
    if (!match.hasMatch())
        return unreadable(howTo);
    // The user's decimal comma or a full stop; a text with both is not read.
    const QChar decimal = QLocale().decimalPoint().front();
    const std::optional<QString> digits = numbers::withFullStop(match.captured(1), decimal);
    if (!digits)
        return unreadable(numbers::ambiguityMessage(match.captured(1), decimal).value_or(howTo));
    bool ok = false;
    const double value = digits->toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return unreadable(howTo);
    const double exact = massOf(compounds()[std::size_t(question.item)].formula).molarMass;
    const double tolerance = std::max(0.01, exact * 0.001);
    return std::abs(value - exact) <= tolerance ? right(question) : wrong(question);
}

Mark markCoefficients(const Question& question, const QString& typed)
{
    const Reaction& reaction = reactions()[std::size_t(question.item)];
    const qsizetype wanted = reaction.species.size();
    //: %n: how many numbers; %1: an example of them ("1 1 1")
    const QString howTo = counted::text("Marking", QT_TRANSLATE_N_NOOP("Marking", "Type %n whole numbers, one for each substance in order, separated by blanks (for example %1)."),
                                        "Type %n whole number, one for each substance in order, separated by blanks (for example %1).", int(wanted))
                              .arg(QStringList(wanted, QStringLiteral("1")).join(QLatin1Char(' ')));
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    const QStringList parts = typed.split(separators, Qt::SkipEmptyParts);
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,9}$")); // ASCII digits: others do not convert
    std::vector<std::int64_t> given;
    for (const QString& part : parts) {
        if (!wholeNumber.match(part).hasMatch())
            return unreadable(QCoreApplication::translate("Marking", "\"%1\" is not a whole number below a billion. %2").arg(part.left(20), howTo));
        given.push_back(part.toLongLong());
    }
    if (qsizetype(given.size()) != wanted)
        return unreadable(QStringList{
            counted::text("Marking", QT_TRANSLATE_N_NOOP("Marking", "This equation has %n substances."), "This equation has %n substance.", int(wanted)),
            counted::text("Marking", QT_TRANSLATE_N_NOOP("Marking", "You typed %n numbers."), "You typed %n number.", int(given.size())),
            howTo}.join(QLatin1Char(' ')));
    if (std::find(given.begin(), given.end(), 0) != given.end())
        return wrong(question, QCoreApplication::translate("Marking", "Every substance takes part, so no coefficient is 0."));
    // Every balancing of these equations is a whole multiple of the smallest one.
    const std::int64_t factor = given[0] / reaction.coefficients[0];
    bool multiple = given[0] % reaction.coefficients[0] == 0;
    for (std::size_t i = 0; multiple && i < given.size(); ++i)
        multiple = given[i] == factor * reaction.coefficients[i];
    if (multiple && factor == 1)
        return right(question);
    if (multiple)
        return {Verdict::NotLowestTerms,
                QCoreApplication::translate("Marking", "Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.").arg(factor).arg(question.answer),
                question.working};
    return wrong(question);
}

Mark markFormula(const Question& question, const QString& typed)
{
    const Compound& compound = compounds()[std::size_t(question.item)];
    const std::variant<formula::Composition, formula::ParseError> parsed = formula::parseWithError(typed);
    if (const auto* error = std::get_if<formula::ParseError>(&parsed)) {
        if (typed.compare(compound.formula, Qt::CaseInsensitive) == 0)
            return wrong(question, QCoreApplication::translate("Marking", "Symbols start with a capital letter, then small letters."));
        return unreadable(QCoreApplication::translate("Marking", "That is not a formula. %1").arg(formula::describe(*error, typed)));
    }
    return formula::formulaKeyOf(typed) == formula::formulaKeyOf(compound.formula) ? right(question) : wrong(question);
}

Mark markName(const Question& question, const QString& typed, const QStringList& accepted)
{
    const QString given = comparableName(typed);
    const bool matches = std::any_of(accepted.begin(), accepted.end(), [&](const QString& name) { return comparableName(name) == given; });
    return matches ? right(question) : wrong(question);
}

// Whether a structure is the exercise's compound: the rules give it the same name.
bool isCompound(const naming::Molecule& molecule, const OrganicCompound& compound)
{
    const namecard::Answer named = namecard::answerFor(molecule);
    return named.outcome == namecard::Outcome::Answered && named.card.systematic == compound.name;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("practice", text);
}

// A name is right when it reads back into the compound's structure; a name
// that does so but is not the preferred one is right, and the preferred one said.
Mark markOrganicName(const Question& question, const QString& typed)
{
    const OrganicCompound& compound = organicCompounds()[std::size_t(question.item)];
    const auto parsed = naming::parseName(typed.toLower());
    const auto* read = std::get_if<naming::ParsedName>(&parsed);
    if (!read || !isCompound(read->molecule, compound)) {
        if (const auto* unreadable = std::get_if<naming::Unreadable>(&parsed))
            //: %1 why a typed name cannot be read
            return wrong(question, tr("Your name cannot be read: %1").arg(unreadable->message));
        return wrong(question);
    }
    Mark result = right(question);
    if (!read->preferred && comparableName(typed) != comparableName(compound.name))
        //: %1 the preferred name
        result.message += u' ' + tr("Your name gives the same structure; the preferred name is %1.").arg(compound.name);
    return result;
}

// A formula is right when it is read as the compound's structure; the
// molecular formula alone says too little (its isomers share it).
Mark markOrganicFormula(const Question& question, const QString& typed)
{
    const OrganicCompound& compound = organicCompounds()[std::size_t(question.item)];
    const auto read = naming::readStructure(typed);
    if (const auto* reading = std::get_if<naming::Reading>(&read); reading && reading->kind != naming::InputKind::Name)
        return isCompound(reading->molecule, compound) ? right(question) : wrong(question);
    const std::optional<QString> key = formula::formulaKeyOf(typed);
    if (key && key == formula::formulaKeyOf(compound.molecular))
        return wrong(question, tr("These are the right atoms, but write the condensed structural formula, which shows how they join."));
    if (std::holds_alternative<naming::BeyondScope>(read))
        return wrong(question);
    return unreadable(tr("Type the condensed structural formula, such as CH3CH(OH)CH3."));
}

} // namespace

Mark mark(const Question& question, QStringView typedText)
{
    if (typedText.size() > kMaxAnswerLength)
        return unreadable(counted::text("Marking", QT_TRANSLATE_N_NOOP("Marking", "That answer is too long: no answer here needs more than %n characters."),
                                        "That answer is too long: no answer here needs more than %n character.", kMaxAnswerLength));
    const QString typed = typedText.toString().simplified();
    if (typed.isEmpty())
        return unreadable(QCoreApplication::translate("Marking", "Type an answer first."));
    switch (question.form) {
    case Form::SymbolOfElement:
        return markSymbol(question, typed);
    case Form::NameOfElement: {
        // The English name is right in every language, the user's own too.
        const int number = question.item + 1;
        return markName(question, typed,
                        {question.answer, elements::nameIn(number, QStringLiteral("en")), elements::nameIn(number, language::current())});
    }
    case Form::MolarMass:
        return markMolarMass(question, typed);
    case Form::Coefficients:
        return markCoefficients(question, typed);
    case Form::FormulaOfCompound:
        return markFormula(question, typed);
    case Form::NameOfCompound: {
        const Compound& compound = compounds()[std::size_t(question.item)];
        return markName(question, typed, QStringList{compound.name} + compound.alsoAccepted);
    }
    case Form::NameOfStructure:
        return markOrganicName(question, typed);
    case Form::StructureOfName:
        return markOrganicFormula(question, typed);
    }
    return unreadable({});
}

QString markingRules()
{
    return QCoreApplication::translate("Marking",
        "How answers are marked:\n"
        "- Element symbols must be written with a capital letter and then small letters (Na, not na or NA): "
        "the letter case is part of the symbol (Co is cobalt, CO is carbon monoxide).\n"
        "- Names are compared without regard to letter case and extra blanks; sulfur and sulphur, "
        "aluminium and aluminum, caesium and cesium are both right.\n"
        "- A molar mass is right within 0.01 g/mol or 0.1 %, whichever is larger, of the mass from the "
        "program's atomic masses, so sums of atomic masses rounded to two decimals are right; \"g/mol\" may follow "
        "the number, and a comma may stand for the decimal point.\n"
        "- Coefficients: one whole number for each substance, in order, separated by blanks (type 1 where no "
        "number would be written). The smallest whole numbers are right, since a balanced equation is written "
        "with them. A whole multiple of them conserves every atom, so it is told apart from a wrong answer as "
        "balanced but not in lowest terms, but it does not score.\n"
        "- A formula is right when it has the same atoms as the answer (H2O or OH2).\n"
        "- Naming organic compounds: a name is right when it reads back into the same structure by the IUPAC rules "
        "(a name that does so but is not the preferred one is right, and the preferred one is shown); a formula is "
        "right when it is a condensed structural formula or SMILES string of the same structure (its molecular formula "
        "alone is not enough: isomers share it). The key is the preferred name, the working its steps.\n"
        "- An empty answer, or text where a number is wanted, is not marked: the question waits for a proper answer.\n"
        "Enter answers a question; Enter again goes on to the next. A round has 10 questions.");
}

Mark Round::answer(QStringView typed)
{
    const Question* question = current();
    if (!question || m_answered)
        return unreadable(QCoreApplication::translate("Marking", "Press Enter to go on."));
    const Mark result = mark(*question, typed);
    if (result.counts()) {
        m_answered = true;
        ++m_marked;
        if (result.scores())
            ++m_score;
    }
    return result;
}

void Round::next()
{
    if (m_answered && !finished()) {
        ++m_position;
        m_answered = false;
    }
}

void Round::retell()
{
    for (qsizetype i = 0; i < m_questions.size(); ++i) {
        Question& question = m_questions[i];
        Question again = questionFor(question.form, question.item);
        if (i < m_position || (i == m_position && m_answered))
            again.answer = question.answer;
        question = std::move(again);
    }
}

} // namespace practice
