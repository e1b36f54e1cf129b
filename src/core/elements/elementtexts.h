#pragma once

#include <QString>

#include <span>
#include <string_view>

// The element records' display lines in the user's language. A record's line
// is a label ("Phase:"), blanks, and a value ("gas"); the label is translated
// in the context "ElementPanel", the value in "ElementValue" when it is a word
// (classification, phase, colour, half-life), and the element's name from the
// table of element names. In a translated language the figures of the mass,
// melting and boiling rows are written in the user's notation (decimal sign,
// thousands marks, a blank between a unit and its bracket), a unit the
// translated label already names is not repeated after the value, and a
// half-life note is its translated pattern with the durations put in by the
// program. Without a translator a line is shown exactly as stored.
namespace elements {

// Every value word of the records, as written there (marked for translation).
std::span<const char* const> valueWords();

// The labels of the record lines, as written there (marked for translation).
std::span<const char* const> lineLabels();

// Whether `note` (a record's half-life text after "Half Life: ") is one of the
// notes with durations that halfLifeNote() writes.
bool isHalfLifeNote(std::string_view note);

// The note in the language now installed: its translated pattern with every
// duration written in the user's notation and its unit translated; a note
// without durations is translated whole.
QString halfLifeNote(std::string_view note);

// `line` in the language now installed; `localName` is the element's name in
// it (empty: the English name stays).
QString shownLine(std::string_view line, const QString& localName = {});

} // namespace elements
