#include "core/elements/elementtexts.h"

#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

// The labels whose value is a measured figure with its unit.
bool valueIsFigure(std::string_view label)
{
    return label == "Atomic Mass (g/mol):" || label == "Melting Point:" || label == "Boiling Point:";
}

// A figure row in a translated language: the figures in the user's notation,
// a blank between a unit and the bracket after it ("234,32 K (−38,83 °C…"),
// and no unit the label already names ("Masse molaire (g/mol) : 200,592(3)").
QString localValue(std::string_view value, const QString& shownLabel)
{
    QString text = numbers::localFigures(fromUtf8(value));
    static const QRegularExpression unitThenBracket(QStringLiteral("([A-Za-z°])\\("));
    text.replace(unitThenBracket, QStringLiteral("\\1 ("));
    const QString unit = QStringLiteral(" g/mol");
    if (text.endsWith(unit) && shownLabel.contains(unit.trimmed()))
        text.chop(unit.size());
    return text;
}

} // namespace

std::span<const char* const> lineLabels()
{
    return kLabels;
}

QString shownLine(std::string_view line, const QString& localName)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) { // a whole sentence: a value of its own
        // A note that names its label without a colon ("Half Life The most
        // stable being...") is written with the translated label before it.
        const QString halfLife = QCoreApplication::translate("ElementPanel", "Half Life:");
        if (isHalfLifeNote(line) && halfLife != QLatin1String("Half Life:"))
            return halfLife + u' ' + halfLifeNote(line);
        return QCoreApplication::translate("ElementValue", std::string(line).c_str());
    }
    const std::string_view label = line.substr(0, colon + 1);
    std::size_t valueStart = colon + 1;
    while (valueStart < line.size() && line[valueStart] == ' ')
        ++valueStart;
    const std::string_view blanks = line.substr(colon + 1, valueStart - colon - 1);
    const std::string_view value = line.substr(valueStart);
    const bool known = std::any_of(std::begin(kLabels), std::end(kLabels), [&](const char* l) { return label == l; });
    const QString shownLabel = known ? QCoreApplication::translate("ElementPanel", std::string(label).c_str()) : fromUtf8(label);
    // A label in another language than the record's says a translation is installed.
    const bool translated = known && shownLabel != fromUtf8(label);
    QString shownValue;
    if (label == "Element Name:" && !localName.isEmpty())
        shownValue = localName;
    else if (translated && valueIsFigure(label))
        shownValue = localValue(value, shownLabel);
    else if (translated && label == "Half Life:" && isHalfLifeNote(value))
        shownValue = halfLifeNote(value);
    else if (valueIsWord(label) && !value.empty())
        shownValue = QCoreApplication::translate("ElementValue", std::string(value).c_str());
    else
        shownValue = fromUtf8(value);
    return shownLabel + fromUtf8(blanks) + shownValue;
}

} // namespace elements
