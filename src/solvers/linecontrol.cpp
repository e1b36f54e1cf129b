#include "solvers/linecontrol.h"

#include "common/geometry.h"

#include <QPainter>

namespace solvers {

LineControl::LineControl(const LineSpec& spec, QWidget* parent)
    : QWidget(parent)
    , m_from(geometry::pixels(spec.from.x(), spec.from.y()))
    , m_to(geometry::pixels(spec.to.x(), spec.to.y()))
{
    setObjectName(QString::fromLatin1(spec.name));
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
