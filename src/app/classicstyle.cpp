#include "app/classicstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace app {

namespace {
constexpr int kCaptionIndent = 6; // pixels from the frame's left edge
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                   const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty())
        return rect;
    if (subControl == SC_GroupBoxLabel) {
        rect.translate(kCaptionIndent, 0);
    } else if (subControl == SC_GroupBoxFrame) {
        const QRect caption = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        rect.setTop(caption.center().y());
    }
    return rect;
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (element != PE_FrameGroupBox || !box || box->title().isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An etched line around the whole frame rectangle, which starts at the
    // caption's middle (some styles would move it down by a caption's height).
    // The caller has clipped the caption out of it.
    painter->save();
    const QRect outer = option->rect.adjusted(0, 0, -1, -1);
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->drawRect(outer.adjusted(0, 0, -1, -1));
    painter->setPen(option->palette.color(QPalette::Light));
    painter->drawRect(outer.adjusted(1, 1, 0, 0));
    painter->restore();
}

void ClassicStyle::install()
{
    if (!qobject_cast<ClassicStyle*>(QApplication::style()))
        QApplication::setStyle(new ClassicStyle); // wraps the platform's default style
}

} // namespace app
