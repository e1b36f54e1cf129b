#include "cli/answers.h"

#include "cli/textlayout.h"
#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/elements/elementtexts.h"
#include "core/text/language.h"
#include "core/reactions/equation.h"
#include "core/formula/formulamasstexts.h"
#include "core/compounds/lookups.h"
#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace cli {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A figure as the windows show it, at most 15 significant digits, so that a
// sum such as 249.67700000000002 reaches scripts as 249.677.
double shownValue(double value)
{
    return numbers::formatGeneralC(value).toDouble();
}

const char* kindName(Status status)
{
    switch (status) {
    case Status::Answered: break;
    case Status::NotFound: return "not-found";
    case Status::BadInput: return "bad-input";
    case Status::ReferenceFile: return "reference-file";
    case Status::NotWritten: return "write";
    }
    return "";
}

Reply massReply(const QString& formula, const formulamass::Result& result)
{
    QList<QStringList> rows;
    QStringList titles;
    for (const char* title : formulamass::kColumnTitles)
        titles << QCoreApplication::translate("FormulaMass", title);
    rows << titles;
    QJsonArray composition;
    for (const formulamass::Share& share : result.shares) {
        const std::array<QString, 4> cells = formulamass::cellTexts(share);
        rows << QStringList(cells.begin(), cells.end());
        composition.append(QJsonObject{{QStringLiteral("element"), share.symbol},
                                       {QStringLiteral("count"), qint64(share.count)},
                                       {QStringLiteral("atomicMass"), share.atomicMass},
                                       {QStringLiteral("mass"), shownValue(share.mass)},
                                       {QStringLiteral("percent"), double(share.hundredths) / 100.0}});
    }
    const QString text = formula + QStringLiteral(": ") + formulamass::molarMassText(result.molarMass) + u'\n'
        + indented(alignedTable(rows), 2);
    return {Status::Answered, text,
            QJsonObject{{QStringLiteral("formula"), formula},
                        {QStringLiteral("molarMass"), shownValue(result.molarMass)},
                        {QStringLiteral("composition"), composition}}};
}


QJsonArray terms(const std::vector<equation::Species>& species, const QStringList& coefficients, qsizetype first)
{
    QJsonArray list;
    for (std::size_t i = 0; i < species.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("coefficient"), coefficientValue(coefficients.value(first + qsizetype(i)))},
                                {QStringLiteral("species"), species[i].text}});
    return list;
}

// The compound searches: one text asked of one file, as the search windows ask it.
// A search's answer as JSON. A formula that several compounds share answers
// a list ("N compounds have the formula F:", one name a line, perhaps
// "… and N more"): its names become the array, its first line the summary.
QJsonObject foundObject(const QString& value, const char* queryKey, const char* answerKey, const QString& query)
{
    QJsonObject object{{QString::fromLatin1(queryKey), query}};
    QStringList lines = value.split(u'\n');
    if (lines.size() == 1) {
        object.insert(QString::fromLatin1(answerKey), QJsonArray{value});
        return object;
    }
    object.insert(QStringLiteral("summary"), lines.takeFirst());
    if (lines.last().startsWith(u'\u2026'))
        object.insert(QStringLiteral("more"), lines.takeLast());
    object.insert(QString::fromLatin1(answerKey), QJsonArray::fromStringList(lines));
    return object;
}

Reply searchReply(const refdb::Answer& answer, const refdb::ReferenceDb& db, const char* file, const char* queryKey,
                  const char* answerKey, const QString& query)
{
    if (const auto* found = std::get_if<refdb::Found>(&answer)) {
        const QString value = found->value.toString();
        return {Status::Answered, value, foundObject(value, queryKey, answerKey, query)};
    }
    if (std::holds_alternative<refdb::NoMatch>(answer))
        return failure(Status::NotFound, queryKey, query, QCoreApplication::translate("Lookups", lookups::kNoMatchText));
    return failure(Status::ReferenceFile, queryKey, query,
                   lookups::searchFailureText(db.path(QString::fromLatin1(file)), std::get<refdb::Failure>(answer)));
}

// A nuclear equation's answer: the equation written out, what "?" stood
// for, the kind of reaction and the conserved sums.
Reply nuclearBalanced(const QString& text, const equation::Answer& answer)
{
    const nuclear::Answer& found = *answer.nuclear;
    const auto side = [](const std::vector<nuclear::Term>& terms) {
        QJsonArray list;
        for (const nuclear::Term& term : terms)
            list.append(QJsonObject{{QStringLiteral("count"), term.count},
                                    {QStringLiteral("species"), term.text},
                                    {QStringLiteral("massNumber"), term.a},
                                    {QStringLiteral("charge"), term.z}});
        return list;
    };
    QJsonObject object{{QStringLiteral("equation"), text},
                       {QStringLiteral("balanced"), found.equation},
                       {QStringLiteral("nuclear"), true},
                       {QStringLiteral("reactants"), side(found.reactants)},
                       {QStringLiteral("products"), side(found.products)},
                       {QStringLiteral("massNumber"), found.massLeft},
                       {QStringLiteral("charge"), found.chargeLeft}};
    if (!found.filled.isEmpty())
        object.insert(QStringLiteral("unknown"), found.filled);
    if (!found.decayType.isEmpty())
        object.insert(QStringLiteral("type"), found.decayType);
    return {Status::Answered, answer.balanced, object};
}

} // namespace

// A coefficient as a JSON number while it has at most 15 digits, as every
// number of the JSON output; else as its decimal digits: the balancer's
// answers can be longer.
QJsonValue coefficientValue(const QString& digits)
{
    bool fits = false;
    const qint64 value = digits.toLongLong(&fits);
    constexpr qint64 kFifteenDigits = 999'999'999'999'999;
    return fits && value <= kFifteenDigits ? QJsonValue(value) : QJsonValue(digits);
}

// A query without an answer: `key` names the query in the JSON object, as it
// does in the answered object.
Reply failure(Status status, const char* key, const QString& query, const QString& windowMessage)
{
    // Message boxes break lines with CR LF; a terminal and a script with LF.
    const QString message = QString(windowMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QJsonObject error{{QStringLiteral("kind"), QString::fromLatin1(kindName(status))}, {QStringLiteral("message"), message}};
    return {status, message, QJsonObject{{QString::fromLatin1(key), query}, {QStringLiteral("error"), error}}};
}

// An element by its symbol (letter case aside), its atomic number or its name
// in English, German, French or Spanish.
const elements::ElementRecord* findElement(const QString& query)
{
    const QString text = query.trimmed();
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return elements::findByNumber(number);
    for (const elements::ElementRecord& record : elements::records()) {
        if (text.compare(fromUtf8(record.symbol), Qt::CaseInsensitive) == 0
            || text.compare(fromUtf8(record.name), Qt::CaseInsensitive) == 0)
            return &record;
    }
    return elements::findByNumber(elements::numberByName(text));
}

Reply massOf(const QString& formula, const refdb::ReferenceDb& db)
{
    // As in the window: blanks around the formula are no part of it.
    const QString text = formula.trimmed();
    const formulamass::Outcome outcome =
        formulamass::compute(text, [&db](const QString& symbol) { return lookups::atomicMass(db, symbol); });
    if (const auto* result = std::get_if<formulamass::Result>(&outcome))
        return massReply(text, *result);
    const Status status = std::holds_alternative<formula::ParseError>(outcome)           ? Status::BadInput
        : std::holds_alternative<formulamass::TooLarge>(outcome)      ? Status::BadInput
        : std::holds_alternative<formulamass::UnknownElement>(outcome) ? Status::NotFound
                                                                       : Status::ReferenceFile;
    return failure(status, "formula", text,
                   formulamass::describe(outcome, text, db.path(QString::fromLatin1(refdb::kElementsFile))));
}

Reply balanced(const QString& text)
{
    const equation::Answer answer = equation::balance(text);
    if (answer.status != equation::Answer::Status::Balanced)
        return failure(Status::BadInput, "equation", text, equation::message(answer));
    if (answer.nuclear)
        return nuclearBalanced(text, answer);
    const std::size_t reactants = answer.equation.reactants.size();
    return {Status::Answered, answer.balanced,
            QJsonObject{{QStringLiteral("equation"), text},
                        {QStringLiteral("balanced"), answer.balanced},
                        {QStringLiteral("reactants"), terms(answer.equation.reactants, answer.coefficients, 0)},
                        {QStringLiteral("products"),
                         terms(answer.equation.products, answer.coefficients, qsizetype(reactants))}}};
}

Reply nameOf(const QString& formula, const refdb::ReferenceDb& db)
{
    return searchReply(lookups::nameOfFormula(db, formula), db, refdb::kCompoundNameFile, "formula", "names", formula);
}

Reply formulaOf(const QString& name, const refdb::ReferenceDb& db)
{
    return searchReply(lookups::formulaOfName(db, name), db, refdb::kCompoundSymbolFile, "name", "formulas", name);
}

Reply element(const QString& query)
{
    const elements::ElementRecord* record = findElement(query);
    if (!record) {
        return failure(Status::BadInput, "query", query,
                       QCoreApplication::translate("CommandLine", "No element has the symbol, atomic number or name \"%1\".").arg(query));
    }
    const elements::PanelTexts panel = elements::panelTexts(*record);
    // In English the records' texts as written; otherwise their labels and
    // words translated and the element's name in the language.
    const QString code = language::current();
    const QString localName = code == QLatin1String("en") ? QString() : elements::nameIn(record->atomicNumber, code);
    QStringList lines;
    for (const std::string& row : panel.rows)
        lines << elements::shownLine(row, localName);
    if (panel.halfLife)
        lines << elements::shownLine(*panel.halfLife);
    return {Status::Answered, lines.join(u'\n'),
            QJsonObject{{QStringLiteral("query"), query},
                        {QStringLiteral("symbol"), fromUtf8(record->symbol)},
                        {QStringLiteral("atomicNumber"), record->atomicNumber},
                        {QStringLiteral("name"), fromUtf8(record->name)},
                        {QStringLiteral("panel"), QJsonArray::fromStringList(lines)}}};
}

} // namespace cli
