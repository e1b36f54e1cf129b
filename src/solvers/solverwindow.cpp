#include "solvers/solverwindow.h"

#include <QWidget>

namespace solvers {

QWidget* createSolverWindow(const QString&, services::Dialogs&)
{
    return new QWidget; // placeholder until the solver windows are built
}

} // namespace solvers
