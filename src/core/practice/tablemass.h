#pragma once

#include "core/formula/formulamass.h"

#include <QString>

namespace practice {

// The molar mass of a formula from the program's own element table (the
// figures Elements.mdb holds): the questions show it in their working and the
// marking compares answers with it, so both must take the same figures.
formulamass::Result massOf(const QString& formulaText);

} // namespace practice
