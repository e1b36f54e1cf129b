#pragma once

#include "core/plotting/plotdata.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QLocale>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// A plot of element properties laid out once at a size, as a list of simple
// marks (lines, the joining line, points, texts) in logical pixels. The same
// marks are painted on screen, into a PNG and written as SVG, so every
// picture shows the same points and labels. Needs Qt Gui (for measuring
// text), never a widget.
namespace plots {

struct PictureOptions {
    QFont font;
    QLocale locale;
    bool fromZero = false;        // both axes reach zero
    bool listsMissing = true;     // the "No value: ..." line under the plot
};

class PlotPicture {
public:
    PlotPicture(const plotting::PlotData& data, QSizeF size, const PictureOptions& options);

    QSizeF size() const { return m_size; }
    QRectF plotArea() const { return m_area; }
    const plotting::PlotData& data() const { return m_data; }

    // Where the point of data().points[index] is drawn.
    QPointF pointAt(std::size_t index) const { return m_points[index].centre; }
    qreal pointRadius() const { return kPointRadius; }
    // The point nearest to `position` within `reach` pixels; -1 when none is.
    int pointNear(QPointF position, qreal reach) const;
    // How many point labels found room.
    int labelCount() const { return m_labelCount; }

    void paint(QPainter& painter) const;
    // A standalone SVG document of the same marks.
    QByteArray svg() const;

    static constexpr qreal kPointRadius = 4;
    // Colours as plain numbers: nothing is constructed before main().
    static constexpr QRgb kPointRgb = 0xFF1B4F9C;
    static constexpr QRgb kLineRgb = 0xFF8FA8CC;
    static constexpr QRgb kGuideRgb = 0xFFB0B0B0;

private:
    struct Line {
        QLineF line;
        QColor colour;
        qreal width;
        bool dashed;
    };
    struct Dot {
        QPointF centre;
        bool hollow;
    };
    struct Text {
        QPointF anchor; // where the baseline starts
        QString text;
        bool vertical;  // read from bottom to top (the Y axis title)
        bool bold;
    };

    void layOut(const PictureOptions& options);
    void addText(QPointF anchor, const QString& text, bool vertical = false, bool bold = false);

    plotting::PlotData m_data;
    QSizeF m_size;
    QFont m_font;
    QRectF m_area;
    std::vector<Line> m_lines;
    QPolygonF m_joining;
    std::vector<Dot> m_points;
    std::vector<Text> m_texts;
    int m_labelCount = 0;
};

// The plot's title: "First ionisation energy against atomic number".
QString plotTitle(const plotting::PlotRequest& request);

// The picture at `scale` device pixels per logical pixel (2 for projectors),
// on white.
QImage renderImage(const PlotPicture& picture, qreal scale);

} // namespace plots
