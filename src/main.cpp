#include "app/appearance.h"
#include "app/chemistrymain.h"
#include "app/forms.h"
#include "app/languagechoice.h"
#include "app/windowkinds.h"
#include "cli/commandline.h"
#include "common/pictures.h"
#include "common/services.h"
#include "common/terminationsignal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A sub-command answers in the terminal: no window, no GUI object, no display.
    if (cli::isCommandLine(argc, argv))
        return cli::run(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorelle"));
    QApplication::setDesktopFileName(QStringLiteral("org.vorelle.vorelle")); // the installed desktop entry
    QApplication::setWindowIcon(pictures::programIcon());
    app::applyProgramLook();
    app::startInChosenLanguage(); // before any window: every text is made in its language

    services::MessageBoxDialogs dialogs;
    services::DesktopShell shell;
    app::Forms forms;
    app::registerWindowKinds(forms, {dialogs, shell});

    // The program ends when the main window is gone; hidden windows never keep it alive.
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget* mainWindow = forms.show(QStringLiteral("ChemistryMain"));
    QObject::connect(mainWindow, &QObject::destroyed, &application, &QCoreApplication::quit);
    services::TerminationSignal termination;
    app::closeMainOnTermination(forms, termination);
    return QApplication::exec();
}
