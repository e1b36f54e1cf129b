#pragma once

#include "solvers/distancetable.h"

#include <QWidget>

// The distance conversion chart window ("distance"): the chart on the gradient
// background and a "Press OK" face that unloads the window.
namespace solvers {

// The chart picture, drawn at run time at its natural size of 665 x 306 pixels
// in the top-left corner of its box: black text on white, a bold centred title,
// four columns each under a bold heading.
class DistanceChartPicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistanceChartPicture)

public:
    explicit DistanceChartPicture(QWidget* parent = nullptr);

    // What the picture shows, exactly as drawn.
    const DistanceChart& chart() const { return m_chart; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The chart is written again in the language now installed.
    void changeEvent(QEvent* event) override;

private:
    void describe();

    DistanceChart m_chart;
};

class DistanceChartWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistanceChartWindow)

public:
    explicit DistanceChartWindow(QWidget* parent = nullptr);

private:
    void pressOkClicked();
};

// The distance conversion chart window ("distance").
QWidget* createDistanceChart();

} // namespace solvers
