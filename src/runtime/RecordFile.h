#pragma once
// Files of fixed-size records: the archives.
#include "ArchiveError.h"
#include "RecordJournal.h"
#include "RecordLayout.h"

#include <QByteArray>
#include <QString>

namespace rt {

// One archive opened for one action; closed by close() or when it goes out of scope.
// A missing file is created empty; any other failure to open is an ArchiveError and
// leaves the file as it was. Only a regular file (or a link to one) is an archive: a FIFO, a
// socket, a device or a folder under the name is an ArchiveError, found without waiting. A
// write action holds an exclusive lock for its duration, a read action a shared one, so the
// count of a read action is taken once and its records are read ahead in large blocks. Counts
// and indexes are 64-bit: an archive may pass 2^31 records.
//
// A write is whole or not at all, also when the program is killed half-way. An append that
// fails is cut back to the last whole record. An update in place goes through the archive's
// journal (RecordJournal, beside it at JournalPath), and every open, under its lock, first
// finishes or drops a journal left by a write that did not finish.
class RecordFile {
public:
    enum Mode { ReadAction, WriteAction };
    RecordFile(const QString &path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    void open(Mode mode);
    qint64 count() const;    // whole records only
    void seek(qint64 index); // 0-based
    void read(Record &rec);  // reads the record at the current index and advances
    // The record at the current index in place, valid until the next read, seek or close; advances.
    RecordView readView(const RecordLayout &layout)
    {
        // Most records of a read in sequence are already in the block read ahead.
        if (m_pos >= m_blockFirst && m_pos < m_blockFirst + m_blockRecords && layout.recordSize() == m_recordSize)
            return RecordView(layout, m_block.constData() + (m_pos++ - m_blockFirst) * m_recordSize);
        return readViewFetched(layout);
    }
    bool atEnd() const
    {
        // A read action's count, once taken, stands for the whole action.
        return m_pos >= (m_count >= 0 ? m_count : count());
    }
    void write(const Record &rec); // writes whole, flushed to disk, and advances
    qint64 position() const { return m_pos; }
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // The journal of the archive at path.
    static QString journalPath(const QString &path);

private:
    // The bytes of the record at the current index.
    const char *fetch();
    RecordView readViewFetched(const RecordLayout &layout);
    void lock(int operation);
    void append(const QByteArray &bytes, qint64 wholeRecords);

    QString m_path;
    int m_recordSize;
    RecordJournal m_journal;
    int m_fd = -1;
    qint64 m_pos = 0;
    Mode m_mode = ReadAction;
    mutable qint64 m_count = -1; // a read action's count, once taken; -1 otherwise
    QByteArray m_block;          // records read ahead, from m_blockFirst on
    qint64 m_blockFirst = 0;
    qint64 m_blockRecords = 0;
};

// Reads record number (1-based) of the archive at path afresh into rec, in a read action of its
// own; an ArchiveError when it cannot or when the archive holds no such record.
void ReadRecordNumber(const QString &path, qint64 number, Record &rec);

// The same for a record type of its own (TSchedaAutomezzo, TSchedaViaggio).
template <class Rec>
Rec ReadRecordNumber(const QString &path, qint64 number)
{
    Rec rec;
    ReadRecordNumber(path, number, rec);
    return rec;
}

} // namespace rt
