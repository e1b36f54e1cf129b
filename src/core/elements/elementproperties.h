#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Physical properties of the elements, for the periodic table's "Colour by"
// views: one row per element from data/elementproperties.tsv, compiled in and
// read on first use. Unknown figures are absent, never zero.
namespace elements {

enum class Property {
    Electronegativity,
    CovalentRadius,
    IonisationEnergy,
    Density,
    MeltingPoint,
    BoilingPoint,
    Discovery,
};

inline constexpr std::array kProperties = {
    Property::Electronegativity, Property::CovalentRadius, Property::IonisationEnergy, Property::Density,
    Property::MeltingPoint,      Property::BoilingPoint,   Property::Discovery,
};

struct PropertyInfo {
    std::string_view title; // the menu entry and the start of every value text
    std::string_view unit;  // of the scale; empty for numbers without one
};
PropertyInfo propertyInfo(Property property);

// The figure on the property's scale: densities of gases in g/cm3 like the
// others. No value when the table has none ("unknown", "ancient", "none").
std::optional<double> propertyValue(Property property, int atomicNumber);

// The value as a reader is told it, with its unit: "2.20", "31 pm",
// "0.08988 g/L (gas, 0 °C and 101.325 kPa)", "unknown", "known since antiquity".
std::string propertyValueText(Property property, int atomicNumber);

// The smallest and largest known value of a property over the 118 elements.
struct Range {
    double minimum;
    double maximum;
};
Range propertyRange(Property property);

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;

// The viridis scale (perceptually uniform, readable with every common colour
// vision deficiency): dark purple at 0 through blue and green to yellow at 1.
// Fractions outside 0..1 are clamped.
Rgb scaleColour(double fraction);

// Where a value lies on its property's scale, and its colour; elements without
// a value get kUnknownColour.
inline constexpr Rgb kUnknownColour = 0xC8C8C8;
double scaleFraction(Property property, double value);
Rgb propertyColour(Property property, int atomicNumber);

// Black or white, whichever contrasts more with the fill (WCAG contrast ratio).
Rgb captionColourOn(Rgb fill);

// --- States of matter at a temperature (at 101.325 kPa) ---------------------
enum class Phase { Solid, Liquid, Gas, Unknown };

// Gas from the boiling (or sublimation) point up, liquid from the melting
// point up, solid below it. Helium has no solid at this pressure: liquid below
// its boiling point. Where a needed figure is unknown the phase is unknown.
Phase phaseAt(int atomicNumber, double kelvin);

std::string_view phaseName(Phase phase); // "solid", "liquid", "gas", "unknown"
// Okabe-Ito blue, orange and yellow: told apart by hue and by lightness.
Rgb phaseColour(Phase phase);

// The slider's range and start.
inline constexpr double kLowestKelvin = 0;
inline constexpr double kHighestKelvin = 6000;
inline constexpr double kRoomKelvin = 298;
inline constexpr double kCelsiusZero = 273.15;

} // namespace elements
