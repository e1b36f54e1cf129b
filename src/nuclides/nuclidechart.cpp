/*
 * Draws the chart of the nuclides as a grid of coloured cells, with neutrons across and protons
 * up, and lets the keyboard, the mouse and the wheel move a cursor cell and zoom. The constructor
 * indexes each cell by its (protons, neutrons) key and records the largest Z and N. Those two
 * values fix the widget's size and, through cellRect, every cell's rectangle; cellAt and
 * cellAtPoint map numbers or a pixel back to a cell index. The cursor is an index into m_cells, or
 * -1 when none is set. setCursor repaints the old and new cells, scrolls any enclosing scroll area
 * to keep the cursor in view, updates the accessible description and emits cursorMoved.
 */
#include "nuclides/nuclidechart.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace nucleus {
namespace {

// Room for the numbers along the left (Z) and bottom (N) edges.
constexpr int kLeftMargin = 30;
constexpr int kBottomMargin = 20;
constexpr int kTopMargin = 4;
constexpr int kRightMargin = 4;
// How far the cursor looks past a gap for the next nuclide in a direction.
constexpr int kLongestGap = 12;
// Cells at least this large carry their nuclide's label.
constexpr int kLabelledCell = 28;

// Walks up through the parents to the nearest scroll area. It returns null when there is none, and
// then keeping the cursor in view and panning do nothing.
QAbstractScrollArea* scrollAreaAround(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up))
            return area;
    }
    return nullptr;
}

} // namespace

NuclideChart::NuclideChart(std::vector<ChartCell> cells, QWidget* parent)
    : QWidget(parent)
    , m_cells(std::move(cells))
{
    // StrongFocus lets both Tab and a click give the chart focus for the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    // paintChart fills the whole exposed area white before drawing, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Chart of the nuclides"));
    m_index.reserve(qsizetype(m_cells.size()));
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const ChartCell& cell = m_cells[i];
        // Maps key(protons, neutrons) to the cell's position in m_cells. A later cell with the
        // same key replaces an earlier one in the index.
        m_index.insert(key(cell.protons, cell.neutrons), int(i));
        m_maxProtons = std::max(m_maxProtons, cell.protons);
        m_maxNeutrons = std::max(m_maxNeutrons, cell.neutrons);
    }
    updateSize();
    // The first cell in the list starts as the cursor; with no cells, the cursor stays -1.
    if (!m_cells.empty())
        setCursor(0);
}

void NuclideChart::retranslate(const std::vector<ChartCell>& cells)
{
    setAccessibleName(tr("Chart of the nuclides"));
    Q_ASSERT(cells.size() == m_cells.size());
    // Only the descriptions are taken from the new list, matched by position, so its cells must
    // come in the same order as at construction.
    for (std::size_t i = 0; i < std::min(cells.size(), m_cells.size()); ++i)
        m_cells[i].description = cells[i].description;
    announce();
}

int NuclideChart::cellAt(int protons, int neutrons) const
{
    return m_index.value(key(protons, neutrons), -1);
}

void NuclideChart::setCursor(int cell)
{
    // Out-of-range indices and the cell already current are ignored, so setting the same cell
    // again neither repaints nor emits.
    if (cell < 0 || cell >= int(m_cells.size()) || cell == m_cursor)
        return;
    const int old = m_cursor;
    m_cursor = cell;
    // Repaints 2 pixels beyond each cell, because the cursor frame is drawn one pixel outside the
    // cell with a 3-pixel pen.
    if (old >= 0)
        update(cellRect(m_cells[std::size_t(old)].protons, m_cells[std::size_t(old)].neutrons).adjusted(-2, -2, 2, 2));
    const QRect now = cellRect(m_cells[std::size_t(cell)].protons, m_cells[std::size_t(cell)].neutrons);
    update(now.adjusted(-2, -2, 2, 2));
    if (QAbstractScrollArea* area = scrollAreaAround(this)) {
        // Keep the cursor in view, as a list keeps its current item.
        const QPoint inViewport = mapTo(area->viewport(), now.center());
        const int margin = 2 * m_cellSize;
        const QRect view = area->viewport()->rect().adjusted(margin, margin, -margin, -margin);
        if (!view.contains(inViewport)) {
            QScrollBar* h = area->horizontalScrollBar();
            QScrollBar* v = area->verticalScrollBar();
            if (inViewport.x() < view.left() || inViewport.x() > view.right())
                h->setValue(h->value() + inViewport.x() - area->viewport()->width() / 2);
            if (inViewport.y() < view.top() || inViewport.y() > view.bottom())
                v->setValue(v->value() + inViewport.y() - area->viewport()->height() / 2);
        }
    }
    announce();
    emit cursorMoved(cell);
}

bool NuclideChart::moveTo(int protons, int neutrons)
{
    const int cell = cellAt(protons, neutrons);
    if (cell < 0)
        return false;
    setCursor(cell);
    return true;
}

void NuclideChart::announce()
{
    // The description follows the cursor: a screen reader reads it as the
    // chart's description when it changes (Qt sends the change event).
    setAccessibleDescription(m_cursor >= 0 ? m_cells[std::size_t(m_cursor)].description : QString());
}

void NuclideChart::setCellSize(int pixels)
{
    // Sizes outside kMinCell..kMaxCell are clamped, and an unchanged size does nothing.
    pixels = std::clamp(pixels, kMinCell, kMaxCell);
    if (pixels == m_cellSize)
        return;
    m_cellSize = pixels;
    updateSize();
    update();
    emit zoomChanged(pixels);
    if (m_cursor >= 0) {
        // setCursor ignores the cell already current, so the cursor is cleared first to make it
        // scroll, repaint and announce again.
        const int cell = m_cursor;
        m_cursor = -1; // scrolls the cursor back into view
        setCursor(cell);
    }
}

void NuclideChart::zoomIn()
{
    // Grows by a third, at least one pixel: 12 becomes 16, and 2 becomes 3.
    setCellSize(m_cellSize + std::max(1, m_cellSize / 3));
}

void NuclideChart::zoomOut()
{
    // Shrinks by a quarter, at least one pixel: 16 becomes 12, so zooming in and then out returns
    // 12 to 12.
    setCellSize(m_cellSize - std::max(1, m_cellSize / 4));
}

QSize NuclideChart::sizeHint() const
{
    // Allows one cell per N from 0 to the largest N, and one per Z, plus the margins. For example,
    // a largest N of 177 with 10-pixel cells gives 30 + 1780 + 4 = 1814 pixels wide.
    return {kLeftMargin + (m_maxNeutrons + 1) * m_cellSize + kRightMargin,
            kTopMargin + (m_maxProtons + 1) * m_cellSize + kBottomMargin};
}

void NuclideChart::updateSize()
{
    resize(sizeHint());
}

QRect NuclideChart::cellRect(int protons, int neutrons) const
{
    // Z counts upward: the largest Z takes the top row at kTopMargin, and Z 0 takes the bottom
    // row.
    return {kLeftMargin + neutrons * m_cellSize, kTopMargin + (m_maxProtons - protons) * m_cellSize, m_cellSize, m_cellSize};
}

int NuclideChart::cellAtPoint(const QPoint& point) const
{
    // Integer division maps a pixel back to a column and a row. Points past the right or bottom
    // edge give numbers with no cell, and cellAt returns -1 for them.
    if (point.x() < kLeftMargin || point.y() < kTopMargin)
        return -1;
    const int neutrons = (point.x() - kLeftMargin) / m_cellSize;
    const int protons = m_maxProtons - (point.y() - kTopMargin) / m_cellSize;
    return cellAt(protons, neutrons);
}

void NuclideChart::paintChart(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, Qt::white);
    // One batch of rectangles per colour: a few thousand squares in eight fills.
    std::array<QList<QRect>, kChartClasses> batches;
    // Cells of 6 pixels or more keep a one-pixel gap; smaller ones are drawn touching.
    const int gap = m_cellSize >= 6 ? 1 : 0;
    for (const ChartCell& cell : m_cells) {
        const QRect rect = cellRect(cell.protons, cell.neutrons);
        // Only cells that overlap the exposed area are drawn.
        if (rect.intersects(area))
            batches[std::size_t(cell.decay)].append(rect.adjusted(0, 0, -gap, -gap));
    }
    for (int c = 0; c < kChartClasses; ++c) {
        if (!batches[std::size_t(c)].isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(decayColour(ChartClass(c)));
            painter.drawRects(batches[std::size_t(c)]);
        }
    }
    if (m_cellSize >= kLabelledCell) {
        QFont small = font();
        // The label font is a quarter of the cell size, but never below 7 pixels.
        small.setPixelSize(std::max(7, m_cellSize / 4));
        painter.setFont(small);
        for (const ChartCell& cell : m_cells) {
            const QRect rect = cellRect(cell.protons, cell.neutrons);
            if (!rect.intersects(area))
                continue;
            painter.setPen(darkTextOn(cell.decay) ? Qt::black : Qt::white);
            painter.drawText(rect, Qt::AlignCenter, cell.label);
        }
    }

    // The magic numbers: a double line on each side of the row or column.
    painter.setBrush(Qt::NoBrush);
    // For each magic number, lines run across the whole chart one pixel on either side of both the
    // top and the bottom edge of that Z row, and likewise for that N column.
    QPen magic(QColor(0x80, 0x00, 0x60), 1);
    painter.setPen(magic);
    const int chartLeft = kLeftMargin;
    const int chartRight = kLeftMargin + (m_maxNeutrons + 1) * m_cellSize;
    const int chartTop = kTopMargin;
    const int chartBottom = kTopMargin + (m_maxProtons + 1) * m_cellSize;
    for (const int number : nuclides::kMagicNumbers) {
        if (number <= m_maxProtons) {
            const QRect row = cellRect(number, 0);
            for (const int y : {row.top() - 1, row.top() + 1, row.bottom() - 1, row.bottom() + 1}) // around the row
                painter.drawLine(chartLeft, y, chartRight, y);
        }
        if (number <= m_maxNeutrons) {
            const QRect column = cellRect(0, number);
            for (const int x : {column.left() - 1, column.left() + 1, column.right() - 1, column.right() + 1})
                painter.drawLine(x, chartTop, x, chartBottom);
        }
    }

    // The numbers along the edges: every tenth, and the magic ones.
    QFont axis = font();
    axis.setPixelSize(10);
    painter.setFont(axis);
    painter.setPen(Qt::black);
    const auto labelled = [](int number) {
        // Multiples of ten and the magic numbers get an edge number.
        return number % 10 == 0 || std::ranges::find(nuclides::kMagicNumbers, number) != std::end(nuclides::kMagicNumbers);
    };
    for (int z = 0; z <= m_maxProtons; ++z) {
        if (!labelled(z))
            continue;
        const QRect row = cellRect(z, 0);
        // Z numbers are right-aligned in the left margin, 3 pixels short of the chart, in a
        // 14-pixel band centred on the row.
        painter.drawText(QRect(0, row.center().y() - 7, kLeftMargin - 3, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(z));
    }
    for (int n = 0; n <= m_maxNeutrons; ++n) {
        if (!labelled(n))
            continue;
        const QRect column = cellRect(0, n);
        painter.drawText(QRect(column.center().x() - 12, chartBottom + 2, 24, kBottomMargin - 2), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(n));
    }

    if (m_cursor >= 0) {
        const ChartCell& cell = m_cells[std::size_t(m_cursor)];
        const QRect rect = cellRect(cell.protons, cell.neutrons);
        painter.setBrush(Qt::NoBrush);
        // A 3-pixel white frame sits under a 1.5-pixel one, which is red while the chart has focus
        // and black otherwise, so the frame stands out against any cell colour.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(rect.adjusted(-1, -1, 0, 0));
        painter.setPen(QPen(hasFocus() ? QColor(0xCC, 0x00, 0x00) : Qt::black, 1.5));
        painter.drawRect(rect.adjusted(-1, -1, 0, 0));
    }
}

void NuclideChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintChart(painter, event->rect());
}

void NuclideChart::step(int dProtons, int dNeutrons)
{
    if (m_cursor < 0)
        return;
    const ChartCell& from = m_cells[std::size_t(m_cursor)];
    // Tries up to kLongestGap cells along the direction and stops at the first one that exists.
    // For example, Right from (Z, N) tries (Z, N+1), then (Z, N+2), and so on. If none exists, the
    // cursor stays put.
    for (int distance = 1; distance <= kLongestGap; ++distance) {
        if (moveTo(from.protons + distance * dProtons, from.neutrons + distance * dNeutrons))
            return;
    }
}

void NuclideChart::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Left and Right change N; Up and Down change Z, so Up moves toward more protons, as the chart
    // is drawn.
    case Qt::Key_Right:
        step(0, 1);
        break;
    case Qt::Key_Left:
        step(0, -1);
        break;
    case Qt::Key_Up:
        step(1, 0);
        break;
    case Qt::Key_Down:
        step(-1, 0);
        break;
    case Qt::Key_Plus:
    // '=' zooms in as '+' does.
    case Qt::Key_Equal:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_cursor >= 0)
            emit activated(m_cursor);
        break;
    default:
        // Other keys go to QWidget and are not accepted here, so they can reach the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NuclideChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Global positions are used because panning moves the widget under the pointer, which would
    // shift widget-local coordinates with every scroll.
    m_dragStart = event->globalPosition().toPoint();
    m_dragged = false;
    event->accept();
}

void NuclideChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    const QPoint now = event->globalPosition().toPoint();
    const QPoint moved = now - m_dragStart;
    // Movement under 4 pixels (Manhattan) before a drag starts is ignored, so a slightly shaky
    // press still counts as a click on release.
    if (!m_dragged && moved.manhattanLength() < 4)
        return;
    m_dragged = true;
    // Dragging pans: the chart follows the pointer.
    if (QAbstractScrollArea* area = scrollAreaAround(this)) {
        // The scroll values move opposite to the pointer. m_dragStart is then reset so each move
        // adds only its own change.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - moved.x());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - moved.y());
    }
    m_dragStart = now;
}

void NuclideChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // A release with no drag selects and activates the cell under the pointer; a drag ends without
    // choosing a cell.
    if (!m_dragged) {
        const int cell = cellAtPoint(event->position().toPoint());
        if (cell >= 0) {
            setCursor(cell);
            emit activated(cell);
        }
    }
    m_dragged = false;
}

void NuclideChart::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return QWidget::wheelEvent(event); // the scroll area scrolls
    // Ctrl+wheel up zooms in and down zooms out. A zero vertical delta does nothing, but the event
    // is still accepted.
    if (event->angleDelta().y() > 0)
        zoomIn();
    else if (event->angleDelta().y() < 0)
        zoomOut();
    event->accept();
}

void NuclideChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // On focus, the description is offered again and the cursor frame is repainted in its focus
    // colour.
    announce();
    updateCursorCell();
}

void NuclideChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateCursorCell(); // its frame shows whether the chart has the focus
}

void NuclideChart::updateCursorCell()
{
    if (m_cursor >= 0)
        update(cellRect(m_cells[std::size_t(m_cursor)].protons, m_cells[std::size_t(m_cursor)].neutrons).adjusted(-2, -2, 2, 2));
}

} // namespace nucleus
