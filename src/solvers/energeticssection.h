#pragma once

#include "core/thermo/energetics.h"

#include <QObject>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace solvers {

// The energetics of the balanced equation, in a section that opens below
// the amounts: the state of every species (typed, or the one the data give
// at 298 K, changeable), a temperature in K or °C, and the answer in words
// with the working (core/thermo). Only its "Energetics" button exists until
// it is first opened; opening makes the window taller, closing gives the
// height back. No control of the balancer or the amounts moves.
class EnergeticsSection : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnergeticsSection)

public:
    // The button goes into `window` beside the amounts' "Show working"; `above`
    // is the control before it in tab order.
    EnergeticsSection(QWidget* window, QWidget* above);
    ~EnergeticsSection() override;

    // The equation as typed, balanced afresh: the states are read from it again.
    void setEquation(const QString& typed);
    void retranslate();

private:
    void toggled(bool open);
    void build();
    void rebuildStates();
    void recompute();
    void sayOwnTexts();

    QWidget* m_window = nullptr;
    QPushButton* m_toggle = nullptr;
    QString m_equation;
    int m_closedHeight = 0;
    bool m_built = false;
    QLabel* m_title = nullptr;
    QScrollArea* m_statesArea = nullptr;
    QWidget* m_statesHost = nullptr;
    std::vector<QComboBox*> m_states;
    std::vector<QLabel*> m_species;
    QLabel* m_temperatureLabel = nullptr;
    QLineEdit* m_temperature = nullptr;
    QComboBox* m_unit = nullptr;
    QPlainTextEdit* m_answer = nullptr;
};

} // namespace solvers
