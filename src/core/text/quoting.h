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

} // namespace quoting
