#include "core/elements/elementnames.h"

namespace elements {
namespace {

constexpr ElementNames kNames[] = {
#include "elementnames.inc"
};
static_assert(std::size(kNames) == 118, "data/elementnames.tsv names every element once");

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

int languageColumn(const QString& code)
{
    if (code == QLatin1String("de"))
        return 0;
    if (code == QLatin1String("fr"))
        return 1;
    if (code == QLatin1String("es"))
        return 2;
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
