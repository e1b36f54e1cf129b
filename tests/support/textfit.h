#pragma once

// Whether the texts of a window's controls fit the controls, measured as the
// style draws them: the font's metrics against the rectangle the style gives
// the text (a push button's contents, a check box's room beside its
// indicator, a frame's title), not against the whole control.

#include "common/wrappingbutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <optional>

namespace testsupport {

// A text with the room its control gives it, in pixels; `needed` and `room`
// are widths, or heights for a text that wraps.
struct TextRoom {
    QString kind;   // "label", "button", "check box", "frame title", "tab"
    QString text;
    int needed = 0;
    int room = 0;
    bool height = false; // the measures are heights (a wrapping text)
    bool fits() const { return needed <= room; }
};

// The text as a mnemonic-drawing control shows it: "&File" shows "File",
// "&&" an ampersand.
inline QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Whole pixels of a measure in fractions of a pixel: a column or row of
// pixels counts when the text covers more than half of it.
inline int pixels(qreal measure)
{
    return qCeil(measure - 0.5);
}

// Where a text's ink ends, right and down, laid out in `width` pixels as
// QPainter::drawText lays out a label's text (lines a leading apart; with
// `wrap`, broken at word boundaries). Ink, not the font's boxes: the last
// line needs only as much of the descent as its letters reach, and a glyph's
// advance may end beyond its ink.
inline QSizeF inkExtent(const QFont& font, qreal width, bool wrap, QString text)
{
    text.replace(u'\n', QChar::LineSeparator);
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    QSizeF extent;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? width : 1e6);
        line.setPosition(QPointF(0, y));
        const QRectF ink = metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
        if (!ink.isEmpty()) {
            extent.setWidth(qMax(extent.width(), ink.right()));
            extent.setHeight(y + line.ascent() + qMax<qreal>(0, ink.bottom()));
        }
        y += line.height() + metrics.leading();
    }
    layout.endLayout();
    return extent;
}

// A label: a word-wrapping label must hold its lines in its height and each
// line (a word longer than the width is not broken) in its width; any other
// label its lines in its width and height. Rich text is laid out as the label
// does it.
inline std::optional<TextRoom> labelRoom(const QLabel* label)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSize size;
    if (!rich) {
        QString text = label->text();
        if (label->buddy())
            text = withoutMnemonic(text);
        const QSizeF ink = inkExtent(label->font(), room.width(), label->wordWrap(), text);
        size = QSize(pixels(ink.width()), pixels(ink.height()));
    } else {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        size = QSize(pixels(document.idealWidth()), pixels(document.size().height()));
    }
    if (size.width() > room.width())
        return TextRoom{QStringLiteral("label"), label->text(), size.width(), room.width(), false};
    return TextRoom{QStringLiteral("label"), label->text(), size.height(), room.height(), true};
}

// A push button: its caption on one line in the style's contents rectangle,
// or, for a button that wraps, the lines it draws there.
inline std::optional<TextRoom> buttonRoom(const QPushButton* button)
{
    if (button->text().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString caption = withoutMnemonic(button->text());
    const int line = pixels(inkExtent(button->font(), room.width(), false, caption).width());
    if (line <= room.width() || !qobject_cast<const controls::WrappingButton*>(button))
        return TextRoom{QStringLiteral("button"), button->text(), line, room.width(), false};
    // The button wraps as QPainter::drawText wraps at word boundaries
    // (centred lines, the caption's & drawn as it is).
    const QSizeF ink = inkExtent(button->font(), room.width(), true, button->text());
    if (pixels(ink.width()) > room.width())
        return TextRoom{QStringLiteral("button"), button->text(), pixels(ink.width()), room.width(), false};
    return TextRoom{QStringLiteral("button"), button->text(), pixels(ink.height()), room.height(), true};
}

// A check box or a radio button: one line beside its indicator.
inline std::optional<TextRoom> indicatorRoom(const QAbstractButton* button)
{
    if (button->text().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button);
    const QRect room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                       &option, button);
    const int needed = pixels(inkExtent(button->font(), room.width(), false, withoutMnemonic(button->text())).width());
    return TextRoom{radio ? QStringLiteral("radio button") : QStringLiteral("check box"), button->text(), needed,
                    room.width(), false};
}

// A frame's title: one line, from where the style puts it to the same
// distance from the frame's right edge.
inline std::optional<TextRoom> titleRoom(const QGroupBox* frame)
{
    if (frame->title().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const int needed = pixels(inkExtent(frame->font(), frame->width(), false, withoutMnemonic(frame->title())).width());
    return TextRoom{QStringLiteral("frame title"), frame->title(), needed, frame->width() - 2 * qMax(0, label.left()), false};
}

// A tab of a tab bar: its caption with the style's padding in its rectangle
// (a bar that elides would cut it).
inline TextRoom tabRoom(const QTabBar* bar, int index)
{
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const int needed = QFontMetrics(bar->font()).horizontalAdvance(withoutMnemonic(bar->tabText(index))) + padding;
    return TextRoom{QStringLiteral("tab"), bar->tabText(index), needed, qMin(bar->tabRect(index).width(),
                    bar->width() - bar->tabRect(index).left()), false};
}

// The room of a control's text, for the kinds whose text can be cut off.
inline std::optional<TextRoom> textRoom(const QWidget* widget)
{
    // The periodic table's buttons draw a caption that does not fit in a
    // smaller font: their fit is the page's own, left out here.
    if (widget->inherits("periodic::ColourButton"))
        return std::nullopt;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return labelRoom(label);
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return buttonRoom(button);
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
        return indicatorRoom(static_cast<const QAbstractButton*>(widget));
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return titleRoom(frame);
    return std::nullopt;
}

} // namespace testsupport
