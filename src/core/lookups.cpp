#include "core/lookups.h"

#include "core/formula.h"
#include "core/quoting.h"

#include <QLocale>

namespace lookups {
namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

refdb::Question compoundQuestion(const char* file, const char* column, const QString& text, const char* result,
                                 refdb::Comparison comparison = refdb::Comparison::ColumnRule)
{
    return {latin(file), latin(kCompoundTable), latin(column), text, latin(result), comparison};
}

} // namespace

MassAnswer atomicMass(const refdb::ReferenceDb& db, const QString& symbol)
{
    const refdb::Answer answer = db.ask({latin(refdb::kElementsFile), latin(kElementTable), latin(kSymbolColumn), symbol,
                                         latin(kMassColumn)});
    if (const auto* failure = std::get_if<refdb::Failure>(&answer))
        return *failure;
    if (std::holds_alternative<refdb::NoMatch>(answer))
        return refdb::NoMatch{};
    const QVariant value = std::get<refdb::Found>(answer).value;
    if (value.isNull())
        return refdb::Failure{QStringLiteral("The atomic mass stored for %1 is empty").arg(quoting::quoted(symbol)), refdb::kEmptyValue};
    bool ok = false;
    // A REAL arrives as a double; a text must be a plain number in C notation.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    // A text longer than any written number is not read at all: a stored
    // megabyte would otherwise be scanned on every Calculate.
    constexpr qsizetype kLongestNumber = 64;
    const QString stored = value.toString();
    const double mass = value.typeId() == QMetaType::Double ? value.toDouble(&ok)
                        : stored.size() > kLongestNumber ? 0.0
                                                         : c.toDouble(stored.trimmed(), &ok);
    if (!ok)
        return refdb::Failure{QStringLiteral("The atomic mass stored for %1 is not a number: %2")
                                  .arg(quoting::quoted(symbol), quoting::quoted(stored)),
                              refdb::kNotANumber};
    return mass;
}

refdb::Answer nameOfFormula(const refdb::ReferenceDb& db, const QString& text)
{
    const refdb::Answer exact = db.ask(compoundQuestion(refdb::kCompoundNameFile, kFormulaColumn, text, kNameColumn,
                                                        refdb::Comparison::ExactCase));
    if (!std::holds_alternative<refdb::NoMatch>(exact))
        return exact;
    if (const std::optional<QString> hill = formula::hillOf(text))
        return db.ask(compoundQuestion(refdb::kCompoundNameFile, kHillColumn, *hill, kNameColumn));
    return db.ask(compoundQuestion(refdb::kCompoundNameFile, kFormulaColumn, text, kNameColumn));
}

refdb::Answer formulaOfName(const refdb::ReferenceDb& db, const QString& text)
{
    return db.ask(compoundQuestion(refdb::kCompoundSymbolFile, kNameColumn, text, kFormulaColumn));
}

refdb::ListAnswer namesStartingWith(const refdb::ReferenceDb& db, const QString& typed)
{
    qsizetype written = 0;
    for (const QChar c : typed)
        written += c.isSpace() ? 0 : 1;
    if (written < kSuggestionMinimum)
        return QStringList{};
    return db.askPrefix({latin(refdb::kCompoundSymbolFile), latin(kCompoundTable), latin(kNameColumn), typed, kSuggestionLimit});
}

} // namespace lookups
