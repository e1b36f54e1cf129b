#include "app/classicstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace app {

namespace {
constexpr int kCaptionIndent = 6; // pixels from the frame's left edge
constexpr int kCaptionGap = 2;     // pixels between the line's ends and the caption
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                   const QWidget* widget) const
{
    // Frames place their controls at fixed positions and have no layout, so
    // their contents rectangle is the whole frame. Measuring the caption for
    // it would load the caption's font as soon as a frame is titled, long
    // before the frame is first painted.
    if (control == CC_GroupBox && subControl == SC_GroupBoxContents)
        return option->rect;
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

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // A frame is never an item of a layout (see subControlRect).
    if (element == SE_GroupBoxLayoutItem)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The line first, with the caption's place cut out of it; then the caption
    // (and any check box) as the platform style draws them.
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.features = box->features;
    frame.lineWidth = box->lineWidth;
    frame.midLineWidth = box->midLineWidth;
    frame.rect = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxCheckBox)
        caption = caption.united(subControlRect(CC_GroupBox, option, SC_GroupBoxCheckBox, widget));
    painter->save();
    painter->setClipRegion(QRegion(box->rect).subtracted(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)));
    drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    painter->restore();
    QStyleOptionGroupBox rest(*box);
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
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
    // drawComplexControl has clipped the caption out of it.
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
