#pragma once

#include "common/controls.h"

namespace app {

class ChemistryMain;
class Forms;

// Fills one of the pages that carry only static texts, pictures and navigation
// buttons (Tutorials, Study, ChemSolve, molarweight, Aromatic) and wires each
// of its navigation buttons to the window it shows.
void buildStaticPage(ChemistryMain& window, Forms& forms, controls::ControlSet& controls, const QString& page);

} // namespace app
