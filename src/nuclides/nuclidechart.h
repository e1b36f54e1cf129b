#pragma once

#include "nuclides/chartpalette.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace nucleus {

// One square of the chart: a nuclide's place (protons up, neutrons across),
// its colour, what a reader hears and its symbol for large cells.
struct ChartCell {
    int protons = 0;
    int neutrons = 0;
    ChartClass decay = ChartClass::Unknown;
    QString description; // "Carbon-14, β− decay, half-life 5,700 years"
    QString label;       // "C-14", drawn inside the cell when it is large enough
};

// The chart of the nuclides: N across, Z up, one square per nuclide coloured
// by its main decay mode, the magic numbers of protons and neutrons marked by
// double lines. The widget is as large as the whole chart at its zoom; a
// scroll area around it pans. A keyboard cursor moves from cell to cell with
// the arrow keys (over gaps to the next nuclide in that direction), and its
// cell's description is the widget's accessible description; Enter or a click
// activates the cell. + and − (or Ctrl with the wheel) zoom.
class NuclideChart final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NuclideChart)

public:
    explicit NuclideChart(std::vector<ChartCell> cells, QWidget* parent = nullptr);

    static constexpr int kMinCell = 3;
    static constexpr int kMaxCell = 48;

    const std::vector<ChartCell>& cells() const { return m_cells; }
    // The words of the chart in the language now installed: its name, and
    // the cells' descriptions from `cells` (the same nuclides in the same
    // order, as chartCells() gives them again).
    void retranslate(const std::vector<ChartCell>& cells);
    // The cell under the cursor; -1 when the chart is empty.
    int cursor() const { return m_cursor; }
    void setCursor(int cell);
    // Puts the cursor on the nuclide with these numbers, when it is in the chart.
    bool moveTo(int protons, int neutrons);
    int cellAt(int protons, int neutrons) const;

    int cellSize() const { return m_cellSize; }
    void setCellSize(int pixels);
    void zoomIn();
    void zoomOut();

    // Where a cell is drawn, in widget coordinates.
    QRect cellRect(int protons, int neutrons) const;
    // Paints the part of the chart inside `area` (everything: the widget's rect).
    void paintChart(QPainter& painter, const QRect& area) const;

    QSize sizeHint() const override;

signals:
    void cursorMoved(int cell);
    void activated(int cell);
    void zoomChanged(int cellSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static quint64 key(int protons, int neutrons) { return (quint64(quint32(protons)) << 32) | quint32(neutrons); }
    void step(int dProtons, int dNeutrons);
    int cellAtPoint(const QPoint& point) const;
    void updateSize();
    void announce();
    void updateCursorCell();

    std::vector<ChartCell> m_cells;
    QHash<quint64, int> m_index;
    int m_maxProtons = 0;
    int m_maxNeutrons = 0;
    int m_cellSize = 8;
    int m_cursor = -1;
    QPoint m_dragStart;  // global position where a pan began
    bool m_dragged = false;
};

} // namespace nucleus
