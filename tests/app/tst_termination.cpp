#include "app/chemistrymain.h"
#include "common/terminationsignal.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>

namespace {

// Raises SIGTERM as soon as `depth` modal dialogs are open, as a log-off does
// while the user has a message box or dialog on screen.
void raiseWhenDialogsOpen(QObject* context, int depth)
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, depth] {
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += window->isVisible() && window->isModal() ? 1 : 0;
        if (open < depth)
            return;
        poll->deleteLater();
        std::raise(SIGTERM);
    });
    poll->start(5);
}

} // namespace

// SIGTERM (the desktop's log-off) ends the program as closing its main window
// does, instead of killing it mid-way.
class TestTermination : public QObject {
    Q_OBJECT

private slots:
    void signalArrivesInTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalArrivesInTheEventLoop()
    {
        QFETCH(int, signalNumber);
        services::TerminationSignal termination;
        QSignalSpy requested(&termination, &services::TerminationSignal::requested);
        QCOMPARE(std::raise(signalNumber), 0); // would end the test run if not handled
        QCOMPARE(requested.count(), 0);        // nothing runs inside the handler
        QVERIFY(requested.wait(2000));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().toInt(), signalNumber);
    }

    void terminationUnloadsEveryWindowMainLast()
    {
        testsupport::ProgramWindows program;
        QWidget* main = program.forms.show(QStringLiteral("ChemistryMain"));
        program.forms.show(QStringLiteral("About"));
        program.forms.instance(QStringLiteral("distance")); // loaded, never shown
        QStringList unloaded;
        connect(&program.forms, &app::Forms::windowUnloaded, this, [&](const QString& name) { unloaded << name; });
        QSignalSpy destroyed(main, &QObject::destroyed);

        services::TerminationSignal termination;
        app::closeMainOnTermination(program.forms, termination);
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_VERIFY(program.forms.loaded().isEmpty());
        QCOMPARE(unloaded, (QStringList{QStringLiteral("About"), QStringLiteral("distance"), QStringLiteral("ChemistryMain")}));
        testsupport::runDeferredDeletes();
        QCOMPARE(destroyed.count(), 1); // what ends the program's event loop
    }

    // Each modal dialog ends first, as its Cancel does, and only then does the
    // main window go: destroying it inside a dialog's own loop would destroy the
    // dialog (its child) under that loop.
    void terminationWithModalDialogsOpen_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("depth");
        QTest::newRow("message box on the main window") << QStringLiteral("ChemistryMain") << 1;
        QTest::newRow("dialog on a secondary window") << QStringLiteral("About") << 1;
        QTest::newRow("message box over a dialog") << QStringLiteral("ChemistryMain") << 2;
    }
    void terminationWithModalDialogsOpen()
    {
        QFETCH(QString, owner);
        QFETCH(int, depth);
        testsupport::ProgramWindows program;
        QWidget* main = program.forms.show(QStringLiteral("ChemistryMain"));
        QWidget* ownerWindow = program.forms.show(owner);
        QSignalSpy destroyed(main, &QObject::destroyed);
        services::TerminationSignal termination;
        app::closeMainOnTermination(program.forms, termination);
        raiseWhenDialogsOpen(this, depth);

        {
            // The dialogs live on a stack frame, as the program's message boxes do,
            // and are gone before the main window unloads.
            QDialog outer(ownerWindow);
            services::MessageBoxDialogs dialogs;
            bool innerReturned = false;
            if (depth == 2) {
                QTimer::singleShot(0, &outer, [&] {
                    dialogs.information(&outer, QStringLiteral("Error"), QStringLiteral("inner"));
                    innerReturned = true;
                });
                QCOMPARE(outer.exec(), int(QDialog::Rejected));
                QVERIFY(innerReturned);
            } else if (owner == QLatin1String("ChemistryMain")) {
                dialogs.information(ownerWindow, QStringLiteral("Error"), QStringLiteral("Description: no file"));
            } else {
                QCOMPARE(outer.exec(), int(QDialog::Rejected));
            }
        }
        // Returned from every dialog's loop with its owner still alive.
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(program.forms.loaded().isEmpty());
        testsupport::runDeferredDeletes();
        QCOMPARE(destroyed.count(), 1);
    }
};

VORELLE_TEST_CLASS(TestTermination)
#include "tst_termination.moc"
