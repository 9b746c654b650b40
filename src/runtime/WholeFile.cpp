#include "WholeFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

NameHolds WhatNameHolds(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? NameHolds::File : NameHolds::Other;
    return errno == ENOENT ? NameHolds::Nothing : NameHolds::Unknown;
}

bool IsFileOrNothing(const QString &path)
{
    if (path.isEmpty())
        return false;
    const NameHolds holds = WhatNameHolds(path);
    return holds == NameHolds::Nothing || holds == NameHolds::File;
}

bool OpenWhole(QSaveFile &file)
{
    return IsFileOrNothing(file.fileName()) && file.open(QIODevice::WriteOnly);
}

bool CommitWhole(QSaveFile &file)
{
    if (!file.isOpen())
        return false;
    bool ok = file.flush() && file.error() == QFileDevice::NoError;
    if (ok) {
        // The data must be on the disk before the rename makes it the file.
        const int fd = file.handle();
        int rc;
        do {
            rc = ::fsync(fd);
        } while (rc != 0 && errno == EINTR);
        ok = fd >= 0 && rc == 0;
    }
    // Something put under the name since it was opened is left as it is.
    if (!ok || !IsFileOrNothing(file.fileName())) {
        file.cancelWriting();
        file.commit(); // removes the temporary file; returns false after cancelWriting()
        return false;
    }
    return file.commit();
}

bool WriteFileWhole(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!OpenWhole(file))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return CommitWhole(file);
}

} // namespace rt
