#pragma once

#include "common/controls.h"

namespace app {

class Forms;

// Fills one of the pages that carry only static texts, pictures and navigation
// buttons (Tutorials, Study, ChemSolve, molarweight, Aromatic) and wires each
// of its navigation buttons to the window it shows. `client` is the main
// window's client area, which holds the page frames.
void buildStaticPage(QWidget& client, Forms& forms, controls::ControlSet& controls, const QString& page);

} // namespace app
