/*
 * Paints one fixed integer as black digits centred on a white rectangle, in whatever font the
 * owner set on the widget.
 */
#include "periodic/numberpicture.h"

#include <QPainter>

namespace periodic {

NumberPicture::NumberPicture(int number, QWidget* parent)
    : QWidget(parent)
    , m_number(number)
{
    // The paint event fills the whole rectangle, so Qt can skip erasing the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NumberPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
}

} // namespace periodic
