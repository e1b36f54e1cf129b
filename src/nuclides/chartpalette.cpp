#include "nuclides/chartpalette.h"

#include <QCoreApplication>

#include <array>

namespace nucleus {
namespace {

struct ClassRow {
    QRgb colour;
    bool darkText;
    const char* name;
};

// In the order of ChartClass.
constexpr std::array<ClassRow, kChartClasses> kClasses{{
    {0x000000, false, QT_TRANSLATE_NOOP("nucleus::Chart", "stable")},
    {0x0072B2, false, QT_TRANSLATE_NOOP("nucleus::Chart", "β− decay")},
    {0xE69F00, true, QT_TRANSLATE_NOOP("nucleus::Chart", "β+ decay or electron capture")},
    {0xF0E442, true, QT_TRANSLATE_NOOP("nucleus::Chart", "α decay")},
    {0x009E73, false, QT_TRANSLATE_NOOP("nucleus::Chart", "spontaneous fission")},
    {0xD55E00, false, QT_TRANSLATE_NOOP("nucleus::Chart", "proton emission")},
    {0x56B4E9, true, QT_TRANSLATE_NOOP("nucleus::Chart", "neutron emission")},
    {0xCC79A7, true, QT_TRANSLATE_NOOP("nucleus::Chart", "other decay")},
    {0xDDDDDD, true, QT_TRANSLATE_NOOP("nucleus::Chart", "decay unknown")},
}};

const ClassRow& row(ChartClass decay)
{
    return kClasses[std::size_t(decay)];
}

} // namespace

QColor decayColour(ChartClass decay)
{
    return QColor::fromRgb(row(decay).colour);
}

QString decayClassName(ChartClass decay)
{
    return QCoreApplication::translate("nucleus::Chart", row(decay).name);
}

bool darkTextOn(ChartClass decay)
{
    return row(decay).darkText;
}

} // namespace nucleus
