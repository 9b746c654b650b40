/*
 * Plants an object of a chosen kind (a symlink to a file it writes, a dangling symlink, a FIFO, a
 * folder or a listening local socket) at a name, then lets a test ask what the code under test did
 * to it. The constructor records the planted object's inode with lstat, so valid() is false when
 * any step failed. changes() later compares the name, the link, the link's folder and the folder's
 * contents against what was planted. For a FIFO, a watcher thread runs until the destructor stops
 * it.
 */
#include "PlantedName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <fcntl.h>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// "<unreadable>" stands in for a file that cannot be opened, so a missing or unreadable target
// differs from the planted bytes.
QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

PlantedName::PlantedName(const QString &name, Planted kind, const QByteArray &theirs)
    : m_name(name), m_kind(kind), m_theirBytes(theirs)
{
    const QByteArray n = QFile::encodeName(name);
    // The target lives in m_theirs's folder; for DanglingLink nothing is written there, so the
    // link dangles.
    m_target = m_theirs.filePath(QStringLiteral("suo.txt"));
    switch (kind) {
    case Planted::LinkToFile: {
        QFile f(m_target);
        if (!f.open(QIODevice::WriteOnly) || f.write(m_theirBytes) != m_theirBytes.size())
            return;
    }
        // After writing the target file, LinkToFile makes the same symlink as DanglingLink.
        [[fallthrough]];
    case Planted::DanglingLink:
        if (::symlink(QFile::encodeName(m_target).constData(), n.constData()) != 0)
            return;
        break;
    case Planted::Fifo:
        if (::mkfifo(n.constData(), 0666) != 0)
            return;
        m_watch = std::thread([this, n] {
            std::unique_lock lock(m_mutex);
            // The predicate is true only once the destructor has asked to stop, and then the
            // thread leaves without touching the FIFO.
            if (m_stop.wait_for(lock, std::chrono::seconds(20), [this] { return m_stopping; }))
                return;
            m_waitedOn = true;
            // Opening both ends without blocking releases any open of the FIFO stuck waiting for
            // the other end. The watcher also records that it had to.
            const int fd = ::open(n.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        break;
    case Planted::Folder:
        if (!QDir().mkpath(name))
            return;
        break;
    case Planted::Socket: {
        // A local socket's name must fit its address: the test folders under /tmp do.
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        // sun_path needs room for the terminating zero, which the zeroed addr supplies, so a name
        // of exactly its size is refused.
        if (size_t(n.size()) >= sizeof addr.sun_path)
            return;
        std::memcpy(addr.sun_path, n.constData(), size_t(n.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0
            || ::listen(m_socket, 1) != 0)
            return;
        break;
    }
    }
    struct stat st {};
    // lstat records the link itself, not its target, so a replaced link shows as a new inode.
    m_valid = ::lstat(n.constData(), &st) == 0;
    m_inode = st.st_ino;
}

PlantedName::~PlantedName()
{
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_watch.joinable()) {
        {
            // m_stopping is set under the mutex before notifying, so the waiting predicate cannot
            // miss it.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_stop.notify_all();
        m_watch.join();
    }
}

std::string PlantedName::changes() const
{
    // An empty result means nothing changed. Each finding ends with "; ".
    std::string out;
    struct stat st {};
    const QByteArray n = QFile::encodeName(m_name);
    if (::lstat(n.constData(), &st) != 0 || st.st_ino != m_inode)
        out += "the name holds something else now; ";
    if (m_waitedOn)
        out += "the FIFO was opened and waited on; ";
    if (m_kind == Planted::LinkToFile || m_kind == Planted::DanglingLink) {
        if (QFile::symLinkTarget(m_name) != m_target)
            out += "the link points elsewhere; ";
        const QStringList there = QDir(m_theirs.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QStringList planted = m_kind == Planted::LinkToFile ? QStringList{QStringLiteral("suo.txt")} : QStringList{};
        if (there != planted)
            out += "the link's folder holds " + there.join(u' ').toStdString() + "; ";
        if (m_kind == Planted::LinkToFile && Contents(m_target) != m_theirBytes)
            out += "the file the link points to was written; ";
    }
    if (m_kind == Planted::Folder && !QDir(m_name).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        out += "the folder is not empty; ";
    return out;
}
