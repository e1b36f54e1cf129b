#include "core/elements/elementnames.h"

namespace elements {
namespace {

constexpr ElementNames kNames[] = {
#include "elementnames.inc"
};
static_assert(std::size(kNames) == 118, "data/elementnames.tsv names every element once");

// The language of each column of `translated`, as the table's header names them.
constexpr std::string_view kColumns[] = {
#include "elementnamecolumns.inc"
};
static_assert(std::size(kColumns) == kTranslatedLanguages,
              "data/elementnames.tsv has a column for each language of translations/languages.tsv");

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Compared as Latin-1 views of the codes (they are ASCII): the periodic
// table asks for every element's name at start, and a QString made per
// comparison cost an English start 0.4 M instructions.
int languageColumn(const QString& code)
{
    for (std::size_t column = 0; column < std::size(kColumns); ++column)
        if (code == QLatin1StringView(kColumns[column].data(), qsizetype(kColumns[column].size())))
            return int(column);
    return -1;
}

} // namespace

std::span<const ElementNames> elementNames()
{
    return kNames;
}

QString nameIn(int atomicNumber, const QString& code)
{
    if (atomicNumber < 1 || atomicNumber > int(std::size(kNames)))
        return {};
    const ElementNames& row = kNames[atomicNumber - 1];
    const int column = languageColumn(code);
    return column < 0 ? text(row.english) : text(row.translated[std::size_t(column)]);
}

int numberByName(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return 0;
    for (const ElementNames& row : kNames) {
        if (wanted.compare(text(row.english), Qt::CaseInsensitive) == 0)
            return row.atomicNumber;
        for (std::string_view translated : row.translated)
            if (wanted.compare(text(translated), Qt::CaseInsensitive) == 0)
                return row.atomicNumber;
    }
    return 0;
}

} // namespace elements
