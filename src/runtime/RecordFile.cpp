#include "RecordFile.h"

#include "Text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// The journal of an update in place: magic, record size (32 bits), record index (64 bits),
// both little-endian, the record as it was, the new record, the BLAKE2b-256 of everything
// before it, and one state byte outside the sum. The state says which of the two records the
// next open puts in place: the new one (the save goes on) or the old one (the save failed and
// its rollback could not be written). It is the journal's last byte, so a journal cut off
// while being written is short, and turning it round later is one byte written in place.
//
// Journals of the first format (magic ...01) hold the new record only and are applied as they
// always were; a journal left by an earlier version of the program is still completed. The
// two formats differ in their magic and in their size, and both must agree.
constexpr char kJournalMagic1[8] = {'T', 'R', 'G', 'J', 'N', 'L', '0', '1'};
constexpr char kJournalMagic2[8] = {'T', 'R', 'G', 'J', 'N', 'L', '0', '2'};
constexpr int kJournalHeader = 8 + 4 + 8;
constexpr int kJournalSum = 32;
constexpr char kPutNew = 'N';
constexpr char kPutOld = 'O';

QByteArray NativePath(const QString &path) { return QFile::encodeName(path); }

QString Errno() { return QString::fromLocal8Bit(std::strerror(errno)); }

void WriteAll(int fd, const char *data, qint64 size, off_t at, const QString &what)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), at + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ArchiveError(QStringLiteral("write %1: %2").arg(what, n < 0 ? Errno() : QStringLiteral("short")));
        done += n;
    }
}

// False at the end of the file before size bytes.
bool ReadAll(int fd, char *data, qint64 size, off_t at)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), at + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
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
        throw ArchiveError(QStringLiteral("flush %1: %2").arg(what, Errno()));
}

// Makes a new name in the folder of path last across a power failure; where the file system
// cannot do it, the name is as safe as it can be made.
void SyncFolder(const QString &path)
{
    const int dfd = ::open(NativePath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return;
    while (::fsync(dfd) != 0 && errno == EINTR) {
    }
    ::close(dfd);
}

QByteArray JournalSum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

qint64 JournalSize1(int recordSize) { return kJournalHeader + qint64(recordSize) + kJournalSum; }
qint64 JournalSize2(int recordSize) { return kJournalHeader + 2 * qint64(recordSize) + kJournalSum + 1; }

QByteArray MakeJournal(qint64 index, const QByteArray &old, const QByteArray &record)
{
    QByteArray j(kJournalHeader, '\0');
    std::memcpy(j.data(), kJournalMagic2, 8);
    qToLittleEndian<quint32>(quint32(record.size()), j.data() + 8);
    qToLittleEndian<quint64>(quint64(index), j.data() + 12);
    j += old;
    j += record;
    j += JournalSum(j);
    j += kPutNew;
    return j;
}

struct JournalEntry {
    qint64 index = -1;
    QByteArray old;    // empty in a journal of the first format
    QByteArray record; // the new record
    char put = kPutNew;
};

// The entry of a whole journal of records of recordSize bytes, in either format; index -1 for
// anything else (cut short, damaged, not ours).
JournalEntry ParseJournal(const QByteArray &j, int recordSize)
{
    JournalEntry e;
    const bool first = j.size() == JournalSize1(recordSize);
    const bool second = j.size() == JournalSize2(recordSize);
    if (!(first && std::memcmp(j.constData(), kJournalMagic1, 8) == 0)
        && !(second && std::memcmp(j.constData(), kJournalMagic2, 8) == 0))
        return e;
    const quint32 size = qFromLittleEndian<quint32>(j.constData() + 8);
    const quint64 index = qFromLittleEndian<quint64>(j.constData() + 12);
    if (size != quint32(recordSize) || index > quint64(INT64_MAX / size))
        return e;
    const qsizetype body = kJournalHeader + (second ? 2 : 1) * qsizetype(size);
    if (JournalSum(j.left(body)) != j.mid(body, kJournalSum))
        return e;
    if (second) {
        e.put = j.at(body + kJournalSum);
        if (e.put != kPutNew && e.put != kPutOld)
            return e;
        e.old = j.mid(kJournalHeader, size);
    }
    e.record = j.mid(body - qsizetype(size), size);
    e.index = qint64(index);
    return e;
}

// Whether every byte of now is the byte of a or of b in its place: a record as a write of b
// over a, or of a over b, leaves it when cut off anywhere.
bool MadeOfPiecesOf(const QByteArray &now, const QByteArray &a, const QByteArray &b)
{
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now[i] != a[i] && now[i] != b[i])
            return false;
    return true;
}

// Removes the journal's name, and only its name; false when it is still there.
bool RemoveJournal(const QByteArray &journal)
{
    return ::unlink(journal.constData()) == 0 || errno == ENOENT;
}

// Closes a file descriptor at the end of its scope.
struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString ArchiveErrorMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")
         + QStringLiteral("\n\r\n\r")
         + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

ArchiveError::ArchiveError(const QString &detail)
    : std::runtime_error(detail.toStdString())
{
}

RecordLayout::RecordLayout(std::initializer_list<FieldDef> fields, int recordSize)
    : m_fields(fields), m_recordSize(recordSize)
{
    // Fields lie back to back and inside the record: a wrong table is a programming error.
    int next = 0;
    for (const FieldDef &f : m_fields) {
        if (f.offset != next || f.width < 0 || f.width > 255)
            throw std::logic_error(std::string("bad field table at ") + f.name);
        next = f.offset + 1 + f.width;
    }
    if (next > recordSize)
        throw std::logic_error("field table larger than the record");
}

int RecordLayout::indexOf(const char *name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (std::strcmp(m_fields[i].name, name) == 0)
            return int(i);
    return -1;
}

Record::Record(const RecordLayout &layout)
    : m_layout(&layout), m_bytes(layout.recordSize(), '\0')
{
}

void Record::clear()
{
    m_bytes.fill('\0');
}

int Record::checkedIndex(const char *name) const
{
    const int i = m_layout->indexOf(name);
    if (i < 0)
        throw std::logic_error(std::string("no field ") + name);
    return i;
}

QString RecordView::rawText(int field) const
{
    const std::string_view b = raw(field);
    return FromCp1252(b.data(), int(b.size()));
}

QString RecordView::text(int field) const
{
    // Each character is one byte, and the codes 0 to 32 are the same in both: trimming the
    // bytes is trimming the text.
    const std::string_view b = trimmed(field);
    return FromCp1252(b.data(), int(b.size()));
}

int RecordView::flag(int field) const
{
    const std::string_view t = trimmed(field);
    if (t == std::string_view("S\xEC", 2))
        return 1;
    if (t == std::string_view("No", 2))
        return 0;
    return -1;
}

QString Record::rawText(int field) const { return view().rawText(field); }
QString Record::text(int field) const { return view().text(field); }
QString Record::text(const char *name) const { return text(checkedIndex(name)); }

void Record::setText(int field, const QString &value)
{
    const FieldDef &f = m_layout->field(field);
    const QByteArray bytes = ToCp1252(Trim(value)).left(f.width);
    m_bytes[f.offset] = static_cast<char>(bytes.size());
    std::memcpy(m_bytes.data() + f.offset + 1, bytes.constData(), size_t(bytes.size()));
}

void Record::setText(const char *name, const QString &value) { setText(checkedIndex(name), value); }

void Record::setFlag(int field, bool yes)
{
    const FieldDef &f = m_layout->field(field);
    static const char si[3] = {0x02, 0x53, char(0xEC)};
    static const char no[3] = {0x02, 0x4E, 0x6F};
    std::memcpy(m_bytes.data() + f.offset, yes ? si : no, size_t(qMin(3, f.width + 1)));
}

int Record::flag(int field) const
{
    return view().flag(field);
}

RecordFile::RecordFile(const QString &path, int recordSize)
    : m_path(path), m_recordSize(recordSize)
{
}

RecordFile::~RecordFile()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

QString RecordFile::JournalPath(const QString &path)
{
    return path + QStringLiteral(".journal");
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
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Created only when missing; a file that exists but cannot be opened is never touched.
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    }
    if (fd < 0)
        throw ArchiveError(QStringLiteral("open %1: %2").arg(m_path, Errno()));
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
        struct stat st {};
        if (::lstat(NativePath(JournalPath(m_path)).constData(), &st) == 0 || errno != ENOENT) {
            if (mode != WriteAction)
                lock(LOCK_EX);
            recoverJournal();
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

void RecordFile::recoverJournal()
{
    const QString journalPath = JournalPath(m_path);
    const QByteArray journal = NativePath(journalPath);
    // Only a regular file of our own is ever a journal. Anything else under its name (a link,
    // a FIFO, a folder) is neither followed, nor opened, nor removed: the action stops with
    // the archive error until someone clears it. The open does not follow a link nor wait on
    // a FIFO put there after the look.
    struct stat st {};
    if (::lstat(journal.constData(), &st) != 0) {
        if (errno == ENOENT)
            return; // finished by another copy of the program meanwhile
        throw ArchiveError(QStringLiteral("journal of %1: %2").arg(m_path, Errno()));
    }
    if (!S_ISREG(st.st_mode))
        throw ArchiveError(QStringLiteral("%1 is not a journal").arg(journalPath));
    const int jfd = ::open(journal.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (jfd < 0) {
        if (errno == ENOENT)
            return;
        throw ArchiveError(QStringLiteral("journal of %1: %2").arg(m_path, Errno()));
    }
    QByteArray data;
    {
        FdCloser closer{jfd};
        if (::fstat(jfd, &st) != 0 || !S_ISREG(st.st_mode))
            throw ArchiveError(QStringLiteral("%1 is not a journal").arg(journalPath));
        // Any other size is a journal cut short while it was written, before the record was
        // touched (or a file that was never one): it is only removed.
        if (st.st_size == JournalSize1(m_recordSize) || st.st_size == JournalSize2(m_recordSize)) {
            data.resize(qsizetype(st.st_size));
            if (!ReadAll(jfd, data.data(), data.size(), 0))
                throw ArchiveError(QStringLiteral("read %1").arg(journalPath));
        }
    }

    const JournalEntry e = ParseJournal(data, m_recordSize);
    // Only whole records are ever updated in place.
    if (e.index >= 0 && e.index < count()) {
        const off_t at = off_t(e.index) * m_recordSize;
        if (e.old.isEmpty()) {
            WriteAll(m_fd, e.record.constData(), m_recordSize, at, m_path);
            Sync(m_fd, m_path);
        } else {
            QByteArray now(m_recordSize, '\0');
            if (!ReadAll(m_fd, now.data(), m_recordSize, at))
                throw ArchiveError(QStringLiteral("read %1").arg(m_path));
            const QByteArray &put = e.put == kPutNew ? e.record : e.old;
            // A record that is neither version nor pieces of both was saved again after the
            // journal was made: the journal is stale and the record stays.
            if (now != put && MadeOfPiecesOf(now, e.old, e.record)) {
                WriteAll(m_fd, put.constData(), m_recordSize, at, m_path);
                Sync(m_fd, m_path);
            }
        }
    }
    // Applied, cut short before the update began, or stale: either way the archive is whole
    // now, and the journal must go before anything else is read or written.
    if (!RemoveJournal(journal))
        throw ArchiveError(QStringLiteral("remove %1: %2").arg(journalPath, Errno()));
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
        updateInPlace(rec.bytes());
    else
        append(rec.bytes(), whole);
    ++m_pos;
}

void RecordFile::updateInPlace(const QByteArray &bytes)
{
    const off_t at = off_t(m_pos) * m_recordSize;
    QByteArray old(m_recordSize, '\0');
    if (!ReadAll(m_fd, old.data(), m_recordSize, at))
        throw ArchiveError(QStringLiteral("read %1").arg(m_path));

    const QString journalPath = JournalPath(m_path);
    const QByteArray journal = NativePath(journalPath);
    const QByteArray entry = MakeJournal(m_pos, old, bytes);
    // A file of its own, made new: whatever holds the name now (a link, another user's file)
    // loses the name and is never written into. Should something take the name back before
    // the creation, the creation fails.
    RemoveJournal(journal);
    const int jfd = ::open(journal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (jfd < 0)
        throw ArchiveError(QStringLiteral("journal of %1: %2").arg(m_path, Errno()));
    FdCloser closer{jfd};
    try {
        WriteAll(jfd, entry.constData(), entry.size(), 0, journalPath);
        Sync(jfd, journalPath);
    } catch (...) {
        abandonUpdate(jfd, journal, at, old, false);
        throw;
    }
    SyncFolder(journalPath);

    try {
        WriteAll(m_fd, bytes.constData(), m_recordSize, at, m_path);
        Sync(m_fd, m_path);
    } catch (...) {
        abandonUpdate(jfd, journal, at, old, true);
        throw;
    }
    // A journal that cannot be removed would stay beside the archive: the save is undone
    // and reported as failed.
    if (!RemoveJournal(journal)) {
        const QString why = Errno();
        abandonUpdate(jfd, journal, at, old, true);
        throw ArchiveError(QStringLiteral("remove %1: %2").arg(journalPath, why));
    }
}

void RecordFile::abandonUpdate(int jfd, const QByteArray &journal, qint64 at, const QByteArray &old, bool recordTouched)
{
    // The save is reported as failed, so nothing may complete it later. The journal is first
    // turned round to put the old record back (one byte in place: it needs no new room on the
    // disk); then the old record is written back. Where that write fails, the turned journal
    // stays and the next open finishes the rollback.
    const bool turned = ::pwrite(jfd, &kPutOld, 1, off_t(JournalSize2(m_recordSize) - 1)) == 1 && ::fsync(jfd) == 0;
    bool restored = !recordTouched;
    if (recordTouched) {
        try {
            WriteAll(m_fd, old.constData(), m_recordSize, at, m_path);
            Sync(m_fd, m_path);
            restored = true;
        } catch (const ArchiveError &) {
        }
    }
    if (turned && !restored)
        return;
    // The archive holds the old record, or the journal could not be turned and must not
    // complete the save either way. A journal whose name cannot be removed is emptied, which
    // no open takes for a journal.
    if (!RemoveJournal(journal) && ::ftruncate(jfd, 0) == 0)
        ::fsync(jfd);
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

} // namespace rt
