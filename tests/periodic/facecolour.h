#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>

namespace testsupport {

// The colour that fills most of a button's face inside its raised edge, as the
// user sees it in a grab of `host` (the page the button sits on).
inline QRgb faceColour(QWidget* host, QWidget* widget)
{
    const QImage grab = host->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QRect face(widget->mapTo(host, QPoint(2, 2)) * ratio, (widget->size() - QSize(4, 4)) * ratio);
    QHash<QRgb, int> counts;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x)
            ++counts[grab.pixel(x, y) & RGB_MASK];
    }
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        commonest = it.value() > counts.value(commonest) ? it.key() : commonest;
    return commonest;
}

} // namespace testsupport
