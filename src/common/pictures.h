#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QWidget>

// Pictures that recur in several windows, drawn at run time so they stay sharp
// at any scale.
namespace pictures {

inline constexpr QRgb kGradientLeft = 0xFFFFFF;
inline constexpr QRgb kGradientRight = 0x4DB5F1;

// A horizontal gradient from white at the left edge to light blue at the right,
// stretched over the whole widget.
class GradientBackground : public QWidget {
    Q_OBJECT
public:
    explicit GradientBackground(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The rounded blue "Press OK" face, 154 x 21 pixels at its natural size, that
// acts as a button: clicked by mouse, or by Space when it has the focus.
class PressOkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PressOkButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The program's icon (an SVG of our own, rendered to PNGs by the build), for
// windows and the About box.
QIcon programIcon();

} // namespace pictures
