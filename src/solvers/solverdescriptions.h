#pragma once

#include "common/controls.h"
#include "solvers/linecontrol.h"
#include "solvers/solvercalculation.h"

#include <QSize>
#include <QStringView>

#include <vector>

// The six calculator windows as data: each is the same window class built
// from one of these descriptions.
namespace solvers {

struct SolverDescription {
    const char* kind = "";                    // window kind, e.g. "moles"
    const char* caption = "";
    QSize client;                             // client area in twips
    Operation operation = Operation::Multiply;
    std::vector<controls::ControlSpec> controls; // Text1 result, Text2 (and Text3) inputs,
                                                 // Command2 Calculate, Command1 Close, labels
    std::vector<LineSpec> lines;              // drawn strokes of the formula
};

const std::vector<SolverDescription>& solverDescriptions();

// The description of a window kind, or nullptr for a kind that is no solver.
const SolverDescription* findSolverDescription(QStringView kind);

} // namespace solvers
