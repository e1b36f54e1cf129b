#pragma once

class QMenu;
namespace periodic { class PeriodicPage; }

namespace app {

class Forms;

// The View menu's entries for the nucleus: "Isotopes…" (on the element the
// periodic table's panel shows), the chart of the nuclides and the decay
// calculator. Added once, when the menu first opens; each window is built on
// first use.
void addNuclideEntries(QMenu* view, Forms& forms, const periodic::PeriodicPage& page);

// Shows the isotopes window on an element (1..118; other numbers keep the
// element it shows).
void showIsotopes(Forms& forms, int atomicNumber);

} // namespace app
