// Opens every window kind of Vorelle on the offscreen platform and saves a
// picture of each as <folder>/<kind>@<scale>x.png. Without --scale it runs
// itself once per scale, because Qt fixes the scale factor at start-up.
// With --language de (fr, es) the program starts as under that desktop
// language and the pictures are <kind>-de@<scale>x.png.

#include "app/appearance.h"
#include "app/chemistrymain.h"
#include "app/forms.h"
#include "app/tabstrip.h"
#include "app/windowkinds.h"
#include "common/pictures.h"
#include "common/services.h"
#include "core/text/language.h"
#include "naming/namedrawwindow.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// Stand-ins for the desktop: nothing opens, the requests are only listed.
class ListingDialogs final : public services::Dialogs {
public:
    void information(QWidget*, const QString& title, const QString& text) override
    {
        std::fprintf(stderr, "message box: %s: %s\n", qPrintable(title), qPrintable(text));
    }
};

class ListingShell final : public services::Shell {
public:
    void open(QWidget*, const QString& address) override { std::fprintf(stderr, "shell open: %s\n", qPrintable(address)); }
};

struct Arguments {
    QString folder;
    std::optional<int> scale;
    QString language; // empty: the environment's, as the program itself
};

std::optional<Arguments> parse(int argc, char* argv[])
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--scale") && i + 1 < argc) {
            bool ok = false;
            arguments.scale = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            if (!ok || *arguments.scale < 1)
                return std::nullopt;
        } else if (argument == QLatin1String("--language") && i + 1 < argc) {
            arguments.language = QString::fromLocal8Bit(argv[++i]);
            if (arguments.language != QLatin1String("en") && !language::translated().contains(arguments.language))
                return std::nullopt;
        } else if (arguments.folder.isEmpty() && !argument.startsWith(u'-')) {
            arguments.folder = argument;
        } else {
            return std::nullopt;
        }
    }
    if (arguments.folder.isEmpty())
        return std::nullopt;
    return arguments;
}

int runEveryScale(int argc, char* argv[], const Arguments& arguments)
{
    QCoreApplication application(argc, argv);
    for (int scale : {1, 2}) {
        QStringList passed{arguments.folder, QStringLiteral("--scale"), QString::number(scale)};
        if (!arguments.language.isEmpty())
            passed << QStringLiteral("--language") << arguments.language;
        const int status = QProcess::execute(QCoreApplication::applicationFilePath(), passed);
        if (status != 0)
            return status == -2 || status == -1 ? 1 : status;
    }
    return 0;
}

bool save(QWidget* window, const QString& path)
{
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

int takePictures(int argc, char* argv[], const Arguments& arguments)
{
    // Before the application exists: Qt reads these once.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*arguments.scale));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    if (!arguments.language.isEmpty()) {
        // The desktop language, as a user's session sets it: the program's
        // texts and the locale's numbers (QLocale::system()) both follow it.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qunsetenv("LC_NUMERIC");
        const QByteArray code = arguments.language.toLatin1();
        qputenv("LANGUAGE", code);
        qputenv("LANG", code == "en" ? QByteArray("C.UTF-8") : code + '_' + code.toUpper() + ".UTF-8");
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorelle"));
    QApplication::setWindowIcon(pictures::programIcon());
    app::applyProgramLook();
    // As the program starts under that desktop language. Without --language
    // the pictures stay English, as the designed windows are drawn.
    if (!arguments.language.isEmpty())
        language::apply(language::choose(QLocale::system().uiLanguages()));

    QDir folder(arguments.folder);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(arguments.folder));
        return 1;
    }

    ListingDialogs dialogs;
    ListingShell shell;
    app::Forms forms;
    app::registerWindowKinds(forms, {dialogs, shell});

    const QString main = QStringLiteral("ChemistryMain");
    const QString tag = arguments.language.isEmpty() ? QString() : u'-' + arguments.language;
    const QString suffix = tag + QStringLiteral("@%1x.png").arg(*arguments.scale);
    bool allSaved = save(forms.show(main), folder.filePath(main + suffix));
    // Each page of the main window, selected by its tab as a user does.
    auto* mainWindow = forms.instanceAs<app::ChemistryMain>(main);
    app::TabStrip* tabs = mainWindow->tabStrip();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QString before = mainWindow->visiblePage();
        tabs->selectTab(tab);
        const QString page = mainWindow->visiblePage();
        if (page != before || tab == 0)
            allSaved = save(mainWindow, folder.filePath(main + u'-' + page + suffix)) && allSaved;
    }
    tabs->selectTab(0);
    // An element chosen, so the detail panel shows its labels and values:
    // mercury, a liquid with a decimal in its mass.
    mainWindow->showElement(80);
    allSaved = save(mainWindow, folder.filePath(main + QStringLiteral("-element") + suffix)) && allSaved;
    for (const QString& kind : forms.kindNames()) {
        if (kind == main)
            continue;
        allSaved = save(forms.show(kind), folder.filePath(kind + suffix)) && allSaved;
        forms.unload(kind);
    }
    // The naming window with an answer, as a student sees it.
    auto* naming = qobject_cast<namedraw::NameDrawWindow*>(forms.show(QString::fromLatin1(namedraw::NameDrawWindow::kKind)));
    naming->ask(QStringLiteral("CH3CH2CH(CH3)CH2OH"));
    allSaved = save(naming, folder.filePath(QStringLiteral("NameDraw-answered") + suffix)) && allSaved;
    forms.unloadAll(main);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return allSaved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: %s <folder> [--scale N] [--language de|fr|es|en]\n",
                     argc > 0 ? argv[0] : "vorelle-screenshots");
        return 2;
    }
    if (!arguments->scale)
        return runEveryScale(argc, argv, *arguments);
    return takePictures(argc, argv, *arguments);
}
