#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Skeletal drawings of structures, made by the drawing module beside the
// program (libvorelle-draw.so), which is opened on the first drawing and
// never at start.
namespace drawing {

struct Drawing {
    QByteArray svg;  // the SVG document; empty when the drawing failed
    QString error;   // why it failed, for the user
    bool ok() const { return !svg.isEmpty(); }
};

// The skeletal formula of `smiles`; `locants` holds, per atom of the SMILES
// string in its order, the locant written beside it (0: none).
Drawing drawSmiles(const QString& smiles, const QList<int>& locants = {});

// The SVG rendered as a PNG image `scale` times its own size (needs the GUI
// application object); empty when it failed.
QByteArray pngFromSvg(const QByteArray& svg, double scale = 1.0);

// Whether the module can be opened, and its file.
bool moduleAvailable();
QString modulePath();

} // namespace drawing
