#pragma once

#include "core/practice/practice.h"

#include <QList>
#include <QString>

#include <cstdint>

class QPagedPaintDevice;

// A printable worksheet: numbered questions with room for the answers, then,
// from a new page, the answer key with a line of working for each question.
// The seed and the exercises are printed on every page, so the same sheet can
// be made again.
namespace practice {

struct Worksheet {
    Settings settings;
    std::uint64_t seed = 0;
    QList<Question> questions;
};

// The questions for a sheet of `count` questions.
Worksheet makeWorksheet(const Settings& settings, std::uint64_t seed, int count);

// The sheet's title line and the line naming the seed and exercises.
QString worksheetTitle();
QString worksheetSubtitle(const Worksheet& sheet);

// Draws the sheet on a PDF writer or a printer, a page after the other;
// returns the number of pages drawn (0 when the device cannot be painted on).
int paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);

// Writes the sheet as a PDF file (A4) with Qt's PDF writer, whole or not at
// all (files::write). Returns the reason when it could not, else an empty
// text; `pages`, when given, receives the pages drawn.
QString writeWorksheetPdf(const QString& path, const Worksheet& sheet, int* pages = nullptr);

} // namespace practice
