#include "app/chemistrymain.h"
#include "common/terminationsignal.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QSignalSpy>

#include <csignal>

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
};

VORELLE_TEST_CLASS(TestTermination)
#include "tst_termination.moc"
