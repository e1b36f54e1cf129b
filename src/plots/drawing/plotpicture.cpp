#include "plots/drawing/plotpicture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace plots {
namespace {

constexpr qreal kPad = 10;
constexpr qreal kTickLength = 4;
constexpr qreal kLabelGap = 3; // between a point and its symbol
constexpr QRgb kGridRgb = 0xFFE8E8E8;

// Where a figure lies along an axis of `length` pixels.
qreal along(double value, const plotting::Axis& axis, qreal length)
{
    const double span = axis.maximum - axis.minimum;
    return span > 0 ? qreal((value - axis.minimum) / span) * length : length / 2;
}

// The missing elements' line broken into lines that fit `width`, at the commas.
QStringList wrapped(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString number(qreal value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QString plotTitle(const plotting::PlotRequest& request)
{
    //: The plot's title: the quantity on the Y axis against the one on the X axis.
    return QCoreApplication::translate("plots", "%1 against %2")
        .arg(plotting::quantityTitle(request.y), plotting::quantityName(request.x));
}

PlotPicture::PlotPicture(const plotting::PlotData& data, QSizeF size, const PictureOptions& options)
    : m_data(data)
    , m_size(size)
    , m_font(options.font)
{
    // Pixels throughout, so the SVG states the size the screen shows.
    if (m_font.pixelSize() <= 0)
        m_font.setPixelSize(std::max(8, qRound(m_font.pointSizeF() * 96 / 72)));
    layOut(options);
}

void PlotPicture::addText(QPointF anchor, const QString& text, bool vertical, bool bold)
{
    m_texts.push_back({anchor, text, vertical, bold});
}

void PlotPicture::layOut(const PictureOptions& options)
{
    const plotting::PlotRequest& request = m_data.request;
    QFont boldFont = m_font;
    boldFont.setBold(true);
    const QFontMetricsF metrics(m_font);
    const QFontMetricsF boldMetrics(boldFont);
    const qreal lineHeight = metrics.height();

    const plotting::Axis xAxis = plotting::axisFor(m_data, false, options.fromZero);
    const plotting::Axis yAxis = plotting::axisFor(m_data, true, options.fromZero);
    QStringList xLabels;
    QStringList yLabels;
    qreal yLabelWidth = 0;
    for (const double tick : xAxis.ticks)
        xLabels << plotting::tickLabel(tick, xAxis, options.locale, request.x);
    for (const double tick : yAxis.ticks) {
        yLabels << plotting::tickLabel(tick, yAxis, options.locale, request.y);
        yLabelWidth = std::max(yLabelWidth, metrics.horizontalAdvance(yLabels.back()));
    }
    const qreal lastXLabel = xLabels.isEmpty() ? 0 : metrics.horizontalAdvance(xLabels.back());

    QStringList missingLines;
    if (options.listsMissing)
        missingLines = wrapped(plotting::missingText(m_data), metrics, m_size.width() - 2 * kPad);

    // Title above; Y title, tick labels and ticks at the left; tick labels,
    // X title and the elements without a value below.
    const qreal top = kPad + boldMetrics.height() + kPad + lineHeight;
    const qreal left = kPad + lineHeight + kPad / 2 + yLabelWidth + kTickLength + 2;
    const qreal bottom = kTickLength + 2 + lineHeight + lineHeight + kPad + lineHeight * qreal(missingLines.size());
    const qreal right = kPad + lastXLabel / 2;
    m_area = QRectF(left, top, std::max(10.0, m_size.width() - left - right), std::max(10.0, m_size.height() - top - bottom));

    const auto xAt = [&](double value) { return m_area.left() + along(value, xAxis, m_area.width()); };
    const auto yAt = [&](double value) { return m_area.bottom() - along(value, yAxis, m_area.height()); };

    // Title, centred over the plot area.
    const QString title = plotTitle(request);
    addText({m_area.center().x() - boldMetrics.horizontalAdvance(title) / 2, kPad + boldMetrics.ascent()}, title, false, true);

    // Grid and ticks.
    for (qsizetype i = 0; i < qsizetype(yAxis.ticks.size()); ++i) {
        const qreal y = yAt(yAxis.ticks[std::size_t(i)]);
        m_lines.push_back({{m_area.left(), y, m_area.right(), y}, QColor(kGridRgb), 1, false});
        m_lines.push_back({{m_area.left() - kTickLength, y, m_area.left(), y}, Qt::black, 1, false});
        const qreal width = metrics.horizontalAdvance(yLabels[i]);
        addText({m_area.left() - kTickLength - 2 - width, y + metrics.ascent() / 2 - 1}, yLabels[i]);
    }
    for (qsizetype i = 0; i < qsizetype(xAxis.ticks.size()); ++i) {
        const qreal x = xAt(xAxis.ticks[std::size_t(i)]);
        m_lines.push_back({{x, m_area.bottom(), x, m_area.bottom() + kTickLength}, Qt::black, 1, false});
        const qreal width = metrics.horizontalAdvance(xLabels[i]);
        addText({x - width / 2, m_area.bottom() + kTickLength + 2 + metrics.ascent()}, xLabels[i]);
    }

    // The noble gases close every period: dashed guides where the period ends.
    if (request.x == plotting::Quantity::AtomicNumber) {
        for (const int z : plotting::kNobleGases) {
            if (z >= xAxis.minimum && z <= xAxis.maximum)
                m_lines.push_back({{xAt(z), m_area.top(), xAt(z), m_area.bottom()}, QColor(kGuideRgb), 1, true});
        }
    }
    // Axes over the grid.
    m_lines.push_back({{m_area.bottomLeft(), m_area.bottomRight()}, Qt::black, 1, false});
    m_lines.push_back({{m_area.bottomLeft(), m_area.topLeft()}, Qt::black, 1, false});

    const QString xTitle = plotting::axisTitle(request.x, request.unit);
    const qreal xTitleBaseline = m_area.bottom() + kTickLength + 2 + lineHeight + metrics.ascent();
    addText({m_area.center().x() - metrics.horizontalAdvance(xTitle) / 2, xTitleBaseline}, xTitle);
    const QString yTitle = plotting::axisTitle(request.y, request.unit);
    addText({kPad + metrics.ascent(), m_area.center().y() + metrics.horizontalAdvance(yTitle) / 2}, yTitle, true);
    for (qsizetype i = 0; i < missingLines.size(); ++i)
        addText({kPad, xTitleBaseline + lineHeight * qreal(1 + i) + kPad / 2}, missingLines[i]);

    // Points, joined in atomic-number order; the line breaks where an element
    // in between has no value, rather than pretend to know it.
    const bool joins = plotting::joinsPoints(request);
    QPolygonF run;
    std::vector<QPolygonF> runs;
    for (std::size_t i = 0; i < m_data.points.size(); ++i) {
        const plotting::Point& point = m_data.points[i];
        const QPointF centre(xAt(point.x.figure), yAt(point.y.figure));
        m_points.push_back({centre, point.estimate()});
        if (!joins)
            continue;
        const bool gap = i > 0
            && std::any_of(m_data.missing.begin(), m_data.missing.end(), [&](int z) {
                   return z > m_data.points[i - 1].atomicNumber && z < point.atomicNumber;
               });
        if (gap) {
            runs.push_back(run);
            run.clear();
        }
        run << centre;
    }
    runs.push_back(run);
    for (const QPolygonF& each : runs) {
        for (qsizetype i = 1; i < each.size(); ++i)
            m_lines.push_back({{each[i - 1], each[i]}, QColor(kLineRgb), 1.5, false});
    }

    // Symbols above their points, or below, where they overlap neither
    // another label nor a point; the rest stay unlabelled.
    std::vector<QRectF> taken;
    // The area, the band under the title and the right margin; not the left
    // margin, where the tick labels are.
    const QRectF room = m_area.adjusted(0, -lineHeight - kPad, kPad, 0);
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const QString symbol = plotting::elementSymbol(m_data.points[i].atomicNumber);
        const qreal width = metrics.horizontalAdvance(symbol);
        const QPointF centre = m_points[i].centre;
        const qreal height = metrics.ascent() + metrics.descent();
        for (const qreal top : {centre.y() - kPointRadius - kLabelGap - height, centre.y() + kPointRadius + kLabelGap}) {
            const QRectF box(centre.x() - width / 2, top, width, height);
            const bool fits = room.contains(box)
                && std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); })
                && std::none_of(m_points.begin(), m_points.end(), [&](const Dot& dot) {
                       const QRectF disc(dot.centre.x() - kPointRadius, dot.centre.y() - kPointRadius, 2 * kPointRadius,
                                         2 * kPointRadius);
                       return disc.intersects(box);
                   });
            if (fits) {
                taken.push_back(box);
                addText({box.left(), box.top() + metrics.ascent()}, symbol);
                ++m_labelCount;
                break;
            }
        }
    }
}

int PlotPicture::pointNear(QPointF position, qreal reach) const
{
    int nearest = -1;
    qreal best = reach * reach;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const QPointF d = m_points[i].centre - position;
        const qreal distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= best) {
            best = distance;
            nearest = int(i);
        }
    }
    return nearest;
}

void PlotPicture::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), m_size), Qt::white);
    for (const Line& line : m_lines) {
        QPen pen(line.colour, line.width, line.dashed ? Qt::DashLine : Qt::SolidLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.line);
    }
    painter.setPen(QPen(QColor(kPointRgb), 1.5));
    for (const Dot& dot : m_points) {
        painter.setBrush(dot.hollow ? QBrush(Qt::white) : QBrush(QColor(kPointRgb)));
        painter.drawEllipse(dot.centre, kPointRadius, kPointRadius);
    }
    painter.setPen(Qt::black);
    QFont bold = m_font;
    bold.setBold(true);
    for (const Text& text : m_texts) {
        painter.setFont(text.bold ? bold : m_font);
        if (text.vertical) {
            painter.save();
            painter.translate(text.anchor);
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), text.text);
            painter.restore();
        } else {
            painter.drawText(text.anchor, text.text);
        }
    }
    painter.restore();
}

QByteArray PlotPicture::svg() const
{
    QString out;
    const QString width = number(m_size.width());
    const QString height = number(m_size.height());
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                          "font-family=\"%3\" font-size=\"%4\">\n")
               .arg(width, height, escaped(m_font.family()), QString::number(m_font.pixelSize()));
    out += QStringLiteral("<title>%1</title>\n").arg(escaped(plotTitle(m_data.request)));
    out += QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>\n").arg(width, height);
    for (const Line& line : m_lines) {
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"%7/>\n")
                   .arg(number(line.line.x1()), number(line.line.y1()), number(line.line.x2()), number(line.line.y2()),
                        line.colour.name(), QString::number(line.width),
                        line.dashed ? QStringLiteral(" stroke-dasharray=\"4 2\"") : QString());
    }
    const QString pointColour = QColor(kPointRgb).name();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Dot& dot = m_points[i];
        const plotting::Point& point = m_data.points[i];
        out += QStringLiteral("<circle class=\"point\" data-symbol=\"%1\" cx=\"%2\" cy=\"%3\" r=\"%4\" fill=\"%5\" "
                              "stroke=\"%6\" stroke-width=\"1.5\"><title>%7</title></circle>\n")
                   .arg(plotting::elementSymbol(point.atomicNumber), number(dot.centre.x()), number(dot.centre.y()),
                        QString::number(kPointRadius), dot.hollow ? QStringLiteral("#ffffff") : pointColour, pointColour,
                        escaped(plotting::pointDescription(m_data, point)));
    }
    for (const Text& text : m_texts) {
        const QString x = number(text.anchor.x());
        const QString y = number(text.anchor.y());
        out += QStringLiteral("<text x=\"%1\" y=\"%2\"%3%4>%5</text>\n")
                   .arg(x, y, text.bold ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                        text.vertical ? QStringLiteral(" transform=\"rotate(-90 %1 %2)\"").arg(x, y) : QString(),
                        escaped(text.text));
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

QImage renderImage(const PlotPicture& picture, qreal scale)
{
    const QSize pixels = (picture.size() * scale).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(painter);
    painter.end();
    return image;
}

} // namespace plots
