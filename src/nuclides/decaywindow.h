#pragma once

#include "common/services.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nucleus {

class DecayChainView;

// The decay calculator: N = N0 · (1/2)^(t / T½) with one of N0, N, t and T½
// left empty and worked out, N0 and N as an amount, a mass, an activity or a
// number of atoms. The half-life comes from a nuclide on request, and with a
// nuclide known the decay constant and the activities are shown. Below, the
// nuclide's decay chain to its stable end. Failures are told in a message
// box; "Close" hides the window and keeps its boxes.
class DecayWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecayWindow)

public:
    explicit DecayWindow(services::Dialogs& dialogs, QWidget* parent = nullptr);

    enum Box { Initial, Remaining, Time, HalfLife, Boxes };
    enum class Measure { Amount, Mass, Activity, Atoms };

    // Fills the half-life box from the nuclide box; false (and a message) when
    // the nuclide has no half-life.
    bool useHalfLife();
    void calculate();
    void showChain();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text the window shows, in the language now installed; the result
    // lines and the chain shown are made again, the boxes keep their text.
    void retranslate();
    void measureChosen();
    void nameMeasureUnits();
    void showDecayConstant();
    // A box's value in the unit its combo box names, converted to the base
    // unit of its quantity (mol, g, Bq, atoms; seconds).
    double scaleOf(Box box) const;

    services::Dialogs& m_dialogs;
    QLineEdit* m_nuclide = nullptr;
    QComboBox* m_measure = nullptr;
    std::array<QLineEdit*, Boxes> m_boxes{};
    std::array<QComboBox*, Boxes> m_units{};
    QLabel* m_constant = nullptr;
    QLabel* m_activity = nullptr;
    DecayChainView* m_chain = nullptr;
    int m_lastSolved = -1;  // the box the last answer went into
    QString m_lastAnswer;   // and the text it was given
    double m_molarMass = 0; // g/mol of the nuclide whose half-life was taken; 0 when none
    QString m_nuclideUsed;
    QString m_chainOf; // the nuclide whose chain is listed; empty when none
    QLabel* m_law = nullptr;
    QLabel* m_nuclideCaption = nullptr;
    QLabel* m_measureCaption = nullptr;
    std::array<QLabel*, Boxes> m_captions{};
    QPushButton* m_useHalfLife = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_chainButton = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace nucleus
