#pragma once

#include <QProxyStyle>

namespace app {

// The platform style with frames drawn the classic way: the frame's line runs
// at the height of the middle of its caption, stopping before the caption and
// going on after it, and the caption sits a little in from the left edge. The windows place a frame's first controls 240 twips below its top,
// which is clear of the line only when the line is drawn there.
class ClassicStyle : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassicStyle)

public:
    ClassicStyle() = default;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes it the application's style, once.
    static void install();
};

} // namespace app
