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

// The widest and the total height of a text laid out in `width` pixels, as
// QPainter::drawText lays it out with `flags`.
inline QSize laidOut(const QFontMetrics& metrics, int width, int flags, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, text).size();
}

// A label: a word-wrapping label must hold its lines in its height and each
// line (a word longer than the width is not broken) in its width; any other
// label one line in its width. Rich text is laid out as the label does it.
inline std::optional<TextRoom> labelRoom(const QLabel* label)
{
    if (label->text().trimmed().isEmpty() || (label->pixmap().isNull() == false))
        return std::nullopt;
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    const QFontMetrics metrics(label->font());
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSize size;
    if (rich) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        size = QSize(int(document.idealWidth() + 0.999), int(document.size().height() + 0.999));
    } else {
        const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0)
            | (label->buddy() ? Qt::TextShowMnemonic : 0);
        size = laidOut(metrics, room.width(), flags, label->text());
    }
    if (size.width() > room.width())
        return TextRoom{QStringLiteral("label"), label->text(), size.width(), room.width(), false};
    // A label's last line needs the font's height, not its line spacing.
    return TextRoom{QStringLiteral("label"), label->text(), size.height(), room.height(), true};
}

// A push button: its caption on one line in the style's contents rectangle,
// or, for a button that wraps, its lines there.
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
    const QFontMetrics metrics(button->font());
    const int line = metrics.horizontalAdvance(withoutMnemonic(button->text()));
    if (line <= room.width() || !qobject_cast<const controls::WrappingButton*>(button))
        return TextRoom{QStringLiteral("button"), button->text(), line, room.width(), false};
    const QSize size = laidOut(metrics, room.width(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                               button->text());
    if (size.width() > room.width())
        return TextRoom{QStringLiteral("button"), button->text(), size.width(), room.width(), false};
    return TextRoom{QStringLiteral("button"), button->text(), size.height(), room.height(), true};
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
    const int needed = QFontMetrics(button->font()).horizontalAdvance(withoutMnemonic(button->text()));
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
    const int needed = QFontMetrics(frame->font()).horizontalAdvance(withoutMnemonic(frame->title()));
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
