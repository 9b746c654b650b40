#pragma once
// The journal that makes an update in place of an archive record whole or not at all.
#include <QByteArray>
#include <QString>

namespace rt {

// The journal of one archive of records of recordSize bytes, a file beside it (PathOf).
//
// An update in place first puts the record as it was, the new record, its number and a
// checksum into the journal, a new file made for it and flushed, then writes the record and
// removes the journal. Every open finds a journal left by a write that did not finish, before
// anything else: a whole one is applied while the record in place is still the old version,
// the new one or pieces of both, and dropped otherwise (a later save replaced the record); one
// cut short is dropped. An update that fails puts the old record back, and where it cannot, it
// turns its journal round so that the next open does, never completing the failed save.
// Anything under the journal's name that is not a regular file, or a journal that cannot be
// applied and removed, fails the action with an ArchiveError and leaves the archive as it is.
//
// The archive's file descriptor is handed in by its owner, which holds the exclusive lock on
// it for the whole of recover and update.
class RecordJournal {
public:
    RecordJournal(const QString &archivePath, int recordSize);

    // The journal of the archive at path.
    static QString pathOf(const QString &archivePath);

    // Whether anything holds the journal's name, a link included: a write was cut off.
    bool present() const;
    // Applies or drops the journal left by a write that was cut off, and removes it.
    void recover(int archiveFd) const;
    // Writes record over the whole record at index, through the journal.
    void update(int archiveFd, qint64 index, const QByteArray &record) const;

private:
    void abandon(int archiveFd, int journalFd, qint64 at, const QByteArray &old, bool recordTouched) const;

    QString m_archive; // the archive's path, for the error texts
    QString m_path;    // the journal's
    QByteArray m_native;
    int m_recordSize;
};

} // namespace rt
