#include "core/files/filewriter.h"
#include "support/filesizelimit.h"
#include "support/testmain.h"

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <thread>

namespace {

// files::write in a child process whose files may not grow beyond `limit`
// bytes; the reason it gave.
QString writeWithLimit(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        testsupport::limitFileSize(limit);
        const QByteArray reason = files::write(path, bytes).toUtf8();
        const ssize_t sent = ::write(channel[1], reason.constData(), std::size_t(reason.size()));
        ::_exit(sent == reason.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray reason;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("(the child ended abnormally)");
    return QString::fromUtf8(reason);
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

// The one writer of every file the user names: whole or not at all, and a
// stream written through, never replaced.
class TestFileWriter : public QObject {
    Q_OBJECT

private slots:
    void writesAndReplacesWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        QCOMPARE(files::write(path, "first"), QString());
        QCOMPARE(testsupport::fileBytes(path), QByteArray("first"));
        const mode_t umask = ::umask(0);
        ::umask(umask);
        QCOMPARE(modeOf(path), mode_t(0666 & ~umask));
        // Replaced: the new content, the old file's permissions, nothing left beside it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(files::write(path, "second, longer"), QString());
        QCOMPARE(testsupport::fileBytes(path), QByteArray("second, longer"));
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{"plot.csv"});
        QCOMPARE(files::write(path, ""), QString());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void aLinkStaysALink()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("real.svg"));
        const QString link = folder.filePath(QStringLiteral("link.svg"));
        QCOMPARE(files::write(target, "old"), QString());
        QVERIFY(QFile::link(target, link));
        QCOMPARE(files::write(link, "new"), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(testsupport::fileBytes(target), QByteArray("new"));
        // A link to nothing yet: the file is made where it leads.
        const QString dangling = folder.filePath(QStringLiteral("dangling.csv"));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("made.csv")), dangling));
        QCOMPARE(files::write(dangling, "made"), QString());
        QVERIFY(QFileInfo(dangling).isSymLink());
        QCOMPARE(testsupport::fileBytes(folder.filePath(QStringLiteral("made.csv"))), QByteArray("made"));
    }

    // A full disk (a file-size limit standing in for it): the reason, and
    // the existing file exactly as it was, with no temporary file left.
    void aFullDiskLeavesTheFileAsItWas()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("good.csv"));
        QCOMPARE(files::write(path, "a good file\n"), QString());
        const QString reason = writeWithLimit(path, QByteArray(100000, 'x'), 4096);
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(testsupport::fileBytes(path), QByteArray("a good file\n"));
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{"good.csv"});
        // Nothing there before: nothing there after.
        const QString fresh = folder.filePath(QStringLiteral("fresh.csv"));
        QCOMPARE(writeWithLimit(fresh, QByteArray(100000, 'x'), 4096), QString::fromLocal8Bit(std::strerror(EFBIG)));
        QVERIFY(!QFileInfo::exists(fresh));
    }

    void reasonsAreTheSystems_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("no such folder") << "/nonexistent-folder/plot.svg" << ENOENT;
        QTest::newRow("empty name") << "" << ENOENT;
        QTest::newRow("a folder") << "/" << EISDIR;
    }
    void reasonsAreTheSystems()
    {
        QFETCH(QString, path);
        QFETCH(int, error);
        QCOMPARE(files::write(path, "x"), QString::fromLocal8Bit(std::strerror(error)));
    }

    // A named pipe is written through and stays a named pipe; so is a device.
    void streamsAreWrittenThrough()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray received;
        std::thread reader([&] {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                received.append(buffer, n);
            ::close(fd);
        });
        const QString reason = files::write(fifo, "through the pipe\n");
        reader.join();
        QCOMPARE(reason, QString());
        QCOMPARE(received, QByteArray("through the pipe\n"));
        QVERIFY(testsupport::isFifo(fifo));
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{"pipe"});

        QCOMPARE(files::write(QStringLiteral("/dev/null"), "gone"), QString());
        struct stat info {};
        QCOMPARE(::stat("/dev/null", &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
        if (QFileInfo::exists(QStringLiteral("/dev/full")))
            QCOMPARE(files::write(QStringLiteral("/dev/full"), "x"), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
};

VORELLE_TEST_CLASS(TestFileWriter)
#include "tst_filewriter.moc"
