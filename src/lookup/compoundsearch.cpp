#include "lookup/compoundsearch.h"

#include <QWidget>

namespace lookup {

QWidget* createCompoundSearch(CompoundSearchKind, services::Dialogs&)
{
    return new QWidget; // placeholder until the compound searches are built
}

} // namespace lookup
