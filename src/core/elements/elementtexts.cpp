#include "core/elements/elementtexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace elements {
namespace {

// clang-format off
const char* const kLabels[] = {
    //: the label of the element's name in the periodic table's detail panel
    QT_TRANSLATE_NOOP("ElementPanel", "Element Name:"),
    QT_TRANSLATE_NOOP("ElementPanel", "Atomic Number:"),
    //: g/mol: grams per mole
    QT_TRANSLATE_NOOP("ElementPanel", "Atomic Mass (g/mol):"),
    //: the element's family (alkali metals, halogens...)
    QT_TRANSLATE_NOOP("ElementPanel", "Classification:"),
    //: the element's state of matter at room temperature (solid, liquid, gas)
    QT_TRANSLATE_NOOP("ElementPanel", "Phase:"),
    QT_TRANSLATE_NOOP("ElementPanel", "Color:"),
    QT_TRANSLATE_NOOP("ElementPanel", "Electrons per shell:"),
    QT_TRANSLATE_NOOP("ElementPanel", "Electron Configuration:"),
    QT_TRANSLATE_NOOP("ElementPanel", "Melting Point:"),
    QT_TRANSLATE_NOOP("ElementPanel", "Boiling Point:"),
    //: of the element's most stable isotopes
    QT_TRANSLATE_NOOP("ElementPanel", "Half Life:"),
};
// clang-format on

// The labels whose value is a word to translate.
bool valueIsWord(std::string_view label)
{
    return label == "Classification:" || label == "Phase:" || label == "Color:" || label == "Half Life:";
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

std::span<const char* const> lineLabels()
{
    return kLabels;
}

QString shownLine(std::string_view line, const QString& localName)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) // a whole sentence: a value of its own
        return QCoreApplication::translate("ElementValue", std::string(line).c_str());
    const std::string_view label = line.substr(0, colon + 1);
    std::size_t valueStart = colon + 1;
    while (valueStart < line.size() && line[valueStart] == ' ')
        ++valueStart;
    const std::string_view blanks = line.substr(colon + 1, valueStart - colon - 1);
    const std::string_view value = line.substr(valueStart);
    const bool known = std::any_of(std::begin(kLabels), std::end(kLabels), [&](const char* l) { return label == l; });
    const QString shownLabel = known ? QCoreApplication::translate("ElementPanel", std::string(label).c_str()) : fromUtf8(label);
    QString shownValue;
    if (label == "Element Name:" && !localName.isEmpty())
        shownValue = localName;
    else if (valueIsWord(label) && !value.empty())
        shownValue = QCoreApplication::translate("ElementValue", std::string(value).c_str());
    else
        shownValue = fromUtf8(value);
    return shownLabel + fromUtf8(blanks) + shownValue;
}

} // namespace elements
