#pragma once

#include <QWidget>

namespace sheets {

// A plain rectangle outline: one pixel wide, in the window-text colour, not
// filled. Clicks pass through it to whatever lies beneath.
class OutlineShape : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OutlineShape)

public:
    explicit OutlineShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sheets
