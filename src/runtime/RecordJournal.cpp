#include "RecordJournal.h"

#include "ArchiveError.h"
#include "FileIo.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

using namespace io;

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

} // namespace

RecordJournal::RecordJournal(const QString &archivePath, int recordSize)
    : m_archive(archivePath), m_path(pathOf(archivePath)), m_native(NativePath(m_path)), m_recordSize(recordSize)
{
}

QString RecordJournal::pathOf(const QString &archivePath)
{
    return archivePath + QStringLiteral(".journal");
}

bool RecordJournal::present() const
{
    struct stat st {};
    return ::lstat(m_native.constData(), &st) == 0 || errno != ENOENT;
}

void RecordJournal::recover(int archiveFd) const
{
    // Only a regular file of our own is ever a journal. Anything else under its name (a link,
    // a FIFO, a folder) is neither followed, nor opened, nor removed: the action stops with
    // the archive error until someone clears it. The open does not follow a link nor wait on
    // a FIFO put there after the look.
    struct stat st {};
    if (::lstat(m_native.constData(), &st) != 0) {
        if (errno == ENOENT)
            return; // finished by another copy of the program meanwhile
        throw ArchiveError(QStringLiteral("journal of %1: %2").arg(m_archive, ErrnoText()));
    }
    if (!S_ISREG(st.st_mode))
        throw ArchiveError(QStringLiteral("%1 is not a journal").arg(m_path));
    const int jfd = ::open(m_native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (jfd < 0) {
        if (errno == ENOENT)
            return;
        throw ArchiveError(QStringLiteral("journal of %1: %2").arg(m_archive, ErrnoText()));
    }
    QByteArray data;
    {
        FdCloser closer{jfd};
        if (::fstat(jfd, &st) != 0 || !S_ISREG(st.st_mode))
            throw ArchiveError(QStringLiteral("%1 is not a journal").arg(m_path));
        // Any other size is a journal cut short while it was written, before the record was
        // touched (or a file that was never one): it is only removed.
        if (st.st_size == JournalSize1(m_recordSize) || st.st_size == JournalSize2(m_recordSize)) {
            data.resize(qsizetype(st.st_size));
            if (!ReadAll(jfd, data.data(), data.size(), 0))
                throw ArchiveError(QStringLiteral("read %1").arg(m_path));
        }
    }

    const JournalEntry e = ParseJournal(data, m_recordSize);
    // Only whole records are ever updated in place.
    const auto wholeRecords = [&] {
        struct stat archive {};
        if (::fstat(archiveFd, &archive) != 0)
            throw ArchiveError(QStringLiteral("stat %1").arg(m_archive));
        return qint64(archive.st_size) / m_recordSize;
    };
    if (e.index >= 0 && e.index < wholeRecords()) {
        const off_t at = off_t(e.index) * m_recordSize;
        if (e.old.isEmpty()) {
            WriteAll(archiveFd, e.record.constData(), m_recordSize, at, m_archive);
            Sync(archiveFd, m_archive);
        } else {
            QByteArray now(m_recordSize, '\0');
            if (!ReadAll(archiveFd, now.data(), m_recordSize, at))
                throw ArchiveError(QStringLiteral("read %1").arg(m_archive));
            const QByteArray &put = e.put == kPutNew ? e.record : e.old;
            // A record that is neither version nor pieces of both was saved again after the
            // journal was made: the journal is stale and the record stays.
            if (now != put && MadeOfPiecesOf(now, e.old, e.record)) {
                WriteAll(archiveFd, put.constData(), m_recordSize, at, m_archive);
                Sync(archiveFd, m_archive);
            }
        }
    }
    // Applied, cut short before the update began, or stale: either way the archive is whole
    // now, and the journal must go before anything else is read or written.
    if (!RemoveJournal(m_native))
        throw ArchiveError(QStringLiteral("remove %1: %2").arg(m_path, ErrnoText()));
}

void RecordJournal::update(int archiveFd, qint64 index, const QByteArray &record) const
{
    const off_t at = off_t(index) * m_recordSize;
    QByteArray old(m_recordSize, '\0');
    if (!ReadAll(archiveFd, old.data(), m_recordSize, at))
        throw ArchiveError(QStringLiteral("read %1").arg(m_archive));

    const QByteArray entry = MakeJournal(index, old, record);
    // A file of its own, made new: whatever holds the name now (a link, another user's file)
    // loses the name and is never written into. Should something take the name back before
    // the creation, the creation fails.
    RemoveJournal(m_native);
    const int jfd = ::open(m_native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (jfd < 0)
        throw ArchiveError(QStringLiteral("journal of %1: %2").arg(m_archive, ErrnoText()));
    FdCloser closer{jfd};
    try {
        WriteAll(jfd, entry.constData(), entry.size(), 0, m_path);
        Sync(jfd, m_path);
    } catch (...) {
        abandon(archiveFd, jfd, at, old, false);
        throw;
    }
    SyncFolder(m_path);

    try {
        WriteAll(archiveFd, record.constData(), m_recordSize, at, m_archive);
        Sync(archiveFd, m_archive);
    } catch (...) {
        abandon(archiveFd, jfd, at, old, true);
        throw;
    }
    // A journal that cannot be removed would stay beside the archive: the save is undone
    // and reported as failed.
    if (!RemoveJournal(m_native)) {
        const QString why = ErrnoText();
        abandon(archiveFd, jfd, at, old, true);
        throw ArchiveError(QStringLiteral("remove %1: %2").arg(m_path, why));
    }
}

void RecordJournal::abandon(int archiveFd, int jfd, qint64 at, const QByteArray &old, bool recordTouched) const
{
    // The save is reported as failed, so nothing may complete it later. The journal is first
    // turned round to put the old record back (one byte in place: it needs no new room on the
    // disk); then the old record is written back. Where that write fails, the turned journal
    // stays and the next open finishes the rollback.
    const bool turned = ::pwrite(jfd, &kPutOld, 1, off_t(JournalSize2(m_recordSize) - 1)) == 1 && ::fsync(jfd) == 0;
    bool restored = !recordTouched;
    if (recordTouched) {
        try {
            WriteAll(archiveFd, old.constData(), m_recordSize, at, m_archive);
            Sync(archiveFd, m_archive);
            restored = true;
        } catch (const ArchiveError &) {
        }
    }
    if (turned && !restored)
        return;
    // The archive holds the old record, or the journal could not be turned and must not
    // complete the save either way. A journal whose name cannot be removed is emptied, which
    // no open takes for a journal.
    if (!RemoveJournal(m_native) && ::ftruncate(jfd, 0) == 0)
        ::fsync(jfd);
}

} // namespace rt
