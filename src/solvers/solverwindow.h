#pragma once

#include "common/services.h"

#include <QString>
#include <QWidget>

class QLineEdit;

namespace solvers {

struct SolverDescription;

// A one-formula calculator: the formula drawn with labels and lines, a result
// box Text1, inputs Text2 (and Text3), "Calculate" and "Close". Every solver
// window is this class built from its description.
class SolverWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SolverWindow)

public:
    SolverWindow(const SolverDescription& description, services::Dialogs& dialogs, QWidget* parent = nullptr);

private:
    void calculateClicked();
    void closeClicked();

    const SolverDescription& m_description;
    services::Dialogs& m_dialogs;
    QLineEdit* m_result = nullptr; // Text1
    QLineEdit* m_first = nullptr;  // Text2
    QLineEdit* m_second = nullptr; // Text3, in the solvers with two inputs
};

// One of the six one-formula calculator windows, by window kind
// ("speed", "Linear", "charles", "moles", "Electric", "temp").
QWidget* createSolverWindow(const QString& kind, services::Dialogs& dialogs);

} // namespace solvers
