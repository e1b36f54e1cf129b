#include "solvers/distancechart.h"

#include <QWidget>

namespace solvers {

QWidget* createDistanceChart()
{
    return new QWidget; // placeholder until the chart is built
}

} // namespace solvers
