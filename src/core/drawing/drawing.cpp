#include "core/drawing/drawing.h"

#include "core/drawing/moduleinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace drawing {
namespace {

struct DrawModule {
    VorelleDrawSvg drawSvg = nullptr;
    VorelleRenderPng renderPng = nullptr;
    VorelleDrawFree release = nullptr;
    QString error;
};

// Opened once, on first use; the module stays loaded (QLibrary never unloads
// on destruction) and is not opened at all until a structure is drawn.
const DrawModule& drawModule()
{
    static const DrawModule module = [] {
        QLibrary file(modulePath());
        DrawModule entries;
        if (!file.load()) {
            entries.error = file.errorString();
            return entries;
        }
        entries.drawSvg = reinterpret_cast<VorelleDrawSvg>(file.resolve(kVorelleDrawSvg));
        entries.renderPng = reinterpret_cast<VorelleRenderPng>(file.resolve(kVorelleRenderPng));
        entries.release = reinterpret_cast<VorelleDrawFree>(file.resolve(kVorelleDrawFree));
        if (!entries.drawSvg || !entries.renderPng || !entries.release)
            entries = {.error = file.errorString()};
        return entries;
    }();
    return module;
}

} // namespace

QString modulePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvorelle-draw.so"));
}

bool moduleAvailable()
{
    return drawModule().drawSvg != nullptr;
}

Drawing drawSmiles(const QString& smiles, const QList<int>& locants)
{
    const DrawModule& module = drawModule();
    if (!module.drawSvg)
        return {{}, QCoreApplication::translate("drawing", "The drawing module cannot be opened: %1").arg(module.error)};
    char* out = nullptr;
    const QByteArray text = smiles.toUtf8();
    const int result = module.drawSvg(text.constData(), locants.isEmpty() ? nullptr : locants.constData(), int(locants.size()), &out);
    Drawing drawing;
    if (result == kVorelleDrawn)
        drawing.svg = QByteArray(out);
    else
        drawing.error = QString::fromUtf8(out ? out : "");
    module.release(out);
    return drawing;
}

QByteArray pngFromSvg(const QByteArray& svg, double scale)
{
    const DrawModule& module = drawModule();
    if (!module.renderPng || svg.isEmpty())
        return {};
    char* out = nullptr;
    int size = 0;
    QByteArray png;
    if (module.renderPng(svg.constData(), scale, &out, &size) == kVorelleDrawn)
        png = QByteArray(out, size);
    module.release(out);
    return png;
}

} // namespace drawing
