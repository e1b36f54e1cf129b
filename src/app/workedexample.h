#pragma once

#include <QWidget>

namespace app {

// Image28 of the "Calculating Molar Weight" page: the percentages of carbon,
// hydrogen and oxygen in C10H16O3, each worked as fractions over a bar. Drawn
// at run time in black serif type on white, stretched to the widget's box as
// the page shows it, so it stays sharp at any scale.
class WorkedExamplePicture : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkedExamplePicture)

public:
    // The picture's own size; the page stretches it to its box.
    static constexpr QSize kNaturalSize{655, 282};

    explicit WorkedExamplePicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Another language: the texts for assistive technology are said again.
    void changeEvent(QEvent* event) override;

private:
    void nameForReaders();
};

} // namespace app
