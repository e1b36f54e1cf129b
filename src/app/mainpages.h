#pragma once

#include "common/controls.h"

namespace app {

class ChemistryMain;
class Forms;

// Fills the pages that carry only static texts, pictures and navigation
// buttons (Tutorials, Study, ChemSolve, molarweight, Aromatic) and wires each
// navigation button to the window it shows.
void buildStaticPages(ChemistryMain& window, Forms& forms, controls::ControlSet& controls);

} // namespace app
