#include "app/classicstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGroupBox>

namespace app {

namespace {
constexpr int kCaptionIndent = 6; // pixels from the frame's left edge
constexpr int kCaptionGap = 2;     // pixels between the line's ends and the caption

// A style's icon fetched from the style only when first drawn or measured.
class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    bool isNull() override { return false; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon& icon()
    {
        if (!m_loaded) {
            m_loaded = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_loaded = false;
    QIcon m_icon;
};
// An etched line around the whole frame rectangle, which starts at the
// caption's middle (some styles would move it down by a caption's height),
// left open where it would cross `cut` (the caption's place, or nothing).
void drawEtchedFrame(QPainter* painter, const QRect& rect, const QPalette& palette, const QRect& cut)
{
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    const QRect dark = outer.adjusted(0, 0, -1, -1);
    const QRect light = outer.adjusted(1, 1, 0, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QTransform& transform = painter->transform();
    if (painter->device()->devicePixelRatio() == 1 && transform.type() <= QTransform::TxTranslate) {
        // One device pixel a pixel: drawRect's lines are these one-pixel
        // rectangles (its stroke runs one pixel past right and bottom), which
        // the raster engine fills many times faster than it strokes a clipped
        // outline (a quarter of the frames' first paint).
        const QRegion open = QRegion(rect.adjusted(-1, -1, 1, 1)).subtracted(cut);
        const auto outline = [&](const QRect& r, const QColor& colour) {
            const int right = r.left() + r.width(), bottom = r.top() + r.height();
            const QRegion lines = QRegion(QRect(QPoint(r.left(), r.top()), QPoint(right, r.top())))
                + QRegion(QRect(QPoint(r.left(), bottom), QPoint(right, bottom)))
                + QRegion(QRect(QPoint(r.left(), r.top()), QPoint(r.left(), bottom)))
                + QRegion(QRect(QPoint(right, r.top()), QPoint(right, bottom)));
            for (const QRect& part : lines.intersected(open))
                painter->fillRect(part, colour);
        };
        outline(dark, palette.color(QPalette::Mid));
        outline(light, palette.color(QPalette::Light));
    } else {
        // Scaled, the stroke lies across device pixels as only a stroke does.
        if (!cut.isNull())
            painter->setClipRegion(QRegion(rect.adjusted(-1, -1, 1, 1)).subtracted(cut), Qt::IntersectClip);
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawRect(dark);
        painter->setPen(palette.color(QPalette::Light));
        painter->drawRect(light);
    }
    painter->restore();
}

} // namespace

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
    const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxCheckBox)
        caption = caption.united(subControlRect(CC_GroupBox, option, SC_GroupBoxCheckBox, widget));
    drawEtchedFrame(painter, frame, box->palette, caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0));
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
    drawEtchedFrame(painter, option->rect, option->palette, QRect());
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Every menu bar makes a button for the menus that do not fit, with this
    // icon, which the platform style decodes from a picture file: a twentieth
    // of the main window's start-up, for a button its fixed width never shows.
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ClassicStyle::install()
{
    if (!qobject_cast<ClassicStyle*>(QApplication::style()))
        QApplication::setStyle(new ClassicStyle); // wraps the platform's default style
}

} // namespace app
