#pragma once

class QWidget;

namespace solvers {

// The distance conversion chart window ("distance").
QWidget* createDistanceChart();

} // namespace solvers
