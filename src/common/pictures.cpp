#include "common/pictures.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace pictures {

GradientBackground::GradientBackground(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0.0, QColor::fromRgb(kGradientLeft));
    gradient.setColorAt(1.0, QColor::fromRgb(kGradientRight));
    painter.fillRect(rect(), gradient);
}

PressOkButton::PressOkButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setText(QCoreApplication::translate("controls", "Press OK"));
    setAccessibleName(QCoreApplication::translate("controls", "Press OK"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize PressOkButton::sizeHint() const
{
    return {154, 21};
}

void PressOkButton::paintEvent(QPaintEvent*)
{
    // The face is drawn at its natural size in the top-left corner of its box,
    // as a picture control shows a bitmap that is not stretched.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0.5, 0.5, 153, 20);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    const bool pressed = isDown();
    fill.setColorAt(0.0, pressed ? QColor(0x1F, 0x5F, 0xB8) : QColor(0x6F, 0xB2, 0xF5));
    fill.setColorAt(1.0, pressed ? QColor(0x3F, 0x8F, 0xE8) : QColor(0x1B, 0x5E, 0xC6));
    QPainterPath path;
    path.addRoundedRect(face, 9, 9);
    painter.fillPath(path, fill);
    painter.setPen(QPen(QColor(0x10, 0x3C, 0x82), 1));
    painter.drawPath(path);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(face, Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRoundedRect(face.adjusted(2, 2, -2, -2), 7, 7);
    }
}

QIcon programIcon()
{
    // The build renders the SVG (tools/iconpng) at the sizes window decorations,
    // task switchers and the About box ask for (each also serves as the double
    // of the size half as big on a scale-2 screen), and stores the pixels
    // unencoded: the window system takes every size when the main window is
    // created, and copying them costs far less than decoding PNGs or drawing
    // the SVG there, which would also load Qt's SVG module.
    static const QIcon icon = [] {
        QIcon pixels;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            const QResource raw(QStringLiteral(":/icons/%1x%1/org.vorelle.vorelle.argb32").arg(size));
            const qsizetype rowBytes = qsizetype(size) * 4;
            if (raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != rowBytes * size)
                continue;
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < size; ++y)
                std::memcpy(image.scanLine(y), raw.data() + y * rowBytes, rowBytes);
            pixels.addPixmap(QPixmap::fromImage(std::move(image)));
        }
        return pixels;
    }();
    return icon;
}

} // namespace pictures
