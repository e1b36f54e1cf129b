#include "core/compounds/lookups.h"
#include "core/text/counted.h"

#include "core/compounds/inchikey.h"
#include "core/formula/formula.h"
#include "core/text/quoting.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

namespace lookups {
namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

refdb::Question compoundQuestion(const char* file, const char* column, const QString& text, const char* result,
                                 refdb::Comparison comparison = refdb::Comparison::ColumnRule)
{
    return {latin(file), latin(kCompoundTable), latin(column), text, latin(result), comparison};
}

// The compounds a formula question found, in row order (commonest first):
// one gives its name, several the list of them all.
refdb::Answer oneOrList(const refdb::ListAnswer& rows, const QString& formula)
{
    if (const auto* failure = std::get_if<refdb::Failure>(&rows))
        return *failure;
    QStringList names;
    QSet<QString> seen; // one compound may be stored twice under one name
    for (const QString& name : std::get<QStringList>(rows)) {
        if (!seen.contains(name.toCaseFolded()))
            names << name;
        seen.insert(name.toCaseFolded());
    }
    if (names.isEmpty())
        return refdb::NoMatch{};
    if (names.size() == 1)
        return refdb::Found{names.front()};
    return refdb::Found{isomerList(formula, names)};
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
        return refdb::Failure{QCoreApplication::translate("Lookups", "The atomic mass stored for %1 is empty").arg(quoting::quoted(symbol)), refdb::kEmptyValue};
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
        return refdb::Failure{QCoreApplication::translate("Lookups", "The atomic mass stored for %1 is not a number: %2")
                                  .arg(quoting::quoted(symbol), quoting::quoted(stored)),
                              refdb::kNotANumber};
    return mass;
}

refdb::Answer nameOfFormula(const refdb::ReferenceDb& db, const QString& text)
{
    // A text in Hill order ("C2H6O", "C4H10") says only how many atoms there
    // are: the element counts answer it, never the one compound stored in
    // that form while its isomers are stored as structures.
    const std::optional<QString> key = formula::formulaKeyOf(text);
    if (key && *key == text)
        return oneOrList(db.askAll(compoundQuestion(refdb::kCompoundNameFile, kHillColumn, *key, kNameColumn)), *key);
    const refdb::Answer exact = oneOrList(db.askAll(compoundQuestion(refdb::kCompoundNameFile, kFormulaColumn, text,
                                                                      kNameColumn, refdb::Comparison::ExactCase)),
                                          text);
    if (!std::holds_alternative<refdb::NoMatch>(exact))
        return exact;
    if (const std::optional<QString> inchiKey = structure::inchiKeyOf(text)) {
        const refdb::Answer byStructure = db.ask(
            compoundQuestion(refdb::kCompoundNameFile, kSkeletonColumn, inchiKey->left(14), kNameColumn));
        if (!std::holds_alternative<refdb::NoMatch>(byStructure))
            return byStructure;
    }
    if (key) {
        // A list is headed by the formula its compounds share: the Hill form
        // for an undotted text ("C2H5OH" lists the C2H6O isomers), but a
        // dotted text as typed ("CuSO4\u00B75H2O"), whose key is no formula anyone writes.
        const QString heading = key->contains(u'\u00B7') ? text : *key;
        return oneOrList(db.askAll(compoundQuestion(refdb::kCompoundNameFile, kHillColumn, *key, kNameColumn)), heading);
    }
    return db.ask(compoundQuestion(refdb::kCompoundNameFile, kFormulaColumn, text, kNameColumn));
}

QString isomerList(const QString& formula, const QStringList& names)
{
    //: %n: how many compounds (two or more); %1: their formula
    QStringList lines{counted::text("Lookups", QT_TRANSLATE_N_NOOP("Lookups", "%n compounds have the formula %1:"), "%n compound has the formula %1:", int(names.size()))
                          .arg(formula)};
    lines << names.mid(0, kIsomerListLimit);
    if (names.size() > kIsomerListLimit)
        lines << QCoreApplication::translate("Lookups", "\u2026 and %1 more").arg(names.size() - kIsomerListLimit);
    return lines.join(u'\n');
}

refdb::Answer formulaOfName(const refdb::ReferenceDb& db, const QString& text)
{
    return db.ask(compoundQuestion(refdb::kCompoundSymbolFile, kNameColumn, text, kFormulaColumn));
}

namespace {

// The columns a stored compound is read from, in this order.
QStringList storedColumns()
{
    return {latin(kFormulaColumn), latin(kNameColumn), latin(kSmilesColumn), latin(kInChIKeyColumn)};
}

std::optional<QVariantList> firstRow(const refdb::ReferenceDb& db, const refdb::Question& question)
{
    const refdb::RowAnswer row = db.askRow(question, storedColumns());
    if (const auto* values = std::get_if<QVariantList>(&row))
        return *values;
    return std::nullopt;
}

std::optional<StoredCompound> withStructure(const QVariantList& row)
{
    if (row.value(2).toString().isEmpty())
        return std::nullopt;
    return StoredCompound{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString()};
}

} // namespace

std::optional<StoredCompound> storedCompoundNamed(const refdb::ReferenceDb& db, const QString& name)
{
    const QString typed = name.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const std::optional<QVariantList> row = firstRow(db, compoundQuestion(refdb::kCompoundSymbolFile, kNameColumn, typed, kFormulaColumn));
    if (!row)
        return std::nullopt;
    std::optional<StoredCompound> found = withStructure(*row);
    if (!found)
        return std::nullopt;
    // A synonym's row carries the synonym: the compound's own name is its
    // row's in the formula file, found by its key (or, for a hand-written
    // row without one, as the first row of its formula).
    const QString key = row->value(3).toString();
    const std::optional<QVariantList> own = key.isEmpty()
        ? firstRow(db, compoundQuestion(refdb::kCompoundNameFile, kFormulaColumn, found->formula, kNameColumn, refdb::Comparison::ExactCase))
        : firstRow(db, compoundQuestion(refdb::kCompoundNameFile, kInChIKeyColumn, key, kNameColumn, refdb::Comparison::ExactCase));
    if (own)
        found->name = own->value(1).toString();
    return found;
}

std::optional<StoredCompound> storedCompoundWithKey(const refdb::ReferenceDb& db, const QString& inchiKey)
{
    if (inchiKey.isEmpty())
        return std::nullopt;
    const std::optional<QVariantList> row = firstRow(db, compoundQuestion(refdb::kCompoundNameFile, kInChIKeyColumn, inchiKey, kNameColumn, refdb::Comparison::ExactCase));
    return row ? withStructure(*row) : std::nullopt;
}

std::optional<StoredCompound> storedCompoundWithFormula(const refdb::ReferenceDb& db, const QString& text)
{
    const std::optional<QString> key = formula::formulaKeyOf(text.trimmed());
    if (!key)
        return std::nullopt;
    const refdb::ListAnswer names = db.askAll(compoundQuestion(refdb::kCompoundNameFile, kHillColumn, *key, kNameColumn));
    const auto* list = std::get_if<QStringList>(&names);
    if (!list || list->size() != 1)
        return std::nullopt;
    const std::optional<QVariantList> row = firstRow(db, compoundQuestion(refdb::kCompoundNameFile, kHillColumn, *key, kNameColumn));
    return row ? withStructure(*row) : std::nullopt;
}

QString searchFailureText(const QString& file, const refdb::Failure& failure)
{
    return QCoreApplication::translate("Lookups", "The search could not read the file %1.\r\nDescription: %2\r\nNumber: %3")
        .arg(file, failure.description)
        .arg(failure.number);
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
