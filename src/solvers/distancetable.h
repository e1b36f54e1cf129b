#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The contents of the distance conversion chart, as text. Computed with whole
// numbers so that every value is exact before it is rounded for display.
namespace solvers {

struct ConversionColumn {
    QString heading;  // e.g. "inches (in) to centimeters (cm)"
    QStringList rows; // e.g. "1 inch = 2.54 centimeters"
};

struct DistanceChart {
    QString title;
    std::vector<ConversionColumn> columns;
};

// The counts each column converts: 1 to 10, then the tens up to 100.
inline constexpr int kChartCounts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

DistanceChart distanceChart();

// A non-negative amount given in millionths, written with exactly two decimals,
// rounded half up: 2540000 -> "2.54", 1524000 -> "1.52", 5000 -> "0.01".
QString twoDecimals(std::int64_t millionths);

} // namespace solvers
