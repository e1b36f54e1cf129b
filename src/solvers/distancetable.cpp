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
// The words are the translator's; the numbers and "km" are the chart's data.
constexpr Conversion kConversions[] = {
    {QT_TRANSLATE_NOOP("DistanceChart", "inches (in) to centimeters (cm)"), QT_TRANSLATE_NOOP("DistanceChart", "inch"),
     QT_TRANSLATE_NOOP("DistanceChart", "inches"), 2'540'000, QT_TRANSLATE_NOOP("DistanceChart", "centimeters")},
    {QT_TRANSLATE_NOOP("DistanceChart", "feet (ft) to meters (m)"), QT_TRANSLATE_NOOP("DistanceChart", "foot"),
     QT_TRANSLATE_NOOP("DistanceChart", "feet"), 304'800, QT_TRANSLATE_NOOP("DistanceChart", "meters")},
    //: the chart's heading says "yard" in the singular
    {QT_TRANSLATE_NOOP("DistanceChart", "yard (yd) to meters (m)"), QT_TRANSLATE_NOOP("DistanceChart", "yard"),
     QT_TRANSLATE_NOOP("DistanceChart", "yards"), 914'400, QT_TRANSLATE_NOOP("DistanceChart", "meters")},
    {QT_TRANSLATE_NOOP("DistanceChart", "miles (mi) to kilometers (km)"), QT_TRANSLATE_NOOP("DistanceChart", "mile"),
     QT_TRANSLATE_NOOP("DistanceChart", "miles"), 1'609'344, "km"},
};

QString said(const char* text)
{
    return QCoreApplication::translate("DistanceChart", text);
}

QString row(const Conversion& conversion, int count)
{
    // One unit is named in the singular, every other count in the plural.
    const char* unit = count == 1 ? conversion.singular : conversion.plural;
    const QString target = conversion.target == QLatin1String("km") ? QStringLiteral("km") : said(conversion.target);
    return QStringLiteral("%1 %2 = %3 %4").arg(count).arg(said(unit), twoDecimals(count * conversion.millionthsPerUnit), target);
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
        ConversionColumn column{.heading = said(conversion.heading), .rows = {}};
        for (const int count : kChartCounts)
            column.rows << row(conversion, count);
        chart.columns.push_back(std::move(column));
    }
    return chart;
}

} // namespace solvers
