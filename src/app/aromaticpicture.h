#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace app {

// The skeleton of one aromatic hydrocarbon: its carbon atoms (in bond lengths,
// centred on the origin) and its bonds, with a Kekulé structure marked.
struct Skeleton {
    struct Bond {
        int from;
        int to;
        bool isDouble;
        QPointF ringCentre; // where the second line of a double bond is drawn towards
    };
    QString name;
    QList<QPointF> atoms;
    QList<Bond> bonds;
    QList<QList<int>> rings; // the atoms of each ring, in order around it
};

// The seven molecules of the reference sheet, in reading order.
QList<Skeleton> aromaticSkeletons();

// Image29 of the "Aromatic Hydrocarbons" page: "Hydrocarbon Reference Sheet",
// skeletal drawings of seven aromatic hydrocarbons, each named below, in rows of
// three, three and one. Black on white, 477 x 399 pixels, drawn at run time.
class AromaticPicture : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AromaticPicture)

public:
    static constexpr QSize kNaturalSize{477, 399};

    explicit AromaticPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return kNaturalSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Another language: the texts for assistive technology are said again.
    void changeEvent(QEvent* event) override;

private:
    void nameForReaders();
};

} // namespace app
