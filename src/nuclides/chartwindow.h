#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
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

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildLegend();
    // Every text the window shows, in the language now installed: captions,
    // legend, the chart's descriptions, and the details, chain and cursor
    // line of the nuclides the user went to.
    void retranslate();
    void showCursorLine();

    NuclideChart* m_chart = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLineEdit* m_goTo = nullptr;
    QLabel* m_cursorLine = nullptr;
    QLabel* m_details = nullptr;
    DecayChainView* m_chain = nullptr;
    QLabel* m_goToCaption = nullptr;
    QPushButton* m_go = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_magic = nullptr;
    QList<QLabel*> m_legendKeys;  // the colour swatches, one per class
    QList<QLabel*> m_legendNames; // and their words
    int m_detailsCell = -1;       // the cell whose details are shown; -1: none yet
    std::optional<QString> m_notFound;         // the text "Go to" found no nuclide for, while that is the cursor line
};

} // namespace nucleus
