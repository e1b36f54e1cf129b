// Room core/plotting: what a plot of element properties shows (quantities, filters, unknowns, axes with nice ticks); it uses elements and text.
#pragma once

#include "core/elements/elements.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The data behind the plot window and `vorelle plot`: which elements are
// shown, their values on each axis in the chosen units, which have no value,
// and where the axes and their ticks lie. Nothing here draws.
namespace plotting {

enum class Quantity {
    AtomicNumber,
    AtomicMass,
    Electronegativity,
    CovalentRadius,
    IonisationEnergy,
    Density,
    MeltingPoint,
    BoilingPoint,
    Discovery,
};

inline constexpr std::array kQuantities = {
    Quantity::AtomicNumber,   Quantity::AtomicMass, Quantity::Electronegativity,
    Quantity::CovalentRadius, Quantity::IonisationEnergy, Quantity::Density,
    Quantity::MeltingPoint,   Quantity::BoilingPoint, Quantity::Discovery,
};

enum class TemperatureUnit { Kelvin, Celsius };

struct QuantityInfo {
    std::string_view key; // on the command line and in CSV files: "z", "ionisation-energy"
    const char* title;    // untranslated: "First ionisation energy"
    const char* name;     // untranslated, as a sentence reads it: "first ionisation energy"
    const char* source;   // where the figures come from
};
QuantityInfo quantityInfo(Quantity quantity);
std::optional<Quantity> quantityFromKey(std::string_view key);

// Translated texts of a quantity (context "plotting").
QString quantityTitle(Quantity quantity);
QString quantityName(Quantity quantity);
// The unit of the plotted figures: "K" or "°C", "g/cm³", "pm"; empty for none.
QString unitOf(Quantity quantity, TemperatureUnit unit);
// The axis title: "Melting point (°C)", "Density (g/cm³; gases at 0 °C and 101.325 kPa)".
QString axisTitle(Quantity quantity, TemperatureUnit unit);

struct Value {
    double figure = 0;
    bool estimate = false; // the reference gives the figure as "circa" or with a "?"
};
// The element's figure in the unit; no value when none is known ("unknown",
// "ancient", helium's melting point). A gas's density is in g/cm³ like the others.
std::optional<Value> valueOf(Quantity quantity, int atomicNumber, TemperatureUnit unit);

// --- Which elements ------------------------------------------------------
enum class Block { S, P, D, F };
// The block of the table as the page lays it out: the lanthanide and actinide
// rows are the f-block, helium is s.
Block blockOf(int atomicNumber);
int periodOf(int atomicNumber);
// 1..18; 0 for the lanthanide and actinide rows, which stand apart from the groups.
int groupOf(int atomicNumber);

struct Filter {
    enum class Kind { All, Block, Period, Group, Family, Ticked };
    Kind kind = Kind::All;
    Block block = Block::S;
    int number = 0; // the period or the group
    elements::ColourClass family = elements::ColourClass::AlkaliMetals;
    std::vector<int> ticked; // atomic numbers
    int from = 1;            // range of atomic numbers, both ends included
    int to = 118;
};
bool selects(const Filter& filter, int atomicNumber);

// The families of the periodic table's legend, in its reading order, with
// their captions (untranslated; context "plotting").
struct Family {
    elements::ColourClass colourClass;
    const char* caption;
};
const std::array<Family, 12>& families();

// --- The points ----------------------------------------------------------
struct PlotRequest {
    Quantity x = Quantity::AtomicNumber;
    Quantity y = Quantity::IonisationEnergy;
    Filter filter;
    TemperatureUnit unit = TemperatureUnit::Kelvin;
};

struct Point {
    int atomicNumber = 0;
    Value x;
    Value y;
    bool estimate() const { return x.estimate || y.estimate; }
};

struct PlotData {
    PlotRequest request;
    std::vector<Point> points; // in X order (ties by atomic number): the cursor's order
    std::vector<int> missing;  // selected elements without a value on an axis, by atomic number
};
PlotData prepare(const PlotRequest& request);

// "No value: At, Fr, Ra"; empty when every selected element has its values.
QString missingText(const PlotData& data);

// Whether the points are joined by a line: with the atomic number on X, so the
// periodicity shows.
bool joinsPoints(const PlotRequest& request);

// Atomic numbers of the noble gases, where the plot draws its vertical guides.
inline constexpr std::array kNobleGases = {2, 10, 18, 36, 54, 86, 118};

// --- Axes ----------------------------------------------------------------
struct Axis {
    double minimum = 0;
    double maximum = 1;
    double step = 1;
    std::vector<double> ticks; // minimum, minimum + step, ..., maximum
};
// An axis over [low, high] that starts and ends on ticks at round numbers
// (1, 2, 2.5 or 5 times a power of ten), about `targetTicks` of them; with
// `fromZero` it reaches zero as well.
Axis niceAxis(double low, double high, bool fromZero = false, int targetTicks = 8);
// The axis over the points' X or Y figures.
Axis axisFor(const PlotData& data, bool yAxis, bool fromZero);
// A tick label in the locale: as many decimals as the step needs; years
// without a thousands separator.
QString tickLabel(double value, const Axis& axis, const QLocale& locale, Quantity quantity);

// --- Texts of a point ----------------------------------------------------
// The figure with its unit: "3.98", "1681 kJ/mol", "-38.83 °C"; "(estimate)" after an estimate.
QString valueText(Quantity quantity, const Value& value, TemperatureUnit unit);
// What a screen reader and the status line say: "Fluorine, electronegativity 3.98";
// with another quantity than the atomic number on X both are named.
QString pointDescription(const PlotData& data, const Point& point);

// --- CSV -------------------------------------------------------------------
// A header row, then one row per point in X order:
// symbol,element,z,x_quantity,x_value,x_unit,y_quantity,y_value,y_unit,estimate,source
QString csvText(const PlotData& data);

// The element's name in the language Vorelle speaks ("Kohlenstoff"); the
// CSV keeps the English name, as it keeps its English column keys, so a
// file reads the same whatever language wrote it.
QString elementName(int atomicNumber);
QString elementSymbol(int atomicNumber);

} // namespace plotting
