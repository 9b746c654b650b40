#include "RecordFile.h"

#include "FileIo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

using namespace io;

RecordFile::RecordFile(const QString &path, int recordSize)
    : m_path(path), m_recordSize(recordSize), m_journal(path, recordSize)
{
}

RecordFile::~RecordFile()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

QString RecordFile::journalPath(const QString &path)
{
    return RecordJournal::pathOf(path);
}

void RecordFile::lock(int operation)
{
    int rc;
    do {
        rc = ::flock(m_fd, operation);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        throw ArchiveError(QStringLiteral("lock %1").arg(m_path));
}

void RecordFile::open(Mode mode)
{
    if (m_fd >= 0)
        throw ArchiveError(QStringLiteral("already open"));
    const QByteArray native = NativePath(m_path);
    // Only a file is an archive. Something else under the name (a FIFO, a socket, a device) is
    // not even opened: opening a FIFO wakes whoever waits at its other end, a device may act.
    struct stat st {};
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw ArchiveError(QStringLiteral("open %1: not a file").arg(m_path));
    // Should one be put there meanwhile, the open neither waits (a FIFO) nor takes a terminal.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(native.constData(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        // Created only when missing; a file that exists but cannot be opened is never touched.
        fd = ::open(native.constData(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST)
            fd = ::open(native.constData(), kFlags);
    }
    if (fd < 0)
        throw ArchiveError(QStringLiteral("open %1: %2").arg(m_path, ErrnoText()));
    // A FIFO or a device opens, and would read as an empty archive.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw ArchiveError(QStringLiteral("open %1: not a file").arg(m_path));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const QString why = ErrnoText();
        ::close(fd);
        throw ArchiveError(QStringLiteral("open %1: %2").arg(m_path, why));
    }
    m_fd = fd;
    m_pos = 0;
    m_mode = mode;
    m_count = -1;
    m_blockRecords = 0;
    try {
        lock(mode == WriteAction ? LOCK_EX : LOCK_SH);
        // A journal seen under the lock belongs to a write that was cut off: no live writer
        // holds the lock. Finishing it needs the archive to itself. Whatever holds the journal's
        // name is looked at itself, a link included.
        if (m_journal.present()) {
            if (mode != WriteAction)
                lock(LOCK_EX);
            m_journal.recover(m_fd);
            if (mode != WriteAction)
                lock(LOCK_SH);
        }
    } catch (...) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
        throw;
    }
    // Counted afresh under the lock the action keeps from here on.
    m_count = -1;
}

qint64 RecordFile::count() const
{
    if (m_fd < 0)
        throw ArchiveError(QStringLiteral("not open"));
    // The shared lock of a read action keeps writers out: its count cannot change.
    if (m_mode == ReadAction && m_count >= 0)
        return m_count;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw ArchiveError(QStringLiteral("stat %1").arg(m_path));
    const qint64 n = qint64(st.st_size) / m_recordSize;
    if (m_mode == ReadAction)
        m_count = n;
    return n;
}

void RecordFile::seek(qint64 index)
{
    if (m_fd < 0 || index < 0)
        throw ArchiveError(QStringLiteral("seek %1").arg(index));
    m_pos = index;
}

namespace {
// About a megabyte of records at a time when an archive is read in sequence.
constexpr qint64 kReadAhead = 1 << 20;
} // namespace

const char *RecordFile::fetch()
{
    if (m_fd < 0 || m_pos >= count())
        throw ArchiveError(QStringLiteral("read past the end of %1").arg(m_path));
    if (m_pos >= m_blockFirst && m_pos < m_blockFirst + m_blockRecords)
        return m_block.constData() + (m_pos - m_blockFirst) * m_recordSize;
    // A read action reads ahead once it reads in sequence; a single record (a card shown, on a
    // shared folder perhaps) costs one record. A write action always reads afresh.
    qint64 records = 1;
    if (m_mode == ReadAction && m_blockRecords > 0 && m_pos == m_blockFirst + m_blockRecords)
        records = qMax<qint64>(1, kReadAhead / m_recordSize);
    records = qMin(records, count() - m_pos);
    const qint64 bytes = records * m_recordSize;
    m_block.resize(bytes);
    m_blockRecords = 0;
    if (!ReadAll(m_fd, m_block.data(), bytes, off_t(m_pos) * m_recordSize))
        throw ArchiveError(QStringLiteral("read %1").arg(m_path));
    m_blockFirst = m_pos;
    if (m_mode == ReadAction)
        m_blockRecords = records;
    return m_block.constData();
}

void RecordFile::read(Record &rec)
{
    if (rec.layout().recordSize() != m_recordSize)
        throw ArchiveError(QStringLiteral("read %1 with another record size").arg(m_path));
    std::memcpy(rec.bytes().data(), fetch(), size_t(m_recordSize));
    ++m_pos;
}

RecordView RecordFile::readViewFetched(const RecordLayout &layout)
{
    if (layout.recordSize() != m_recordSize)
        throw ArchiveError(QStringLiteral("read %1 with another record size").arg(m_path));
    const char *at = fetch();
    ++m_pos;
    return RecordView(layout, at);
}

void RecordFile::write(const Record &rec)
{
    if (m_fd < 0 || rec.layout().recordSize() != m_recordSize)
        throw ArchiveError(QStringLiteral("write %1").arg(m_path));
    const qint64 whole = count();
    // Writing past the last record would leave a gap of zeros.
    if (m_pos > whole)
        throw ArchiveError(QStringLiteral("write past the end of %1").arg(m_path));
    if (m_pos < whole)
        m_journal.update(m_fd, m_pos, rec.bytes());
    else
        append(rec.bytes(), whole);
    ++m_pos;
}

void RecordFile::append(const QByteArray &bytes, qint64 wholeRecords)
{
    const off_t at = off_t(wholeRecords) * m_recordSize;
    try {
        WriteAll(m_fd, bytes.constData(), m_recordSize, at, m_path);
        Sync(m_fd, m_path);
    } catch (...) {
        // A save that fails writes nothing: the file ends again with its last whole record.
        if (::ftruncate(m_fd, at) == 0)
            ::fsync(m_fd);
        throw;
    }
}

void RecordFile::close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    m_count = -1;
    m_blockRecords = 0;
    m_block = QByteArray();
    ::flock(fd, LOCK_UN);
    if (::close(fd) != 0)
        throw ArchiveError(QStringLiteral("close %1").arg(m_path));
}

void ReadRecordNumber(const QString &path, qint64 number, Record &rec)
{
    RecordFile file(path, rec.layout().recordSize());
    file.open(RecordFile::ReadAction);
    if (number < 1 || number > file.count())
        throw ArchiveError(QStringLiteral("no record %1").arg(number));
    file.seek(number - 1);
    file.read(rec);
    file.close();
}

} // namespace rt
