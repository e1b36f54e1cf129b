#include "app/mainpages.h"

#include "app/chemistrymain.h"
#include "app/forms.h"

namespace app {

void buildStaticPages(ChemistryMain&, Forms&, controls::ControlSet&)
{
    // Placeholder until the static pages are built.
}

} // namespace app
