// Renders the program's SVG icon to PNG files of the sizes the hicolor icon
// theme wants. Usage: iconpng <icon.svg> <output folder> <size>...
// Writes <output folder>/<size>x<size>/org.vorelle.vorelle.png for each size,
// and beside it org.vorelle.vorelle.argb32: the same pixels unencoded
// (premultiplied ARGB, 32 bits each in this machine's byte order, row after
// row), which the program takes as its window icon without decoding anything.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a build machine has no display
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList args = application.arguments();
    if (args.size() < 4) {
        err << "usage: iconpng <icon.svg> <output folder> <size>...\n";
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        err << "iconpng: cannot read " << args[1] << "\n";
        return 1;
    }
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            err << "iconpng: not a size: " << sizeText << "\n";
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2").arg(args[2]).arg(size);
        QDir().mkpath(folder);
        QFile raw(folder + QStringLiteral("/org.vorelle.vorelle.argb32"));
        const qsizetype rowBytes = qsizetype(size) * 4;
        bool rawWritten = raw.open(QIODevice::WriteOnly);
        for (int y = 0; rawWritten && y < size; ++y)
            rawWritten = raw.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
        if (!rawWritten || !image.save(folder + QStringLiteral("/org.vorelle.vorelle.png"))) {
            err << "iconpng: cannot write into " << folder << "\n";
            return 1;
        }
    }
    return 0;
}
