#pragma once

#include <QPushButton>

namespace controls {

// A push button whose caption wraps onto several lines, centred, when it does
// not fit on one line: the windows' buttons have fixed sizes and captions
// longer than their width.
class WrappingButton : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappingButton)

public:
    explicit WrappingButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace controls
