#pragma once

#include <QPushButton>
#include <QRgb>

namespace periodic {

// A graphical button whose whole face is filled with one colour, with a raised
// 3-D edge, sunken while pressed, and a black caption centred and wrapped at
// word boundaries. It paints itself, so the colour shows the same under every
// widget style.
class ColourButton : public QPushButton {
    Q_OBJECT
    // Its place in the control array, read as the "index" property every
    // member of an array carries; invalid for a button of its own. Declared
    // rather than dynamic: a dynamic property on each of the table's buttons
    // cost the start-up half a million instructions.
    Q_PROPERTY(QVariant index READ arrayIndex)

public:
    ColourButton(const QString& caption, QRgb fill, QWidget* parent);

    QVariant arrayIndex() const;
    void setArrayIndex(int index);

    QRgb fill() const;
    QRgb captionColour() const;
    // Repaints the face in another fill with the caption in the given colour
    // (the views that colour the table by a property or a state).
    void setFace(QRgb fill, QRgb caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Kept here rather than in a palette of its own: setting a palette on each
    // of the table's buttons was a tenth of the page's cost at start.
    QRgb m_fill;
    QRgb m_caption = 0x000000; // black on every colour of the design
    int m_arrayIndex = -1;
};

} // namespace periodic
