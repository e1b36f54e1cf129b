#pragma once

#include <QWidget>

namespace periodic {

// A group or period number: black digits on white, drawn at run time so it is
// sharp at any scale.
class NumberPicture : public QWidget {
    Q_OBJECT

public:
    NumberPicture(int number, QWidget* parent);

    int number() const { return m_number; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number;
};

} // namespace periodic
