#include "solvers/linecontrol.h"

#include "common/geometry.h"

#include <QPainter>

namespace solvers {

LineControl::LineControl(const LineSpec& line, QWidget* parent)
    : QWidget(parent)
    , m_from(geometry::pixels(line.from.x(), line.from.y()))
    , m_to(geometry::pixels(line.to.x(), line.to.y()))
{
    setObjectName(QString::fromLatin1(line.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel more than the end points span, so the last pixel is inside.
    setGeometry(QRect(m_from, m_to).normalized().adjusted(0, 0, 1, 1));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint origin = geometry().topLeft();
    const QPointF centre(0.5, 0.5); // pixel centres, so straight lines stay one pixel wide
    const QPointF from = QPointF(m_from - origin) + centre;
    const QPointF to = QPointF(m_to - origin) + centre;
    // Slanted strokes (the drawn lambda) look ragged without smoothing.
    painter.setRenderHint(QPainter::Antialiasing, from.x() != to.x() && from.y() != to.y());
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
}

} // namespace solvers
