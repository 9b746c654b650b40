#pragma once
// Whole reads and writes at an offset of an open file, and flushes to the disk, as the archive
// and its journal need them: retried when a signal interrupts them, failures as ArchiveError.
#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace rt::io {

// The path as the system takes it.
QByteArray NativePath(const QString &path);

// The system's text for the last error.
QString ErrnoText();

// Writes size bytes at offset at, or throws an ArchiveError naming what.
void WriteAll(int fd, const char *data, qint64 size, off_t at, const QString &what);

// Reads size bytes at offset at; false at the end of the file before size bytes.
bool ReadAll(int fd, char *data, qint64 size, off_t at);

// Flushes fd to the disk, or throws an ArchiveError naming what.
void Sync(int fd, const QString &what);

// Makes a new name in the folder of path last across a power failure; where the file system
// cannot do it, the name is as safe as it can be made.
void SyncFolder(const QString &path);

// Closes a file descriptor at the end of its scope.
struct FdCloser {
    int fd;
    ~FdCloser();
};

} // namespace rt::io
