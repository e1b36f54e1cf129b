#include "cli/programrun.h"
#include "support/filesizelimit.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int kWriteFailed = 4;

// The program with its files limited to `limit` bytes: a full disk.
cliprogram::Run runWithFullDisk(const QStringList& arguments, rlim_t limit)
{
    QProcess process;
    process.setProcessEnvironment(cliprogram::environment());
    process.setChildProcessModifier([limit] { testsupport::limitFileSize(limit); });
    process.start(cliprogram::builtProgram(), arguments);
    cliprogram::Run run;
    run.finished = process.waitForStarted(30000) && process.waitForFinished(30000);
    run.how = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

struct Ending {
    bool signalled = false;
    int value = -1; // the signal, or the exit status
    QByteArray err;
};

// The program with its standard output a pipe whose reader is gone, as in
// "vorelle mass H2O | head -c0"; SIGPIPE ignored when `ignorePipeSignal`, as
// some parents start their children.
Ending runIntoClosedPipe(const QStringList& arguments, bool ignorePipeSignal)
{
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    ::close(out[0]); // the reader is gone
    QList<QByteArray> owned{QFile::encodeName(cliprogram::builtProgram())};
    for (const QString& a : arguments)
        owned << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGPIPE, ignorePipeSignal ? SIG_IGN : SIG_DFL);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Ending ending;
    char buffer[1024];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        ending.err.append(buffer, n);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ending.signalled = WIFSIGNALED(status);
    ending.value = ending.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    return ending;
}

} // namespace

// Every file the command line writes: whole or not at all, the reason said
// once, and a stream written through rather than replaced.
class TestFileWrites : public QObject {
    Q_OBJECT

private slots:
    void aFullDiskKeepsTheFile_data()
    {
        QTest::addColumn<QStringList>("arguments"); // FILE stands for the file
        QTest::addRow("plot csv") << QStringList{"plot", "z", "mass", "--csv", "FILE"};
        QTest::addRow("plot svg of a range") << QStringList{"plot", "z", "mass", "--from", "1", "--to", "2", "--svg", "FILE"};
        QTest::addRow("plot svg") << QStringList{"plot", "z", "mass", "--svg", "FILE"};
        QTest::addRow("plot png") << QStringList{"plot", "z", "mass", "--png", "FILE"};
        QTest::addRow("iupac svg") << QStringList{"iupac", "CCO", "--svg", "FILE"};
        QTest::addRow("iupac png") << QStringList{"iupac", "CCO", "--png", "FILE"};
        QTest::addRow("structure svg, json") << QStringList{"--json", "structure", "ethanol", "--svg", "FILE"};
    }
    void aFullDiskKeepsTheFile()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("good"));
        const QByteArray good("a good file, written before\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(good) == good.size());
        }
        arguments.replaceInStrings(QStringLiteral("FILE"), path);
        const cliprogram::Run run = runWithFullDisk(arguments, 1024);
        QVERIFY(run.finished);
        QCOMPARE(run.how, QProcess::NormalExit);
        QVERIFY2(run.exitCode == kWriteFailed, qPrintable(QString::number(run.exitCode) + u' ' + run.errText()));
        // One message, with the file and the true reason.
        const QString reason = QStringLiteral("File too large"); // EFBIG under C.UTF-8
        QCOMPARE(run.errText().count(u'\n'), 1);
        QVERIFY2(run.errText().contains(QStringLiteral("cannot write %1: %2").arg(path, reason)), qPrintable(run.errText()));
        QCOMPARE(testsupport::fileBytes(path), good);
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{"good"});
        if (arguments.first() == QLatin1String("--json")) {
            const QJsonObject error = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("error")).toObject();
            QCOMPARE(error.value(QStringLiteral("kind")).toString(), QStringLiteral("write"));
        }
    }

    // A named pipe as the file: written through, and still a named pipe.
    void aNamedPipeStaysOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("begins");
        QTest::addRow("plot csv") << QStringList{"plot", "z", "mass", "--to", "3", "--csv", "FILE"} << QByteArray("symbol,element,z,");
        QTest::addRow("plot svg") << QStringList{"plot", "z", "mass", "--to", "3", "--svg", "FILE"} << QByteArray("<?xml");
        QTest::addRow("iupac svg") << QStringList{"iupac", "CCO", "--svg", "FILE"} << QByteArray("<?xml");
    }
    void aNamedPipeStaysOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, begins);
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The reader opens first, without waiting for a writer.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        arguments.replaceInStrings(QStringLiteral("FILE"), fifo);
        QProcess process;
        process.setProcessEnvironment(cliprogram::environment());
        process.start(cliprogram::builtProgram(), arguments);
        QByteArray received;
        char buffer[65536];
        while (process.state() != QProcess::NotRunning || received.isEmpty()) {
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0)
                received.append(buffer, n);
            else if (process.state() == QProcess::NotRunning)
                break;
            else
                process.waitForFinished(10);
        }
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        ::close(reader);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(received.startsWith(begins), received.left(80).constData());
        QVERIFY(testsupport::isFifo(fifo));
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{"pipe"});
    }

    // A reader that left: the program ends as the standard tools do, by
    // SIGPIPE and silently; a parent that has it ignored sees status 4 and
    // the reason.
    void aClosedPipe()
    {
        const Ending killed = runIntoClosedPipe({QStringLiteral("mass"), QStringLiteral("H2O")}, false);
        QVERIFY(killed.signalled);
        QCOMPARE(killed.value, SIGPIPE);
        QCOMPARE(killed.err, QByteArray());
        const Ending told = runIntoClosedPipe({QStringLiteral("mass"), QStringLiteral("H2O")}, true);
        QVERIFY(!told.signalled);
        QCOMPARE(told.value, kWriteFailed);
        QCOMPARE(QString::fromLocal8Bit(told.err),
                 QStringLiteral("vorelle: cannot write to standard output: Broken pipe\n"));
    }
};

VORELLE_TEST_CLASS(TestFileWrites)
#include "tst_filewrites.moc"
