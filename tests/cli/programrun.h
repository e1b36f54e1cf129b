#pragma once

// Runs the real vorelle program, built beside the test, and collects what it
// wrote and how it ended.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace cliprogram {

struct Run {
    QProcess::ExitStatus how = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool finished = false;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

inline QString builtProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vorelle"));
}

// A plain C.UTF-8 environment without a display: the command line needs none.
inline QProcessEnvironment environment(const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_NUMERIC"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    return env;
}

inline Run run(const QStringList& arguments, const QString& program = builtProgram(),
               const QProcessEnvironment& env = environment(), int timeoutMs = 30000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    Run result;
    if (!process.waitForStarted(timeoutMs))
        return result;
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.how = process.exitStatus();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace cliprogram
