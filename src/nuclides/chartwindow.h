#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace nucleus {

class DecayChainView;
class NuclideChart;

// The chart of the nuclides with its legend and zoom buttons; beside it the
// details and decay chain of the nuclide last activated (click or Enter).
// "Go to" puts the cursor on a nuclide typed in any usual notation.
class ChartWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChartWindow)

public:
    explicit ChartWindow(QWidget* parent = nullptr);

    NuclideChart* chart() const { return m_chart; }
    // Shows the cell's details and decay chain beside the chart.
    void showDetails(int cell);
    // Moves the cursor to the nuclide named by the text; false when there is none.
    bool goTo(const QString& text);

private:
    QWidget* buildLegend();

    NuclideChart* m_chart = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLineEdit* m_goTo = nullptr;
    QLabel* m_cursorLine = nullptr;
    QLabel* m_details = nullptr;
    DecayChainView* m_chain = nullptr;
};

} // namespace nucleus
