#include "common/controls.h"

#include "common/boundedtextedit.h"
#include "common/pictures.h"
#include "common/wrappingbutton.h"
#include "core/text/language.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace controls {

QString ControlSet::key(const QString& name, int index)
{
    return index < 0 ? name : name + u'(' + QString::number(index) + u')';
}

void ControlSet::add(const QString& name, int index, QWidget* widget)
{
    m_widgets.insert(key(name, index), widget);
}

QWidget* ControlSet::widget(const QString& name, int index) const
{
    return m_widgets.value(key(name, index), nullptr);
}

void setForeground(QWidget* widget, int rgb)
{
    QPalette palette = widget->palette();
    const QColor colour = rgb == kNoColour ? QApplication::palette().color(QPalette::WindowText) : QColor::fromRgb(QRgb(rgb));
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, rgb == kNoColour ? QApplication::palette().color(QPalette::ButtonText) : colour);
    palette.setColor(QPalette::Text, rgb == kNoColour ? QApplication::palette().color(QPalette::Text) : colour);
    widget->setPalette(palette);
}

namespace {

// Where markDecorative() keeps a widget's Decoration (as an int).
constexpr const char* kDecorationProperty = "decoration";

// A decoration as assistive technology meets it: a graphic or a separator,
// without a name or description.
class DecorationAccessible : public QAccessibleWidget {
public:
    DecorationAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name || t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* decorationFor(const QString& className, QObject* object)
{
    // Asked for every object and each of its classes: the class name is
    // compared first, the property read only for the kinds that decorate.
    if (className != QLatin1String("QFrame") && className != QLatin1String("QLabel")
        && className != QLatin1String("pictures::GradientBackground"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant decoration = widget ? widget->property(kDecorationProperty) : QVariant();
    if (!decoration.isValid())
        return nullptr;
    return new DecorationAccessible(widget, Decoration(decoration.toInt()) == Decoration::Rule ? QAccessible::Separator
                                                                                               : QAccessible::Graphic);
}

// Where a built control keeps the source of its texts, for retranslate():
// the context, the row's text and its accessible name ("" when none), and kind.
constexpr const char* kSourceProperty = "controlSource";

struct Source {
    QByteArray context;
    QByteArray text;
    QByteArray accessibleName;
    int kind = 0;
};

} // namespace
} // namespace controls
Q_DECLARE_METATYPE(controls::Source)
namespace controls {
namespace {

QWidget* createWidget(const ControlSpec& row, QWidget* parent, const QString& text)
{
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(text, parent);
        box->setMaxLength(row.maxLength > 0 ? row.maxLength : kTextBoxLength);
        return box;
    }
    case Kind::MultiLineBox: {
        auto* box = new BoundedTextEdit(row.maxLength > 0 ? row.maxLength : kMultiLineBoxLength, parent);
        box->setPlainText(text);
        box->setTabChangesFocus(true);
        return box;
    }
    case Kind::Button:
    case Kind::ColourButton: {
        auto* button = new WrappingButton(text, parent); // long captions wrap
        button->setAutoDefault(false);
        return button;
    }
    case Kind::Frame:
        return new QGroupBox(parent); // titled once its font is set: the title is measured once
    case Kind::Rule: {
        auto* rule = new QFrame(parent);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        return rule;
    }
    case Kind::Gradient:
        return new pictures::GradientBackground(parent);
    case Kind::PressOk:
        return new pictures::PressOkButton(parent);
    }
    return nullptr;
}

QString defaultAccessibleName(Kind kind, const char* context, const char* accessibleName, const QString& text)
{
    if (accessibleName && *accessibleName)
        return translated(context, accessibleName);
    switch (kind) {
    case Kind::Label:
    case Kind::Button:
    case Kind::ColourButton:
    case Kind::Frame:
        return text.simplified();
    case Kind::PressOk:
        //: The name a screen reader gives the picture of an "OK" button that closes a window
        return QCoreApplication::translate("controls", "Press OK");
    default:
        return {};
    }
}

// Sets the text a control of this kind shows.
void setText(QWidget* widget, Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::Label:
        static_cast<QLabel*>(widget)->setText(text);
        break;
    case Kind::Button:
    case Kind::ColourButton:
        static_cast<QAbstractButton*>(widget)->setText(text);
        break;
    case Kind::Frame:
        static_cast<QGroupBox*>(widget)->setTitle(text);
        break;
    case Kind::PressOk: // the picture's own words, for assistive technology
        static_cast<QAbstractButton*>(widget)->setText(QCoreApplication::translate("controls", "Press OK"));
        break;
    default: // boxes start with their text; the user's typing is not retranslated
        break;
    }
}

} // namespace

QString translated(const char* context, const char* text)
{
    if (!text || !*text)
        return {};
    return QCoreApplication::translate(context, text);
}

void buildInto(QWidget* host, std::span<const ControlSpec> rows, ControlSet& set, const char* context)
{
    for (const ControlSpec& row : rows) {
        QWidget* parent = host;
        if (row.parent) {
            parent = set.widget(QString::fromLatin1(row.parent), row.parentIndex);
            Q_ASSERT_X(parent, "controls::build", "a frame must be declared before its contents");
            if (!parent)
                parent = host;
        }
        const QString text = translated(context, row.text);
        QWidget* widget = createWidget(row, parent, text);
        widget->setObjectName(QString::fromLatin1(row.name));
        if (row.index >= 0)
            widget->setProperty("index", row.index);
        // Fonts and colours are set on every control, so a frame's font or title
        // colour never leaks into the controls inside it.
        widget->setFont(row.font.toQFont());
        setForeground(widget, row.foreground);
        if (row.background != kNoColour) {
            QPalette palette = widget->palette();
            palette.setColor(row.kind == Kind::ColourButton ? QPalette::Button : QPalette::Window, QColor::fromRgb(QRgb(row.background)));
            widget->setPalette(palette);
            widget->setAutoFillBackground(row.kind != Kind::ColourButton);
        }
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            frame->setTitle(text);
        widget->setGeometry(geometry::pixels(row.rect));
        const QString accessible = defaultAccessibleName(row.kind, context, row.accessibleName, text);
        if (!accessible.isEmpty())
            widget->setAccessibleName(accessible);
        if ((row.text && *row.text) || (row.accessibleName && *row.accessibleName) || row.kind == Kind::PressOk)
            widget->setProperty(kSourceProperty,
                                QVariant::fromValue(Source{QByteArray(context), QByteArray(row.text),
                                                           QByteArray(row.accessibleName ? row.accessibleName : ""),
                                                           int(row.kind)}));
        if (row.kind == Kind::Rule)
            markDecorative(widget, Decoration::Rule);
        if (row.kind == Kind::Gradient) {
            markDecorative(widget, Decoration::Picture);
            widget->lower();
        }
        set.add(widget->objectName(), row.index, widget);
    }
}

void markDecorative(QWidget* widget, Decoration decoration)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(decorationFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    widget->setProperty(kDecorationProperty, int(decoration));
}

ControlSet build(QWidget* host, std::span<const ControlSpec> rows, const char* context)
{
    ControlSet set;
    buildInto(host, rows, set, context);
    return set;
}

void appendToText(QLabel* label, const QString& suffix)
{
    label->setProperty("controlSuffix", suffix);
    label->setText(label->text() + suffix);
}

void noteEnglishCompoundNames(QWidget* widget)
{
    const bool english = language::current() == QLatin1String("en");
    //: shown beside compound names, which are only available in English
    const QString note = english ? QString() : QCoreApplication::translate("controls", "Compound names are given in English.");
    widget->setToolTip(note);
    widget->setAccessibleDescription(note);
}

void retranslate()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QVariant stored = widget->property(kSourceProperty);
        if (!stored.isValid())
            continue;
        const auto source = stored.value<Source>();
        const Kind kind = Kind(source.kind);
        const QString text = translated(source.context.constData(), source.text.constData());
        if (kind != Kind::TextBox && kind != Kind::MultiLineBox)
            setText(widget, kind, text + widget->property("controlSuffix").toString());
        // A control its window has left without a name (one whose text changes) stays so.
        // The name is the row's text alone, as the builder gave it, without a suffix.
        const QString name = defaultAccessibleName(kind, source.context.constData(),
                                                   source.accessibleName.constData(), text);
        if (!name.isEmpty() && !widget->accessibleName().isEmpty())
            widget->setAccessibleName(name);
    }
}

} // namespace controls
