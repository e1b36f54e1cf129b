#pragma once

#include <QString>

#include <span>
#include <string_view>

// The element records' display lines in the user's language. A record's line
// is a label ("Phase:"), blanks, and a value ("gas"); the label is translated
// in the context "ElementPanel", the value in "ElementValue" when it is a word
// (classification, phase, colour, half-life), and the element's name from the
// table of element names. Figures, configurations and units are data and stay
// as written. Without a translator a line is shown exactly as stored.
namespace elements {

// Every value word of the records, as written there (marked for translation).
std::span<const char* const> valueWords();

// The labels of the record lines, as written there (marked for translation).
std::span<const char* const> lineLabels();

// `line` in the language now installed; `localName` is the element's name in
// it (empty: the English name stays).
QString shownLine(std::string_view line, const QString& localName = {});

} // namespace elements
