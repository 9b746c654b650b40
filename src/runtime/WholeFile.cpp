#include "WholeFile.h"

#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace rt {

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
    if (!ok) {
        file.cancelWriting();
        file.commit(); // removes the temporary file; returns false after cancelWriting()
        return false;
    }
    return file.commit();
}

bool WriteFileWhole(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return CommitWhole(file);
}

} // namespace rt
