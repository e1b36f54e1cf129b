#pragma once

#include "common/controls.h"

#include <QString>

#include <array>
#include <span>

// The six study sheets as data: where their columns stand and which compounds
// they list. One StudySheet window class lays out any of them.
namespace sheets {

inline constexpr int kMaxColumns = 3;

struct SheetColumn {
    const char* heading;   // bold caption above the column
    const char* cellName;  // control array of the column's cells, indexed by row number
    int left;              // twips, cells and heading
    int width;             // twips, wide enough for the column's longest text
    int headingLeft = -1;  // twips, when the heading does not stand above its cells
    int headingWidth = -1;
};

// One line of a sheet. A row without cells is an empty row: it keeps its place
// in the row count, so the rows below it and the colour alternation move on.
struct SheetRow {
    std::array<const char*, kMaxColumns> cells = {};
    int largeCell = -1; // the one column whose cell is drawn in the larger font

    bool isEmpty() const { return cells[0] == nullptr; }
};

struct StudySheetDescription {
    const char* kind;
    controls::ControlSpec closeButton;
    int headingTop;  // twips
    int ruleTop;     // twips
    int firstRowTop; // twips
    std::span<const SheetColumn> columns;
    std::span<const SheetRow> rows;
};

// The description of one sheet by its window kind ("Alcohols", ...), or null.
const StudySheetDescription* findStudySheet(const QString& kind);

} // namespace sheets
