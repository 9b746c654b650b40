/*
 * Reads and writes whole byte ranges at a fixed offset with pread and pwrite, so the descriptor's
 * own offset is never moved. Each call is retried when a signal interrupts it. WriteAll and Sync
 * report failure as ArchiveError with the system's error text, while ReadAll returns false.
 * SyncFolder flushes the folder that holds a path, and FdCloser closes a descriptor when its scope
 * ends.
 */
#include "FileIo.h"

#include "ArchiveError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rt::io {

QByteArray NativePath(const QString &path) { return QFile::encodeName(path); }

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

void WriteAll(int fd, const char *data, qint64 size, off_t at, const QString &what)
{
    qint64 done = 0;
    while (done < size) {
        // Each partial write resumes where the last one stopped: with size 100, a first write of
        // 60 is followed by one of 40 at offset at+60.
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), at + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero return would loop forever, so it is reported as "short".
        if (n <= 0)
            throw ArchiveError(QStringLiteral("write %1: %2").arg(what, n < 0 ? ErrnoText() : QStringLiteral("short")));
        done += n;
    }
}

bool ReadAll(int fd, char *data, qint64 size, off_t at)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), at + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        // This is false at end of file and also on any error other than EINTR; data may already
        // hold part of the bytes.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

void Sync(int fd, const QString &what)
{
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        throw ArchiveError(QStringLiteral("flush %1: %2").arg(what, ErrnoText()));
}

void SyncFolder(const QString &path)
{
    const int dfd = ::open(NativePath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without error.
    if (dfd < 0)
        return;
    while (::fsync(dfd) != 0 && errno == EINTR) {
    }
    ::close(dfd);
}

FdCloser::~FdCloser()
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace rt::io
