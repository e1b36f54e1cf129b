#pragma once

#include <QString>
#include <QStringView>

// Texts from the user or from a file, quoted inside the program's messages:
// short enough to read (a message box never grows with what was pasted), and
// unable to reorder the message around them.
namespace quoting {

// The most characters of such a text that a message shows.
inline constexpr qsizetype kExcerptLength = 40;

// At most `length` characters of `text` around `position` (a UTF-16 index),
// with "…" where the text was cut; a character outside the basic plane is
// never split. The whole text when it is short enough.
QString excerpt(QStringView text, qsizetype position = 0, qsizetype length = kExcerptLength);

// The text between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE when it
// holds right-to-left letters or direction controls, so that an override in
// it ends with it and our own words keep their order; otherwise unchanged
// (ordinary formulas and names read exactly as typed). Its own isolates are
// balanced, and a line or paragraph break in it stands as a blank.
QString isolated(QStringView text);

// An excerpt around `position`, isolated, in double quotes: the form every
// message uses for a typed or stored text.
QString quoted(QStringView text, qsizetype position = 0);

// True for a character that a terminal would take as a command or that a
// reader cannot see: control characters (C0, DEL, C1: ESC among them), the
// format characters (direction marks, embeddings, overrides and isolates,
// zero-width characters, the soft hyphen, the word joiner, interlinear
// annotations), line and paragraph separators, and the fillers that show as
// nothing (Hangul fillers, the combining grapheme joiner). Line feed and tab
// are not: they lay text out.
bool isHidden(char32_t c);

// The one rule for echoing a text where the user reads it: every hidden
// character written as its code, \x1B below U+0100, \u202E within the basic
// plane, \U000E0001 beyond it; a surrogate without its partner as \uD83D.
// Everything else, and characters beyond the basic plane, as they are.
QString escapedHidden(QStringView text);

} // namespace quoting
