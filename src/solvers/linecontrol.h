#pragma once

#include <QPoint>
#include <QWidget>

// A drawn straight line between two points, given in twips of its parent's
// client area, one pixel wide in the window text colour. It covers only the
// line's bounding box and lets clicks through to what lies below.
namespace solvers {

struct LineSpec {
    const char* name = "";
    QPoint from; // twips
    QPoint to;   // twips
};

class LineControl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineControl)

public:
    LineControl(const LineSpec& line, QWidget* parent);

    // End points in the parent's pixels, as placed.
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from;
    QPoint m_to;
};

} // namespace solvers
