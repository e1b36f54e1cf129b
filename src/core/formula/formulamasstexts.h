#pragma once

#include "core/formula/formulamass.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// How the whole-formula calculator writes its answer: one place for the
// calculator page and the command line, so both show the same figures.
namespace formulamass {

// The composition table's column titles, left to right.
// Translated in the context "FormulaMass" where they are shown.
inline constexpr std::array<const char*, 4> kColumnTitles = {
    QT_TRANSLATE_NOOP("FormulaMass", "Element"), QT_TRANSLATE_NOOP("FormulaMass", "Count"),
    //: g/mol: grams per mole
    QT_TRANSLATE_NOOP("FormulaMass", "Mass (g/mol)"), QT_TRANSLATE_NOOP("FormulaMass", "% by Mass")};

// A mass to the thousandth like the page's other results, in the user's
// decimal separator: 58.43976928 -> "58.440".
QString massText(double mass);

// The molar mass with its unit: "249.677 g/mol", "58.440 g/mol".
QString molarMassText(double molarMass);

// A percentage given in hundredths, with two decimals: 6519 -> "65.19 %".
QString percentText(std::int64_t hundredths);

// One row of the composition table, a text per column of kColumnTitles.
std::array<QString, 4> cellTexts(const Share& share);

// The sentence shown when `outcome` holds no result: why `text` has no molar
// mass. `elementsFile` is the path of the element file that was asked.
QString describe(const Outcome& outcome, QStringView text, const QString& elementsFile);

} // namespace formulamass
