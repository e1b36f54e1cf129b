#include "core/naming/naming.h"

#include <QCoreApplication>

namespace naming {

NameOutcome nameOf(const Molecule&)
{
    return BeyondScope{QCoreApplication::translate("naming", "This structure is beyond what Vorelle names.")};
}

QString condensedFormula(const Molecule&)
{
    return {};
}

} // namespace naming
