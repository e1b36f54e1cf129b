#pragma once

#include <QString>
#include <QStringView>

// Formulas as a book prints them: the counts of a formula as subscripts, a
// charge as a superscript and "->" as the arrow "→", written as Qt rich text
// (HTML) for labels and printed pages. The plain text stays what is copied
// and what a screen reader reads; typed input stays plain.
namespace bookform {

// "CH3CH(OH)CH3" → "CH<sub>3</sub>CH(OH)CH<sub>3</sub>"; "SO4^2-" or "SO42-"
// at the end of an ion → superscript charge; "Na+" → "Na<sup>+</sup>";
// "->" → "→". Text that is not a formula (words between formulas) passes
// through, escaped for HTML.
QString richFormula(QStringView plain);

// The plain text with "->" written as "→", for copying a formula as printed.
QString plainWithArrow(QStringView plain);

} // namespace bookform
