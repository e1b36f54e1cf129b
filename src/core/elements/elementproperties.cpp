#include "core/elements/elementproperties.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace elements {
namespace {

// One row of data/elementproperties.tsv, its fields as written there.
struct Row {
    std::string_view number;
    std::string_view symbol;
    std::string_view electronegativity;
    std::string_view radius;
    std::string_view ionisation;
    std::string_view density;
    std::string_view densityUnit; // "g/cm3", "g/L" (a gas at STP) or "unknown"
    std::string_view melting;     // "none": no solid at standard pressure
    std::string_view boiling;
    std::string_view discovered;  // a year or "ancient"
};

// Generated from data/elementproperties.tsv by cmake/ElementMasses.cmake, in
// order of atomic number.
constexpr Row kRows[] = {
#include "elementproperties.inc"
};
static_assert(std::size(kRows) == 118, "data/elementproperties.tsv has one row per element");

constexpr std::string_view kGasPerLitre = "g/L";

const Row* rowOf(int atomicNumber)
{
    return atomicNumber >= 1 && atomicNumber <= int(std::size(kRows)) ? &kRows[atomicNumber - 1] : nullptr;
}

std::optional<double> number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt; // "unknown", "none", "ancient"
    return value;
}

std::string_view field(const Row& row, Property property)
{
    switch (property) {
    case Property::Electronegativity: return row.electronegativity;
    case Property::CovalentRadius: return row.radius;
    case Property::IonisationEnergy: return row.ionisation;
    case Property::Density: return row.density;
    case Property::MeltingPoint: return row.melting;
    case Property::BoilingPoint: return row.boiling;
    case Property::Discovery: return row.discovered;
    }
    return {};
}

// The viridis colour map at eleven evenly spaced points; between them the
// colour is interpolated linearly, which stays within a few levels of the
// full 256-entry map.
constexpr Rgb kViridis[] = {0x440154, 0x482475, 0x414487, 0x355F8D, 0x2A788E, 0x21918C,
                            0x22A884, 0x44BF70, 0x7AD151, 0xBDDF26, 0xFDE725};

int channel(Rgb colour, int shift)
{
    return int((colour >> shift) & 0xFF);
}

} // namespace

PropertyInfo propertyInfo(Property property)
{
    switch (property) {
    case Property::Electronegativity: return {QT_TRANSLATE_NOOP("ElementProperty", "Electronegativity (Pauling)"), ""};
    case Property::CovalentRadius: return {QT_TRANSLATE_NOOP("ElementProperty", "Covalent radius"), "pm"};
    case Property::IonisationEnergy: return {QT_TRANSLATE_NOOP("ElementProperty", "First ionisation energy"), "kJ/mol"};
    case Property::Density: return {QT_TRANSLATE_NOOP("ElementProperty", "Density"), "g/cm³"};
    case Property::MeltingPoint: return {QT_TRANSLATE_NOOP("ElementProperty", "Melting point"), "K"};
    case Property::BoilingPoint: return {QT_TRANSLATE_NOOP("ElementProperty", "Boiling point"), "K"};
    case Property::Discovery: return {QT_TRANSLATE_NOOP("ElementProperty", "Year of discovery"), ""};
    }
    return {};
}

std::optional<double> propertyValue(Property property, int atomicNumber)
{
    const Row* row = rowOf(atomicNumber);
    if (!row)
        return std::nullopt;
    const std::optional<double> value = number(field(*row, property));
    // One scale for every state: a gas's grams per litre are milligrams per cm3.
    if (value && property == Property::Density && row->densityUnit == kGasPerLitre)
        return *value / 1000;
    return value;
}

std::string propertyValueText(Property property, int atomicNumber)
{
    const Row* row = rowOf(atomicNumber);
    if (!row)
        return QT_TRANSLATE_NOOP("ElementValue", "unknown");
    const std::string_view written = field(*row, property);
    if (written == "unknown")
        return QT_TRANSLATE_NOOP("ElementValue", "unknown");
    if (written == "ancient")
        return QT_TRANSLATE_NOOP("ElementValue", "known since antiquity");
    if (written == "none")
        return QT_TRANSLATE_NOOP("ElementValue", "none (no solid at 101.325 kPa, liquid down to 0 K)");
    std::string text(written);
    if (property == Property::Density && row->densityUnit == kGasPerLitre)
        return text + " g/L (gas at 0 °C and 101.325 kPa)";
    const std::string_view unit = propertyInfo(property).unit;
    return unit.empty() ? text : text + ' ' + std::string(unit);
}

Range propertyRange(Property property)
{
    // Worked out once, on first use: every recolouring asks for it per button.
    static const std::array<Range, kProperties.size()> ranges = [] {
        std::array<Range, kProperties.size()> all{};
        for (const Property each : kProperties) {
            Range range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
            for (int z = 1; z <= int(std::size(kRows)); ++z) {
                if (const std::optional<double> value = propertyValue(each, z)) {
                    range.minimum = std::min(range.minimum, *value);
                    range.maximum = std::max(range.maximum, *value);
                }
            }
            all[std::size_t(each)] = range;
        }
        return all;
    }();
    return ranges[std::size_t(property)];
}

Rgb scaleColour(double fraction)
{
    const double clamped = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    const double position = clamped * double(std::size(kViridis) - 1);
    const std::size_t below = std::min(std::size_t(position), std::size(kViridis) - 2);
    const double t = position - double(below);
    const Rgb from = kViridis[below];
    const Rgb to = kViridis[below + 1];
    Rgb colour = 0;
    for (const int shift : {16, 8, 0}) {
        const double mixed = channel(from, shift) + (channel(to, shift) - channel(from, shift)) * t;
        colour |= Rgb(std::lround(mixed)) << shift;
    }
    return colour;
}

double scaleFraction(Property property, double value)
{
    const Range range = propertyRange(property);
    return range.maximum > range.minimum ? (value - range.minimum) / (range.maximum - range.minimum) : 0;
}

Rgb propertyColour(Property property, int atomicNumber)
{
    const std::optional<double> value = propertyValue(property, atomicNumber);
    return value ? scaleColour(scaleFraction(property, *value)) : kUnknownColour;
}

Rgb captionColourOn(Rgb fill)
{
    const auto linear = [&](int shift) {
        const double c = channel(fill, shift) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    const double onWhite = 1.05 / (luminance + 0.05);
    const double onBlack = (luminance + 0.05) / 0.05;
    return onBlack >= onWhite ? 0x000000 : 0xFFFFFF;
}

Phase phaseAt(int atomicNumber, double kelvin)
{
    const Row* row = rowOf(atomicNumber);
    if (!row)
        return Phase::Unknown;
    const std::optional<double> boiling = number(row->boiling);
    // Arsenic and carbon sublime: their boiling figure lies below the melting one.
    if (boiling && kelvin >= *boiling)
        return Phase::Gas;
    if (row->melting == "none")
        return boiling ? Phase::Liquid : Phase::Unknown;
    const std::optional<double> melting = number(row->melting);
    if (!melting)
        return Phase::Unknown;
    if (kelvin < *melting)
        return Phase::Solid;
    return boiling ? Phase::Liquid : Phase::Unknown; // melted; whether it boils is not known
}

std::string_view phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Solid: return "solid";
    case Phase::Liquid: return "liquid";
    case Phase::Gas: return "gas";
    case Phase::Unknown: return "unknown";
    }
    return "unknown";
}

Rgb phaseColour(Phase phase)
{
    switch (phase) {
    case Phase::Solid: return 0x0072B2;
    case Phase::Liquid: return 0xE69F00;
    case Phase::Gas: return 0xF0E442;
    case Phase::Unknown: return kUnknownColour;
    }
    return kUnknownColour;
}

} // namespace elements
