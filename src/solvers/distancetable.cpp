#include "solvers/distancetable.h"

#include <QCoreApplication>

#include <QtGlobal>

namespace solvers {
namespace {

struct Conversion {
    const char* heading;
    const char* singular;
    const char* plural;
    std::int64_t millionthsPerUnit; // the factor, exact: 0.3048 m per foot is 304800
    const char* target;
};

// The legal definitions of the imperial units, so the products are exact.
constexpr Conversion kConversions[] = {
    {"inches (in) to centimeters (cm)", "inch", "inches", 2'540'000, "centimeters"},
    {"feet (ft) to meters (m)", "foot", "feet", 304'800, "meters"},
    {"yard (yd) to meters (m)", "yard", "yards", 914'400, "meters"},
    {"miles (mi) to kilometers (km)", "mile", "miles", 1'609'344, "km"},
};

QString row(const Conversion& conversion, int count)
{
    const char* unit = count == 1 ? conversion.singular : conversion.plural;
    return QStringLiteral("%1 %2 = %3 %4")
        .arg(count)
        .arg(QLatin1String(unit), twoDecimals(count * conversion.millionthsPerUnit), QLatin1String(conversion.target));
}

} // namespace

QString twoDecimals(std::int64_t millionths)
{
    Q_ASSERT(millionths >= 0);
    constexpr std::int64_t kMillionthsPerHundredth = 10'000;
    const std::int64_t hundredths = (millionths + kMillionthsPerHundredth / 2) / kMillionthsPerHundredth;
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

DistanceChart distanceChart()
{
    DistanceChart chart{.title = QCoreApplication::translate("DistanceChart", "Distance Conversion Chart"), .columns = {}};
    for (const Conversion& conversion : kConversions) {
        ConversionColumn column{.heading = QLatin1String(conversion.heading), .rows = {}};
        for (const int count : kChartCounts)
            column.rows << row(conversion, count);
        chart.columns.push_back(std::move(column));
    }
    return chart;
}

} // namespace solvers
