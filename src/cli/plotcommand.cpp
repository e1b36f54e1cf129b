#include "cli/plotcommand.h"

#include "core/plotting/plotdata.h"
#include "core/text/language.h"
#include "plots/drawing/plotpicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QSaveFile>

#include <cstdio>
#include <memory>
#include <optional>

namespace cli {
namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 4;
// The picture's size in pixels at 1×: about the plot of the window.
constexpr QSizeF kPictureSize(800, 560);

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// The plot command's texts share the context of the other commands.
QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

int usage(const QString& message)
{
    print(stderr, tr("vorelle plot: %1\nTry \"vorelle plot --help\".\n").arg(message));
    return kBadInput;
}

QString cannotWrite(const QString& path)
{
    //: %1 a file name, or "standard output"
    return tr("vorelle plot: cannot write %1\n").arg(path);
}

QString helpText()
{
    //: Keep the command, the option names (--from, --svg ...) and FILE, X, Y, Z, N as they are.
    return tr(
        "Usage: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]\n"
        "       vorelle plot --list\n"
        "A property of the elements (Y) against another (X), as the plot window draws it.\n"
        "Without a file the plotted points are written to standard output as CSV.\n\n"
        "  --from Z, --to Z  the range of atomic numbers (1 to 118 unless given)\n"
        "  --celsius         temperatures in degrees Celsius rather than kelvin\n"
        "  --zero            both axes reach zero\n"
        "  --svg FILE        the picture as SVG\n"
        "  --png FILE        the picture as PNG, at --scale N pixels per pixel (1 to 8, 2 unless given)\n"
        "  --csv FILE        the plotted points as CSV (\"-\": standard output)\n"
        "  --list            the quantities and their keys\n");
}

QString listText()
{
    QString text;
    for (const plotting::Quantity quantity : plotting::kQuantities) {
        const plotting::QuantityInfo info = plotting::quantityInfo(quantity);
        const QString key = QString::fromLatin1(info.key.data(), qsizetype(info.key.size()));
        text += key.leftJustified(20) + plotting::axisTitle(quantity, plotting::TemperatureUnit::Kelvin) + u'\n';
    }
    return text;
}

struct Options {
    plotting::PlotRequest request;
    bool fromZero = false;
    QString svg;
    QString png;
    QString csv;
    int scale = 2;
};

std::optional<int> atomicNumber(const QString& text)
{
    bool ok = false;
    const int z = text.toInt(&ok);
    return ok && z >= 1 && z <= 118 ? std::optional<int>(z) : std::nullopt;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (path == QLatin1String("-")) {
        return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size())
            && std::fflush(stdout) == 0;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The application object the command needs, with the translators of the
// terminal's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). A picture needs
// fonts, and so a GUI application; never a display: the offscreen platform
// draws into memory whatever the session has. Help, messages and CSV need
// only a core one.
std::unique_ptr<QCoreApplication> makeApplication(char* argv[], const QStringList& operands)
{
    static int applicationArgc = 1;
    std::unique_ptr<QCoreApplication> application;
    if (operands.contains(QLatin1String("--svg")) || operands.contains(QLatin1String("--png"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(applicationArgc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(applicationArgc, argv);
    }
    language::apply(language::choose(language::fromEnvironment()));
    return application;
}

int drawPicture(const Options& options, const plotting::PlotData& data)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const plots::PlotPicture picture(data, kPictureSize, {font, QLocale(), options.fromZero, true});
    if (!options.svg.isEmpty() && !writeFile(options.svg, picture.svg())) {
        print(stderr, cannotWrite(options.svg));
        return kWriteFailed;
    }
    if (!options.png.isEmpty() && !plots::renderImage(picture, options.scale).save(options.png, "PNG")) {
        print(stderr, cannotWrite(options.png));
        return kWriteFailed;
    }
    return 0;
}

} // namespace

QStringList plotHelpRow()
{
    return {QStringLiteral("vorelle plot X Y [OPTION...]"),
            tr("a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)")};
}

int runPlot(char* argv[], const QStringList& operands)
{
    const std::unique_ptr<QCoreApplication> application = makeApplication(argv, operands);
    Options options;
    QStringList keys;
    for (qsizetype i = 0; i < operands.size(); ++i) {
        const QString& argument = operands[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= operands.size())
                return std::nullopt;
            return operands[++i];
        };
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            print(stdout, helpText());
            return 0;
        }
        if (argument == QLatin1String("--list")) {
            print(stdout, listText());
            return 0;
        }
        if (argument == QLatin1String("--celsius")) {
            options.request.unit = plotting::TemperatureUnit::Celsius;
        } else if (argument == QLatin1String("--zero")) {
            options.fromZero = true;
        } else if (argument == QLatin1String("--from") || argument == QLatin1String("--to")) {
            const std::optional<QString> text = value();
            const std::optional<int> z = text ? atomicNumber(*text) : std::nullopt;
            if (!z)
                return usage(tr("%1 needs an atomic number from 1 to 118").arg(argument));
            (argument == QLatin1String("--from") ? options.request.filter.from : options.request.filter.to) = *z;
        } else if (argument == QLatin1String("--svg") || argument == QLatin1String("--png") || argument == QLatin1String("--csv")) {
            const std::optional<QString> path = value();
            if (!path || path->isEmpty())
                return usage(tr("%1 needs a file name").arg(argument));
            if (!options.svg.isEmpty() || !options.png.isEmpty() || !options.csv.isEmpty())
                return usage(tr("give one of --svg, --png and --csv"));
            (argument == QLatin1String("--svg") ? options.svg : argument == QLatin1String("--png") ? options.png : options.csv) = *path;
        } else if (argument == QLatin1String("--scale")) {
            const std::optional<QString> text = value();
            bool ok = false;
            options.scale = text ? text->toInt(&ok) : 0;
            if (!ok || options.scale < 1 || options.scale > 8)
                return usage(tr("--scale needs a whole number from 1 to 8"));
        } else if (argument.startsWith(QLatin1String("--"))) {
            return usage(QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(argument));
        } else {
            keys << argument;
        }
    }
    if (keys.size() != 2)
        return usage(tr("give two quantities, X and Y (vorelle plot --list names them)"));
    for (int axis = 0; axis < 2; ++axis) {
        const std::optional<plotting::Quantity> quantity = plotting::quantityFromKey(keys[axis].toStdString());
        if (!quantity)
            return usage(tr("unknown quantity \"%1\" (vorelle plot --list names them)").arg(keys[axis]));
        (axis == 0 ? options.request.x : options.request.y) = *quantity;
    }
    if (options.request.filter.from > options.request.filter.to)
        return usage(tr("--from %1 lies above --to %2").arg(options.request.filter.from).arg(options.request.filter.to));

    const plotting::PlotData data = plotting::prepare(options.request);
    const QString missing = plotting::missingText(data);
    if (!missing.isEmpty())
        print(stderr, tr("vorelle plot: %1\n").arg(missing));
    if (!options.svg.isEmpty() || !options.png.isEmpty())
        return drawPicture(options, data);
    const QString path = options.csv.isEmpty() ? QStringLiteral("-") : options.csv;
    if (!writeFile(path, plotting::csvText(data).toUtf8())) {
        print(stderr, cannotWrite(path == QLatin1String("-") ? tr("standard output") : path));
        return kWriteFailed;
    }
    return 0;
}

} // namespace cli
