#pragma once

#include "common/services.h"

#include <QString>

class QWidget;

namespace solvers {

// One of the six one-formula calculator windows, by window kind
// ("speed", "Linear", "charles", "moles", "Electric", "temp").
QWidget* createSolverWindow(const QString& kind, services::Dialogs& dialogs);

} // namespace solvers
