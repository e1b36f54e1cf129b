#include "cli/plotcommand.h"

#include "cli/options.h"
#include "cli/output.h"
#include "core/files/filewriter.h"
#include "core/plotting/plotdata.h"
#include "core/text/language.h"
#include "plots/drawing/plotpicture.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <memory>
#include <optional>

namespace cli {
namespace {

constexpr int kBadInput = 2;
// The picture's size in pixels at 1×: about the plot of the window.
constexpr QSizeF kPictureSize(800, 560);

constexpr OptionRule kPlotOptions[] = {
    {"--from", QT_TRANSLATE_NOOP("cli", "%1 needs an atomic number from 1 to 118")},
    {"--to", QT_TRANSLATE_NOOP("cli", "%1 needs an atomic number from 1 to 118")},
    {"--celsius", nullptr},
    {"--zero", nullptr},
    {"--list", nullptr},
    {"--svg", QT_TRANSLATE_NOOP("cli", "%1 needs a file name")},
    {"--png", QT_TRANSLATE_NOOP("cli", "%1 needs a file name")},
    {"--csv", QT_TRANSLATE_NOOP("cli", "%1 needs a file name")},
    {"--scale", QT_TRANSLATE_NOOP("cli", "%1 needs a whole number from 1 to 8")},
};

// The plot command's texts share the context of the other commands.
QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

int usage(const QString& message)
{
    write(stderr, tr("vorelle plot: %1\nTry \"vorelle plot --help\".\n").arg(message));
    return kBadInput;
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
        "  --celsius         temperatures in degrees Celsius rather than kelvin (only with a temperature)\n"
        "  --zero            both axes reach zero\n"
        "  --svg FILE        the picture as SVG\n"
        "  --png FILE        the picture as PNG, at --scale N pixels per pixel (1 to 8, 2 unless given)\n"
        "  --csv FILE        the plotted points as CSV\n"
        "  --list            the quantities and their keys\n"
        "FILE \"-\" is standard output (a PNG picture only when it is not a terminal). Each option once;\n"
        "an existing FILE is replaced only once the new one is written whole.\n");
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

std::optional<int> atomicNumber(const QString& text)
{
    bool ok = false;
    const int z = text.toInt(&ok);
    return ok && z >= 1 && z <= 118 ? std::optional<int>(z) : std::nullopt;
}

bool isTemperature(plotting::Quantity quantity)
{
    return plotting::unitOf(quantity, plotting::TemperatureUnit::Celsius) != plotting::unitOf(quantity, plotting::TemperatureUnit::Kelvin);
}

// Writes `bytes` to `path` ("-": standard output); one message with the
// reason when it could not, and the exit status.
int writeOutput(const QString& path, const QByteArray& bytes)
{
    if (path == QLatin1String("-")) {
        writeBytes(stdout, bytes);
        return 0; // a failure of stdout is reported once, as for every command
    }
    const QString reason = files::write(path, bytes);
    if (reason.isEmpty())
        return 0;
    //: %1 a file name, %2 the reason ("No space left on device")
    write(stderr, tr("vorelle plot: cannot write %1: %2\n").arg(path, reason));
    return kWriteFailed;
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
    const bool picture = std::any_of(operands.begin(), operands.end(), [](const QString& a) {
        return a == QLatin1String("--svg") || a == QLatin1String("--png") || a.startsWith(QLatin1String("--svg="))
            || a.startsWith(QLatin1String("--png="));
    });
    if (picture) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform's notes on the session (no XDG_RUNTIME_DIR, ...) are
        // no concern of a command that draws into memory: the only messages
        // on stderr are the command's own.
        const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        application = std::make_unique<QGuiApplication>(applicationArgc, argv);
        qInstallMessageHandler(before);
    } else {
        application = std::make_unique<QCoreApplication>(applicationArgc, argv);
    }
    language::apply(language::choose(language::fromEnvironment()));
    return application;
}

int drawPicture(const ParsedArguments& options, const plotting::PlotData& data, int scale)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const plots::PlotPicture picture(data, kPictureSize, {font, QLocale(), options.has("--zero"), true});
    if (options.has("--svg"))
        return writeOutput(options.value("--svg"), picture.svg());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!plots::renderImage(picture, scale).save(&buffer, "PNG")) {
        write(stderr, tr("vorelle plot: the picture could not be made\n"));
        return kWriteFailed;
    }
    return writeOutput(options.value("--png"), png);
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
    const ParsedArguments options = parseArguments(operands, kPlotOptions, QStringLiteral("plot"));
    if (!options.refusal.isEmpty())
        return usage(options.refusal);
    if (options.has("--help")) {
        write(stdout, helpText());
        return 0;
    }
    if (options.has("--list")) {
        write(stdout, listText());
        return 0;
    }
    for (const char* global : {"--json", "--version"}) {
        if (options.has(global))
            //: %1 --json or --version
            return usage(tr("%1 does not apply to the plot command (its CSV output is for scripts)").arg(QLatin1String(global)));
    }
    plotting::PlotRequest request;
    for (const char* end : {"--from", "--to"}) {
        if (!options.has(end))
            continue;
        const std::optional<int> z = atomicNumber(options.value(end));
        if (!z)
            return usage(tr("%1 needs an atomic number from 1 to 118").arg(QLatin1String(end)));
        (end == std::string_view("--from") ? request.filter.from : request.filter.to) = *z;
    }
    const int outputs = int(options.has("--svg")) + int(options.has("--png")) + int(options.has("--csv"));
    if (outputs > 1)
        return usage(tr("give one of --svg, --png and --csv"));
    int scale = 2;
    if (options.has("--scale")) {
        if (!options.has("--png"))
            return usage(tr("--scale applies only to a PNG picture (--png FILE)"));
        bool ok = false;
        scale = options.value("--scale").toInt(&ok);
        if (!ok || scale < 1 || scale > 8)
            return usage(tr("%1 needs a whole number from 1 to 8").arg(QLatin1String("--scale")));
    }
    if (options.value("--png") == QLatin1String("-") && ::isatty(STDOUT_FILENO))
        return usage(tr("a PNG picture is not for a terminal: send standard output to a file or a program"));
    const QStringList& keys = options.operands;
    if (keys.size() != 2)
        return usage(tr("give two quantities, X and Y (vorelle plot --list names them)"));
    for (int axis = 0; axis < 2; ++axis) {
        const std::optional<plotting::Quantity> quantity = plotting::quantityFromKey(keys[axis].toStdString());
        if (!quantity)
            return usage(tr("unknown quantity \"%1\" (vorelle plot --list names them)").arg(keys[axis]));
        (axis == 0 ? request.x : request.y) = *quantity;
    }
    if (options.has("--celsius")) {
        if (!isTemperature(request.x) && !isTemperature(request.y))
            return usage(tr("--celsius applies only to a temperature (melting-point, boiling-point)"));
        request.unit = plotting::TemperatureUnit::Celsius;
    }
    if (request.filter.from > request.filter.to)
        return usage(tr("--from %1 lies above --to %2").arg(request.filter.from).arg(request.filter.to));

    const plotting::PlotData data = plotting::prepare(request);
    const QString missing = plotting::missingText(data);
    if (!missing.isEmpty())
        write(stderr, tr("vorelle plot: %1\n").arg(missing));
    if (options.has("--svg") || options.has("--png"))
        return drawPicture(options, data, scale);
    return writeOutput(options.has("--csv") ? options.value("--csv") : QStringLiteral("-"), plotting::csvText(data).toUtf8());
}

} // namespace cli
