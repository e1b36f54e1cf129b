#pragma once

#include "common/fonts.h"
#include "common/geometry.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;

#include <initializer_list>
#include <span>

// A window's controls declared once, as rows that read like the design, and
// turned into widgets by one builder.
namespace controls {

enum class Kind {
    Label,          // plain-text label, wraps at word boundaries, clips what does not fit
    TextBox,        // single-line editable box
    MultiLineBox,   // multi-line editable box
    Button,         // push button with a caption
    ColourButton,   // push button whose face is filled with the background colour
    Frame,          // frame with a caption (a group box); later rows may sit inside it
    Rule,           // captionless frame drawn as a horizontal rule
    Gradient,       // the white-to-blue background picture, stretched, behind everything
    PressOk,        // the "Press OK" picture that acts as a button
};

inline constexpr int kNoColour = -1;

struct ControlSpec {
    const char* name = "";
    Kind kind = Kind::Label;
    const char* text = "";
    geometry::Twips rect;
    fonts::FontSpec font = {};
    int foreground = kNoColour;      // 0xRRGGBB
    int background = kNoColour;      // 0xRRGGBB
    int index = -1;                  // member of a control array when >= 0
    const char* parent = nullptr;    // name of the frame this control sits in
    int parentIndex = -1;            // index of that frame, when it is an array member
    const char* accessibleName = nullptr; // for controls whose caption does not name them
    int maxLength = 0;               // characters a box holds; 0: the kind's default below
};

// What a box holds unless its row says otherwise: enough for any formula,
// name or number, and small enough that a pasted megabyte is cut at once
// instead of being laid out, kept for undo and searched.
inline constexpr int kTextBoxLength = 1000;
inline constexpr int kMultiLineBoxLength = 2000;

// The widgets built from one table, found by control name (and index).
class ControlSet {
public:
    void add(const QString& name, int index, QWidget* widget);
    QWidget* widget(const QString& name, int index = -1) const;

    template <class T>
    T* get(const QString& name, int index = -1) const
    {
        auto* typed = qobject_cast<T*>(widget(name, index));
        Q_ASSERT_X(typed, "ControlSet::get", qPrintable(name));
        return typed;
    }

    QList<QWidget*> all() const { return m_widgets.values(); }

private:
    static QString key(const QString& name, int index);
    QHash<QString, QWidget*> m_widgets;
};

// Builds the rows into `host` in order (so later rows are drawn above earlier
// ones, except Gradient rows which always lie at the bottom). Sets objectName to
// the control's name and the "index" property for array members.
// A row's text and accessible name are English source texts, marked in the
// table with QT_TRANSLATE_NOOP(context, ...): the builder shows them
// translated in `context` (the translator's group for that window) and
// remembers them, so retranslate() can show them again in another language.
ControlSet build(QWidget* host, std::span<const ControlSpec> rows, const char* context);
void buildInto(QWidget* host, std::span<const ControlSpec> rows, ControlSet& set, const char* context);

// Shows every control built from a table (in every window) in the language
// now installed, from the source texts its row gave; the one place that does
// it for table texts when the user picks another language. Controls whose
// text a window sets while it works are the window's own to redo.
void retranslate();

// Ends a table-built label's text with `suffix` (a value of the deployment,
// such as an address), now and after every retranslate(). With `SuffixIn::Name`
// a screen reader is told the suffix too (a version read whole).
enum class SuffixIn { TextOnly, Name };
void appendToText(QLabel* label, const QString& suffix, SuffixIn where = SuffixIn::TextOnly);

// Says, in the user's language, that the compound names `widget` shows are
// English (the compound data are English): as its tool tip and accessible
// description, and only while Vorelle speaks another language than English;
// retranslate() sets it again after a change of language.
void noteEnglishCompoundNames(QWidget* widget);

// The translation of a table text in a context: the English itself when no
// translator is installed.
QString translated(const char* context, const char* text);

// A picture or a rule: it says nothing a screen reader should read, so its
// accessible name stays empty. Left unnamed, Qt names a control inside a
// frame after the frame, and the frame's title would be read once more for
// every picture and rule in it. The builder marks Rule and Gradient rows;
// a page marks a label it fills with a picture.
enum class Decoration { Picture, Rule };
void markDecorative(QWidget* widget, Decoration decoration);

// Applies a colour as text colour of a widget (and its frame title).
void setForeground(QWidget* widget, int rgb);

} // namespace controls
