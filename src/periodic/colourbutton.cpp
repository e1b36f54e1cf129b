#include "periodic/colourbutton.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace periodic {
namespace {

// The edge is two lines deep on each side; the caption keeps clear of it.
constexpr int kEdge = 2;
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr qreal kSmallestPoints = 5;

// Whether a caption laid out in `needed` shows whole inside `box`.
bool fitsIn(const QRect& needed, const QRect& box)
{
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// The largest font a quarter point at a time smaller than `font` in which the
// caption is not cut off (a long legend caption in a one-line key with a wider
// stand-in font), but not below the smallest size: every word of a caption
// stays readable.
QFont shrunkFont(QFont font, const QRect& box, const QString& caption)
{
    do {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    } while (font.pointSizeF() > kSmallestPoints
             && !fitsIn(QFontMetrics(font).boundingRect(box, kCaptionFlags, caption), box));
    return font;
}

// The two-line 3-D edge qDrawWinButton draws, as one-pixel rectangles, which
// the raster engine fills several times faster than it strokes lines: the
// same pixels on an unscaled face wider and taller than 4 pixels that is
// already filled with the button colour.
void drawEdges(QPainter& painter, QSize size, const QPalette& colours, bool sunken)
{
    const int w = size.width(), h = size.height();
    // Outer top-left, outer bottom-right, inner top-left, inner bottom-right.
    const QColor outerLight = colours.color(sunken ? QPalette::Shadow : QPalette::Light);
    const QColor outerDark = colours.color(sunken ? QPalette::Light : QPalette::Shadow);
    const QColor innerLight = colours.color(sunken ? QPalette::Dark : QPalette::Button);
    const QColor innerDark = colours.color(sunken ? QPalette::Button : QPalette::Dark);
    const auto line = [&](int x1, int y1, int x2, int y2, const QColor& colour) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
    };
    line(0, 0, 0, h - 2, outerLight);
    line(0, 0, w - 2, 0, outerLight);
    line(0, h - 1, w - 1, h - 1, outerDark);
    line(w - 1, 0, w - 1, h - 1, outerDark);
    line(1, 1, 1, h - 3, innerLight);
    line(1, 1, w - 3, 1, innerLight);
    line(1, h - 2, w - 2, h - 2, innerDark);
    line(w - 2, 1, w - 2, h - 2, innerDark);
}

// What a button's face looks like without its caption: its size and scale,
// its fill, raised or sunken, and the desktop's edge colours.
struct FaceKey {
    QSize size;
    qreal scale;
    QRgb fill;
    bool sunken;
    QRgb light, midlight, dark, shadow;

    friend bool operator==(const FaceKey&, const FaceKey&) = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.scale, key.fill, key.sunken, key.light,
                      key.midlight, key.dark, key.shadow);
}

// The faces drawn so far. The table's 118 buttons come in a handful of sizes
// and colours, so its first frame draws each 3-D edge once and copies it
// rather than drawing the edges of every button (a tenth of that frame's
// cost). A face is small (a button's pixels), and the colour views add at
// most a few dozen more; beyond a bound the cache starts again.
// `desktop` gives the edge colours; the fill is the key's.
QPixmap face(const FaceKey& key, const QPalette& desktop)
{
    static QHash<FaceKey, QPixmap> faces;
    constexpr qsizetype kMostFaces = 256;
    if (const auto found = faces.constFind(key); found != faces.cend())
        return *found;
    if (faces.size() >= kMostFaces)
        faces.clear();
    QPalette colours = desktop;
    colours.setColor(QPalette::Button, QColor::fromRgb(key.fill));
    QPixmap pixmap(key.size * key.scale);
    pixmap.setDevicePixelRatio(key.scale);
    pixmap.fill(colours.color(QPalette::Button));
    QPainter painter(&pixmap);
    if (key.scale == 1 && key.size.width() > 4 && key.size.height() > 4) {
        drawEdges(painter, key.size, colours, key.sunken);
    } else {
        const QBrush fill(colours.color(QPalette::Button));
        qDrawWinButton(&painter, QRect(QPoint(), key.size), colours, key.sunken, &fill);
    }
    painter.end();
    faces.insert(key, pixmap);
    return pixmap;
}

} // namespace

ColourButton::ColourButton(const QString& caption, QRgb fill, QWidget* parent)
    : QPushButton(caption, parent)
    , m_fill(fill & RGB_MASK)
{
    setAutoDefault(false);
}

QVariant ColourButton::arrayIndex() const
{
    return m_arrayIndex >= 0 ? QVariant(m_arrayIndex) : QVariant();
}

void ColourButton::setArrayIndex(int index)
{
    m_arrayIndex = index;
}

QRgb ColourButton::fill() const
{
    return m_fill;
}

QRgb ColourButton::captionColour() const
{
    return m_caption;
}

void ColourButton::setFace(QRgb fill, QRgb caption)
{
    if ((fill & RGB_MASK) == m_fill && (caption & RGB_MASK) == m_caption)
        return;
    m_fill = fill & RGB_MASK;
    m_caption = caption & RGB_MASK;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    // The fill is fixed whatever the desktop's colours, so the caption is too;
    // the edges take the desktop's. The palette is copied only to draw a new
    // face or the focus, not for every button of the table's first frame.
    const QPalette& desktop = palette();
    const FaceKey key{size(),
                      devicePixelRatio(),
                      m_fill,
                      sunken,
                      desktop.color(QPalette::Light).rgba(),
                      desktop.color(QPalette::Midlight).rgba(),
                      desktop.color(QPalette::Dark).rgba(),
                      desktop.color(QPalette::Shadow).rgba()};
    const QPixmap blank = face(key, desktop);
    painter.drawPixmap(0, 0, blank);

    QRect textBox = rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    if (sunken)
        textBox.translate(1, 1);
    painter.setPen(QColor::fromRgb(m_caption));
    // Almost every caption fits in the button's own font, and the one layout
    // that draws it also says whether it fits: measuring it first would lay
    // each caption out twice. A caption cut off is covered by the blank face
    // again and drawn in a smaller font.
    QRect needed;
    painter.setFont(font());
    painter.drawText(textBox, kCaptionFlags, text(), &needed);
    if (!fitsIn(needed, textBox) && font().pointSizeF() > kSmallestPoints) {
        painter.drawPixmap(0, 0, blank);
        painter.setFont(shrunkFont(font(), textBox, text()));
        painter.drawText(textBox, kCaptionFlags, text());
    }

    if (hasFocus()) {
        QPalette colours = desktop;
        colours.setColor(QPalette::Button, QColor::fromRgb(m_fill));
        colours.setColor(QPalette::ButtonText, QColor::fromRgb(m_caption));
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.palette = colours;
        focus.rect = rect().adjusted(kEdge + 1, kEdge + 1, -kEdge - 1, -kEdge - 1);
        focus.backgroundColor = colours.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace periodic
