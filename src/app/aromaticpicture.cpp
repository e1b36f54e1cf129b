#include "app/aromaticpicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace app {
namespace {

// One ring. A hexagon sits at axial hex-grid coordinates (q, r) with a vertex
// at its top; neighbours differ by (±1, 0), (0, ±1) or ±(1, -1) and share a
// bond. A ring of another size is fused to the right of the ring before it,
// sharing that ring's right-hand vertical bond (its q and r are not used).
struct Ring {
    int sides;
    int q;
    int r;
};

struct Molecule {
    const char* name;
    std::span<const Ring> rings;
};

constexpr Ring kBenzene[] = {{6, 0, 0}};
constexpr Ring kNaphthalene[] = {{6, 0, 0}, {6, 1, 0}};
constexpr Ring kAnthracene[] = {{6, 0, 0}, {6, 1, 0}, {6, 2, 0}};
constexpr Ring kPhenanthrene[] = {{6, 0, 0}, {6, 1, 0}, {6, 2, -1}};
constexpr Ring kPyrene[] = {{6, 0, 0}, {6, 1, 0}, {6, 1, -1}, {6, 0, 1}};
constexpr Ring kCoronene[] = {{6, 0, 0}, {6, 1, 0}, {6, 1, -1}, {6, 0, -1}, {6, -1, 0}, {6, -1, 1}, {6, 0, 1}};
constexpr Ring kAzulene[] = {{7, 0, 0}, {5, 0, 0}};

constexpr Molecule kMolecules[] = {
    {"Benzene", kBenzene},         {"Naphthalene", kNaphthalene}, {"Anthracene", kAnthracene},
    {"Phenanthrene", kPhenanthrene}, {"Pyrene", kPyrene},           {"Coronene", kCoronene},
    {"Azulene", kAzulene},
};

// Molecules per row of the sheet.
constexpr int kRowLengths[] = {3, 3, 1};

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt3 = std::numbers::sqrt3;

// A regular polygon of unit sides: its centre and the direction (from the
// centre) of its right-hand or left-hand vertical side.
struct Polygon {
    int sides;
    QPointF centre;
    double sideDirection; // 0: a vertical side on the right; pi: on the left
};

double apothem(int sides) { return 0.5 / std::tan(kPi / sides); }
double circumradius(int sides) { return 0.5 / std::sin(kPi / sides); }

QList<QPointF> vertices(const Polygon& polygon)
{
    QList<QPointF> points;
    const double radius = circumradius(polygon.sides);
    for (int k = 0; k < polygon.sides; ++k) {
        const double angle = polygon.sideDirection + kPi / polygon.sides + 2 * kPi * k / polygon.sides;
        points << polygon.centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    }
    return points;
}

QList<Polygon> polygons(std::span<const Ring> rings)
{
    QList<Polygon> result;
    for (const Ring& ring : rings) {
        if (ring.sides == 6 || result.isEmpty()) {
            const QPointF centre = ring.sides == 6 ? QPointF(kSqrt3 * (ring.q + ring.r / 2.0), 1.5 * ring.r) : QPointF();
            result.append({ring.sides, centre, 0});
        } else {
            const Polygon& previous = result.last();
            const double x = previous.centre.x() + apothem(previous.sides) + apothem(ring.sides);
            result.append({ring.sides, QPointF(x, previous.centre.y()), kPi});
        }
    }
    return result;
}

int atomAt(QList<QPointF>& atoms, QPointF point)
{
    for (int i = 0; i < atoms.size(); ++i) {
        if (QLineF(atoms[i], point).length() < 1e-3)
            return i;
    }
    atoms << point;
    return int(atoms.size()) - 1;
}

// A perfect matching of the atoms over the bonds, found by trying the bonds of
// the first unmatched atom in turn; peripheral bonds are tried before the bonds
// that fuse two rings, which gives the usual textbook structures.
bool kekulize(const QList<QList<int>>& bondsOfAtom, const QList<Skeleton::Bond>& bonds, QList<int>& partner)
{
    const auto free = std::find(partner.begin(), partner.end(), -1);
    if (free == partner.end())
        return true;
    const int atom = int(free - partner.begin());
    for (int bond : bondsOfAtom[atom]) {
        const int other = bonds[bond].from == atom ? bonds[bond].to : bonds[bond].from;
        if (partner[other] != -1)
            continue;
        partner[atom] = other;
        partner[other] = atom;
        if (kekulize(bondsOfAtom, bonds, partner))
            return true;
        partner[atom] = partner[other] = -1;
    }
    return false;
}

Skeleton skeleton(const Molecule& molecule)
{
    Skeleton result;
    result.name = QString::fromLatin1(molecule.name);
    QList<int> ringsOfBond;
    for (const Polygon& polygon : polygons(molecule.rings)) {
        QList<int> ring;
        for (const QPointF& point : vertices(polygon))
            ring << atomAt(result.atoms, point);
        for (int k = 0; k < ring.size(); ++k) {
            const int a = ring[k];
            const int b = ring[(k + 1) % ring.size()];
            const auto same = std::find_if(result.bonds.begin(), result.bonds.end(), [&](const Skeleton::Bond& bond) {
                return (bond.from == a && bond.to == b) || (bond.from == b && bond.to == a);
            });
            if (same == result.bonds.end()) {
                result.bonds.append({a, b, false, polygon.centre});
                ringsOfBond << 1;
            } else {
                ++ringsOfBond[int(same - result.bonds.begin())];
            }
        }
        result.rings << ring;
    }

    QList<QList<int>> bondsOfAtom(result.atoms.size());
    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 0; i < result.bonds.size(); ++i) {
            if (ringsOfBond[i] == pass) {
                bondsOfAtom[result.bonds[i].from] << i;
                bondsOfAtom[result.bonds[i].to] << i;
            }
        }
    }
    QList<int> partner(result.atoms.size(), -1);
    if (kekulize(bondsOfAtom, result.bonds, partner)) {
        for (Skeleton::Bond& bond : result.bonds)
            bond.isDouble = partner[bond.from] == bond.to;
    }

    // Centre the molecule on the origin.
    QRectF box(result.atoms.first(), QSizeF());
    for (const QPointF& atom : result.atoms)
        box |= QRectF(atom, QSizeF(1e-9, 1e-9));
    const QPointF shift = box.center();
    for (QPointF& atom : result.atoms)
        atom -= shift;
    for (Skeleton::Bond& bond : result.bonds)
        bond.ringCentre -= shift;
    return result;
}

QRectF bounds(const Skeleton& molecule)
{
    QRectF box(molecule.atoms.first(), QSizeF());
    for (const QPointF& atom : molecule.atoms)
        box |= QRectF(atom, QSizeF(1e-9, 1e-9));
    return box;
}

constexpr qreal kDoubleBondGap = 0.18;  // of a bond length, between the two lines
constexpr qreal kTitleHeight = 34;
constexpr qreal kNameHeight = 18;
constexpr qreal kRowGap = 10;
constexpr qreal kSideRoom = 16;

void drawSkeleton(QPainter& painter, const Skeleton& molecule, QPointF centre, qreal bondLength)
{
    const auto at = [&](QPointF p) { return centre + p * bondLength; };
    for (const Skeleton::Bond& bond : molecule.bonds) {
        const QPointF from = at(molecule.atoms[bond.from]);
        const QPointF to = at(molecule.atoms[bond.to]);
        painter.drawLine(from, to);
        if (!bond.isDouble)
            continue;
        // The second line lies inside the ring, shortened at both ends: both
        // atoms move towards the ring's centre by the same share.
        const QPointF ring = at(bond.ringCentre);
        const QPointF middle = (from + to) / 2;
        const qreal share = kDoubleBondGap * bondLength / QLineF(middle, ring).length();
        painter.drawLine(from + (ring - from) * share, to + (ring - to) * share);
    }
}

} // namespace

QList<Skeleton> aromaticSkeletons()
{
    QList<Skeleton> result;
    for (const Molecule& molecule : kMolecules)
        result << skeleton(molecule);
    return result;
}

AromaticPicture::AromaticPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    nameForReaders();
}

void AromaticPicture::nameForReaders()
{
    setAccessibleName(QCoreApplication::translate("AromaticPicture", "Hydrocarbon Reference Sheet"));
    //: the compound names are those drawn under the pictures, in English: keep them as written
    setAccessibleDescription(QCoreApplication::translate("AromaticPicture",
        "Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; "
        "Phenanthrene, Pyrene, Coronene; Azulene."));
}

void AromaticPicture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        nameForReaders();
        update(); // the title is drawn in the language
    }
    QWidget::changeEvent(event);
}

void AromaticPicture::paintEvent(QPaintEvent*)
{
    static const QList<Skeleton> molecules = aromaticSkeletons();

    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(19);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(0, 0, kNaturalSize.width(), kTitleHeight), Qt::AlignCenter, QCoreApplication::translate("AromaticPicture", "Hydrocarbon Reference Sheet"));

    // One bond length for every molecule, the largest that lets each row fit
    // its height share and each molecule its column.
    QList<qreal> rowHeights; // in bond lengths
    qreal widest = 0;
    int first = 0;
    for (int length : kRowLengths) {
        qreal tallest = 0;
        for (int i = first; i < first + length; ++i) {
            tallest = qMax(tallest, bounds(molecules[i]).height());
            widest = qMax(widest, bounds(molecules[i]).width());
        }
        rowHeights << tallest;
        first += length;
    }
    qreal drawingHeight = 0;
    for (qreal h : rowHeights)
        drawingHeight += h;
    const qreal columnWidth = kNaturalSize.width() / 3.0;
    const qreal freeHeight = kNaturalSize.height() - kTitleHeight - rowHeights.size() * (kNameHeight + 2 * kRowGap);
    const qreal bondLength = qMin(freeHeight / drawingHeight, (columnWidth - kSideRoom) / widest);

    QFont nameFont(QStringLiteral("Times New Roman"));
    nameFont.setPixelSize(14);
    nameFont.setBold(false); // not inherited from the page's bold frame font
    QPen bondPen(Qt::black, 1.4);
    bondPen.setCapStyle(Qt::RoundCap);
    bondPen.setJoinStyle(Qt::RoundJoin);

    qreal top = kTitleHeight;
    first = 0;
    for (int row = 0; row < int(std::size(kRowLengths)); ++row) {
        const int length = kRowLengths[row];
        const qreal height = rowHeights[row] * bondLength;
        for (int i = first; i < first + length; ++i) {
            // A short row is centred under the full rows.
            const int column = i - first + (3 - length) / 2;
            const QPointF centre(columnWidth * (column + 0.5), top + kRowGap + height / 2);
            painter.setPen(bondPen);
            drawSkeleton(painter, molecules[i], centre, bondLength);
            painter.setPen(Qt::black);
            painter.setFont(nameFont);
            painter.drawText(QRectF(columnWidth * column, top + kRowGap + height, columnWidth, kNameHeight + kRowGap),
                             Qt::AlignHCenter | Qt::AlignTop, molecules[i].name);
        }
        top += height + kNameHeight + 2 * kRowGap;
        first += length;
    }
}

} // namespace app
