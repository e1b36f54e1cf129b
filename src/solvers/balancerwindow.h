#pragma once

#include "common/services.h"

#include <QWidget>

class QLineEdit;

namespace solvers {

class AmountsSection;
class EnergeticsSection;

// The equation balancer: the user types an unbalanced equation, clicks
// "Balance" (or presses Enter) and reads the equation with the smallest whole
// coefficients. Like the calculators, "Close" hides the window and keeps its
// text; the close box unloads it. Below the balanced equation, the amounts
// workbench turns it into grams, moles, litres and yields.
class BalancerWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BalancerWindow)

public:
    explicit BalancerWindow(services::Dialogs& dialogs, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void balanceClicked();
    void closeClicked();

    services::Dialogs& m_dialogs;
    QLineEdit* m_equation = nullptr; // txtEquation: what the user typed
    QLineEdit* m_result = nullptr;   // txtResult: the last balanced equation, read-only
    AmountsSection* m_amounts = nullptr; // below the result: the equation's amounts
    EnergeticsSection* m_energetics = nullptr; // opens below the amounts: ΔH, ΔS, ΔG and K
};

QWidget* createBalancerWindow(services::Dialogs& dialogs);

} // namespace solvers
