#include "sheets/outlineshape.h"

#include <QPainter>

namespace sheets {

OutlineShape::OutlineShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    // The outline is drawn around the part of the shape that lies inside its
    // parent, so all four sides stay visible when the shape reaches past the
    // parent's edges.
    QRect outline = rect();
    if (parentWidget())
        outline &= parentWidget()->rect().translated(-pos());
    if (outline.isEmpty())
        return;
    // Four one-pixel bands rather than a pen, so the line is one logical pixel
    // wide and sits inside the shape at every scale.
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    const int left = outline.left();
    const int top = outline.top();
    painter.fillRect(QRect(left, top, outline.width(), 1), colour);
    painter.fillRect(QRect(left, outline.bottom(), outline.width(), 1), colour);
    painter.fillRect(QRect(left, top, 1, outline.height()), colour);
    painter.fillRect(QRect(outline.right(), top, 1, outline.height()), colour);
}

} // namespace sheets
