#pragma once

#include "core/plotting/plotdata.h"
#include "plots/drawing/plotpicture.h"

#include <QWidget>

#include <optional>

namespace plots {

// The plot on screen: takes the focus, and a cursor walks the points in X
// order (arrow keys, Home, End). The cursor's element and figures are the
// widget's accessible description; Enter or a click on a point activates it.
class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent = nullptr);

    void setData(const plotting::PlotData& data, const PictureOptions& options);
    const plotting::PlotData& data() const { return m_data; }
    // The picture as laid out at the widget's size (laid out now if needed).
    const PlotPicture& picture();

    // Index into data().points; -1 when there are no points.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // "Fluorine, electronegativity 3.98", or what the plot shows when empty.
    QString currentDescription() const;

signals:
    void currentChanged(const QString& description);
    void elementActivated(int atomicNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void describe();

    plotting::PlotData m_data;
    PictureOptions m_options;
    std::optional<PlotPicture> m_picture;
    int m_current = -1;
};

} // namespace plots
