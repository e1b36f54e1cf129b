// The drawing module: SMILES in, a skeletal formula out, as SVG (RDKit's
// SMILES reader, CoordGen 2D coordinates and MolDraw2DSVG) and as PNG (the
// SVG rendered by Qt's SVG renderer). See core/drawing/moduleinterface.h.

#include "core/drawing/moduleinterface.h"

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/MolDraw2D/MolDraw2DSVG.h>
#include <GraphMol/MolDraw2D/MolDraw2DUtils.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <RDGeneral/RDLog.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Pixels per bond: the picture grows with the molecule, so a long chain is
// drawn at the same scale as a short one.
constexpr double kBondLength = 34.0;
constexpr int kMinimumSide = 120;

char* copied(const std::string& text)
{
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out)
        std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The extent of the molecule's 2D coordinates, in bond lengths.
std::pair<double, double> extent(const RDKit::ROMol& molecule)
{
    const RDKit::Conformer& conformer = molecule.getConformer();
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (unsigned i = 0; i < molecule.getNumAtoms(); ++i) {
        const RDGeom::Point3D& p = conformer.getAtomPos(i);
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    // RDKit's depictions use a bond length of 1.5.
    return {(maxX - minX) / 1.5, (maxY - minY) / 1.5};
}

std::string drawn(RDKit::RWMol& molecule, const int* locants, int count)
{
    RDDepict::preferCoordGen = true;
    RDDepict::compute2DCoords(molecule);
    for (int i = 0; i < count && i < int(molecule.getNumAtoms()); ++i) {
        if (locants[i] > 0)
            molecule.getAtomWithIdx(unsigned(i))->setProp(RDKit::common_properties::atomNote, std::to_string(locants[i]));
    }
    const auto [width, height] = extent(molecule);
    // Room for the atom labels and the locants round the bonds.
    const int w = std::max(kMinimumSide, int(std::lround((width + 2.0) * kBondLength)));
    const int h = std::max(kMinimumSide * 3 / 4, int(std::lround((height + 2.0) * kBondLength)));
    RDKit::MolDraw2DSVG drawer(w, h);
    RDKit::MolDrawOptions& options = drawer.drawOptions();
    options.fixedBondLength = kBondLength;
    options.annotationFontScale = 0.6;
    options.bondLineWidth = 1.5;
    options.addStereoAnnotation = false;
    RDKit::MolDraw2DUtils::prepareAndDrawMolecule(drawer, molecule);
    drawer.finishDrawing();
    return drawer.getDrawingText();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int vorelle_draw_svg(const char* smiles, const int* locants, int count, char** svgOut)
{
    *svgOut = nullptr;
    try {
        // The reader's complaints go to the caller, not to stderr.
        RDLog::LogStateSetter quiet;
        std::unique_ptr<RDKit::RWMol> molecule(RDKit::SmilesToMol(smiles));
        if (!molecule) {
            *svgOut = copied("the SMILES string cannot be read");
            return kVorelleUnreadableSmiles;
        }
        *svgOut = copied(drawn(*molecule, locants, locants ? count : 0));
        return kVorelleDrawn;
    } catch (const std::exception& error) {
        *svgOut = copied(error.what());
        return kVorelleDrawFailed;
    } catch (...) {
        *svgOut = copied("the drawing failed");
        return kVorelleDrawFailed;
    }
}

__attribute__((visibility("default"))) int vorelle_render_png(const char* svg, double scale, char** pngOut, int* pngSize)
{
    *pngOut = nullptr;
    *pngSize = 0;
    QSvgRenderer renderer{QByteArray(svg)};
    if (!renderer.isValid() || scale <= 0)
        return kVorelleDrawFailed;
    const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return kVorelleDrawFailed;
    *pngOut = static_cast<char*>(std::malloc(std::size_t(png.size())));
    if (!*pngOut)
        return kVorelleDrawFailed;
    std::memcpy(*pngOut, png.constData(), std::size_t(png.size()));
    *pngSize = int(png.size());
    return kVorelleDrawn;
}

__attribute__((visibility("default"))) void vorelle_draw_free(char* data)
{
    std::free(data);
}
}
