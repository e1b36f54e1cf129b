#include "app/aromaticpicture.h"
#include "app/workedexample.h"
#include "support/testmain.h"

#include <QImage>
#include <QLineF>
#include <QPainter>

namespace {

// Dark pixels in a part of a picture.
int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
        }
    }
    return count;
}

QImage render(QWidget& widget, QSize size, qreal scale)
{
    widget.resize(size);
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::red); // the picture must paint all of it
    widget.render(&image);
    return image;
}

} // namespace

// The two pictures drawn at run time: the ring drawings must be chemically
// right, and both must paint their whole box legibly.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void moleculesInReadingOrder()
    {
        QStringList names;
        for (const app::Skeleton& molecule : app::aromaticSkeletons())
            names << molecule.name;
        QCOMPARE(names, (QStringList{"Benzene", "Naphthalene", "Anthracene", "Phenanthrene", "Pyrene", "Coronene", "Azulene"}));
    }

    void skeletonIsChemicallyRight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("carbons");
        QTest::addColumn<int>("hydrogens"); // carbons with only two carbon neighbours
        QTest::addColumn<int>("bonds");
        QTest::addColumn<QList<int>>("ringSizes");
        QTest::newRow("benzene C6H6") << "Benzene" << 6 << 6 << 6 << QList<int>{6};
        QTest::newRow("naphthalene C10H8") << "Naphthalene" << 10 << 8 << 11 << QList<int>{6, 6};
        QTest::newRow("anthracene C14H10") << "Anthracene" << 14 << 10 << 16 << QList<int>{6, 6, 6};
        QTest::newRow("phenanthrene C14H10") << "Phenanthrene" << 14 << 10 << 16 << QList<int>{6, 6, 6};
        QTest::newRow("pyrene C16H10") << "Pyrene" << 16 << 10 << 19 << QList<int>{6, 6, 6, 6};
        QTest::newRow("coronene C24H12") << "Coronene" << 24 << 12 << 30 << QList<int>{6, 6, 6, 6, 6, 6, 6};
        QTest::newRow("azulene C10H8") << "Azulene" << 10 << 8 << 11 << QList<int>{7, 5};
    }
    void skeletonIsChemicallyRight()
    {
        QFETCH(QString, name);
        QFETCH(int, carbons);
        QFETCH(int, hydrogens);
        QFETCH(int, bonds);
        QFETCH(QList<int>, ringSizes);
        const QList<app::Skeleton> all = app::aromaticSkeletons();
        const auto it = std::find_if(all.begin(), all.end(), [&](const app::Skeleton& s) { return s.name == name; });
        QVERIFY(it != all.end());
        const app::Skeleton& molecule = *it;

        QCOMPARE(int(molecule.atoms.size()), carbons);
        QCOMPARE(int(molecule.bonds.size()), bonds);
        QList<int> sizes;
        for (const QList<int>& ring : molecule.rings)
            sizes << int(ring.size());
        QCOMPARE(sizes, ringSizes);

        QList<int> degree(carbons, 0);
        QList<int> doubles(carbons, 0);
        for (const app::Skeleton::Bond& bond : molecule.bonds) {
            // Every bond is drawn with the same length.
            QVERIFY(qAbs(QLineF(molecule.atoms[bond.from], molecule.atoms[bond.to]).length() - 1.0) < 1e-6);
            ++degree[bond.from];
            ++degree[bond.to];
            if (bond.isDouble) {
                ++doubles[bond.from];
                ++doubles[bond.to];
            }
        }
        // Each carbon has two or three carbon neighbours and, in a Kekulé
        // structure, exactly one double bond: four bonds with its hydrogen.
        QCOMPARE(int(std::count(degree.begin(), degree.end(), 2)), hydrogens);
        QCOMPARE(int(std::count(degree.begin(), degree.end(), 3)), carbons - hydrogens);
        QCOMPARE(int(std::count(doubles.begin(), doubles.end(), 1)), carbons);
        // No two atoms lie on top of each other.
        for (int a = 0; a < carbons; ++a) {
            for (int b = a + 1; b < carbons; ++b)
                QVERIFY(QLineF(molecule.atoms[a], molecule.atoms[b]).length() > 0.9);
        }
    }

    void picturePaintsItsBox_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("worked example, stretched, scale 1") << "Image28" << QSize(591, 282) << 1.0;
        QTest::newRow("worked example, natural, scale 2") << "Image28" << QSize(655, 282) << 2.0;
        QTest::newRow("aromatic sheet, scale 1") << "Image29" << QSize(477, 399) << 1.0;
        QTest::newRow("aromatic sheet, scale 2") << "Image29" << QSize(477, 399) << 2.0;
    }
    void picturePaintsItsBox()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        std::unique_ptr<QWidget> widget;
        if (picture == "Image28")
            widget = std::make_unique<app::WorkedExamplePicture>();
        else
            widget = std::make_unique<app::AromaticPicture>();
        QVERIFY(!widget->accessibleName().isEmpty());
        const QImage image = render(*widget, size, scale);
        const QSize pixels = image.size();
        // White everywhere along the edges: nothing is cut off, nothing left unpainted.
        const int edge = int(4 * scale);
        QCOMPARE(darkPixels(image, QRect(0, 0, edge, pixels.height())), 0);
        QCOMPARE(darkPixels(image, QRect(pixels.width() - edge, 0, edge, pixels.height())), 0);
        QCOMPARE(darkPixels(image, QRect(0, pixels.height() - edge, pixels.width(), edge)), 0);
        QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
        // Black drawing in each third of the height (three lines of the
        // example; the three rows of the sheet).
        for (int third = 0; third < 3; ++third) {
            const QRect band(0, pixels.height() * third / 3, pixels.width(), pixels.height() / 3);
            QVERIFY2(darkPixels(image, band) > 100 * scale * scale, qPrintable(QString::number(third)));
        }
    }
};

VORELLE_TEST_CLASS(TestPictures)
#include "tst_pictures.moc"
