#include "core/files/filewriter.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace files {
namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every byte to `fd`; 0, or the errno of the write that failed.
int writeAll(int fd, QByteArrayView bytes)
{
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        next += written;
        left -= written;
    }
    return 0;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True for a path that names a stream rather than a document: not a regular
// file, or the very file the program's output or errors go to (/dev/stdout
// of "vorelle ... > out.csv"), or one of the streams of /dev and /proc.
bool isStream(const QString& absolutePath, const struct stat& target)
{
    if (!S_ISREG(target.st_mode))
        return true;
    for (const char* prefix : {"/proc/", "/dev/fd/", "/dev/std"}) {
        if (absolutePath.startsWith(QLatin1String(prefix)))
            return true;
    }
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(stream, &open) == 0 && sameFile(open, target))
            return true;
    }
    return false;
}

QString writeThrough(const QByteArray& name, QByteArrayView bytes)
{
    // Appending: a stream has no beginning to go back to, and a file that is
    // the program's own output keeps what was written before.
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return reason(errno);
    const int error = writeAll(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return error != 0 ? reason(error) : closed != 0 && closed != EINTR ? reason(closed) : QString();
}

// The mode a new file gets from open(2): 0666 less the process's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QString replace(const QString& target, const struct stat* existing, QByteArrayView bytes)
{
    const QFileInfo info(target);
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.vorelle-XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return reason(errno);
    int error = 0;
    // The new file keeps the old one's permissions and, where allowed, its owner.
    if (existing) {
        if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            // Not allowed for another's file: it becomes the writer's, as an editor's save does.
        }
        if (::fchmod(fd, existing->st_mode & 07777) != 0)
            error = errno;
    } else if (::fchmod(fd, newFileMode()) != 0) {
        error = errno;
    }
    if (error == 0)
        error = writeAll(fd, bytes);
    // A full disk may show only when the data reach it.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return reason(error);
    }
    return {};
}

} // namespace

QString write(const QString& path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return reason(ENOENT);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray name = QFile::encodeName(absolute);
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        if (errno != ENOENT)
            return reason(errno);
        // Nothing there yet: a new file at the path, or where a link to nothing leads.
        const QFileInfo info(absolute);
        return replace(info.isSymLink() ? info.symLinkTarget() : absolute, nullptr, bytes);
    }
    if (isStream(absolute, target))
        return writeThrough(name, bytes);
    // A link stays a link: the file it leads to is replaced.
    return replace(QFileInfo(absolute).canonicalFilePath(), &target, bytes);
}

} // namespace files
