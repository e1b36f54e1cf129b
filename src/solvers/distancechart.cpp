#include "solvers/distancechart.h"

#include "common/controls.h"
#include "common/geometry.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace solvers {
namespace {

using controls::ControlSpec;
using controls::Kind;

// The background covers the whole client area (and more: it is taller than the window).
constexpr ControlSpec kControls[] = {
    {.name = "Image1", .kind = Kind::Gradient, .rect = {0, 0, 10140, 6375}},
    {.name = "Image3", .kind = Kind::PressOk, .rect = {7680, 4920, 2310, 315}},
};
// The chart picture's box (Image2); the picture is drawn, not a built control.
constexpr geometry::Twips kChartBox{120, 120, 9975, 4590};

// The chart's own drawing measures, in pixels of its natural size.
constexpr QSize kChartSize{665, 306};
constexpr int kMargin = 6;
constexpr int kTitleTop = 4;
constexpr int kTitleHeight = 22;
constexpr int kHeadingTop = 32;
constexpr int kHeadingHeight = 14;
constexpr int kRuleY = 50;
constexpr int kFirstRowTop = 54;
constexpr int kTitlePixels = 16;
constexpr int kTextPixels = 11;

QFont chartFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

struct ColumnPlace {
    qreal width = 0;    // of the whole column
    qreal rowsWidth = 0; // of its widest row
};

// Each column as wide as its widest heading or row, the space left over shared
// out evenly, so long rows ("100 inches = 254.00 centimeters") never crowd.
std::vector<ColumnPlace> placeColumns(const DistanceChart& chart)
{
    const QFontMetricsF headingMetrics(chartFont(kTextPixels, true));
    const QFontMetricsF rowMetrics(chartFont(kTextPixels, false));
    std::vector<ColumnPlace> places;
    qreal used = 0;
    for (const ConversionColumn& column : chart.columns) {
        ColumnPlace place;
        for (const QString& row : column.rows)
            place.rowsWidth = std::max(place.rowsWidth, rowMetrics.horizontalAdvance(row));
        place.width = std::max(place.rowsWidth, headingMetrics.horizontalAdvance(column.heading));
        used += place.width;
        places.push_back(place);
    }
    const qreal spare = kChartSize.width() - 2 * kMargin - used;
    for (ColumnPlace& place : places)
        place.width += spare / qreal(places.size());
    return places;
}

} // namespace

DistanceChartPicture::DistanceChartPicture(QWidget* parent)
    : QWidget(parent)
    , m_chart(distanceChart())
{
    setObjectName(QStringLiteral("Image2"));
    describe();
}

void DistanceChartPicture::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_chart = distanceChart();
    describe();
    update();
}

void DistanceChartPicture::describe()
{
    // A picture to the eye; to a screen reader, the same chart as text.
    setAccessibleName(m_chart.title);
    QStringList description;
    for (const ConversionColumn& column : m_chart.columns)
        description << column.heading + QStringLiteral(": ") + column.rows.join(QStringLiteral("; "));
    setAccessibleDescription(description.join(u'\n'));
}

QSize DistanceChartPicture::sizeHint() const
{
    return kChartSize;
}

void DistanceChartPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture(QPoint(0, 0), kChartSize);
    painter.fillRect(picture, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(picture.adjusted(0, 0, -1, -1));

    painter.setFont(chartFont(kTitlePixels, true));
    painter.drawText(QRect(0, kTitleTop, kChartSize.width(), kTitleHeight), Qt::AlignHCenter | Qt::AlignVCenter, m_chart.title);
    painter.drawLine(kMargin, kRuleY, kChartSize.width() - kMargin - 1, kRuleY);

    const std::vector<ColumnPlace> places = placeColumns(m_chart);
    const qreal rowHeight = qreal(kChartSize.height() - kFirstRowTop - kMargin) / qreal(std::size(kChartCounts));
    const QFont headingFont = chartFont(kTextPixels, true);
    const QFont rowFont = chartFont(kTextPixels, false);
    qreal left = kMargin;
    for (std::size_t c = 0; c < m_chart.columns.size(); ++c) {
        const ConversionColumn& column = m_chart.columns[c];
        const qreal width = places[c].width;
        painter.setFont(headingFont);
        painter.drawText(QRectF(left, kHeadingTop, width, kHeadingHeight), Qt::AlignHCenter | Qt::AlignVCenter, column.heading);
        painter.setFont(rowFont);
        // The rows are left-aligned as one block, centred under the heading.
        const qreal indent = (width - places[c].rowsWidth) / 2;
        for (int r = 0; r < column.rows.size(); ++r) {
            const QRectF line(left + indent, kFirstRowTop + r * rowHeight, places[c].rowsWidth + 1, rowHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, column.rows[r]);
        }
        if (c > 0)
            painter.drawLine(QPointF(left, kHeadingTop), QPointF(left, kChartSize.height() - kMargin));
        left += width;
    }
}

DistanceChartWindow::DistanceChartWindow(QWidget* parent)
    : QWidget(parent)
{
    const controls::ControlSet set = controls::build(this, kControls, "DistanceChart");
    auto* chart = new DistanceChartPicture(this);
    chart->setGeometry(geometry::pixels(kChartBox));
    connect(set.get<QAbstractButton>(QStringLiteral("Image3")), &QAbstractButton::clicked, this, &DistanceChartWindow::pressOkClicked);
}

void DistanceChartWindow::pressOkClicked()
{
    // Unloaded, not hidden: the window model discards it on this close request.
    window()->close();
}

QWidget* createDistanceChart()
{
    return new DistanceChartWindow;
}

} // namespace solvers
