#pragma once
// Files of fixed-size records made of length-prefixed 8-bit text fields.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace rt {

// The archive error text: two sentences joined by LF, CR, LF, CR.
QString ArchiveErrorMessage();

// Any failure of an archive action.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString &detail);
};

struct FieldDef {
    const char *name;
    int offset; // of the length byte
    int width;  // room for text, in bytes
};

// One table of fields per record type.
class RecordLayout {
public:
    RecordLayout(std::initializer_list<FieldDef> fields, int recordSize);
    int recordSize() const { return m_recordSize; }
    int fieldCount() const { return int(m_fields.size()); }
    const FieldDef &field(int i) const { return m_fields.at(size_t(i)); }
    int indexOf(const char *name) const; // -1 when absent

private:
    std::vector<FieldDef> m_fields;
    int m_recordSize;
};

// The bytes of one record where they lie (a record buffer, or what an archive read ahead), read
// in place without a copy.
class RecordView {
public:
    RecordView(const RecordLayout &layout, const char *data) : m_layout(&layout), m_data(data) {}
    const RecordLayout &layout() const { return *m_layout; }
    const char *data() const { return m_data; }

    // The counted bytes of a field as stored, Windows-1252; never more than the field's width.
    std::string_view raw(int field) const
    {
        const FieldDef &f = m_layout->field(field);
        const int len = static_cast<unsigned char>(m_data[f.offset]);
        return std::string_view(m_data + f.offset + 1, size_t(len > f.width ? f.width : len));
    }
    // The same without the codes 0 to 32 at both ends.
    std::string_view trimmed(int field) const;
    // Decoded and trimmed.
    QString text(int field) const;
    // Decoded, not trimmed.
    QString rawText(int field) const;
    // 1 for "Sì", 0 for "No", -1 for anything else.
    int flag(int field) const;

private:
    const RecordLayout *m_layout;
    const char *m_data;
};

// bytes without the codes 0 to 32 at both ends: the trimming rule on Windows-1252 text.
inline std::string_view TrimBytes(std::string_view bytes)
{
    size_t b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return bytes.substr(b, e - b);
}

inline std::string_view RecordView::trimmed(int field) const
{
    return TrimBytes(raw(field));
}

// One record buffer, all zeros when made.
class Record {
public:
    explicit Record(const RecordLayout &layout);
    const RecordLayout &layout() const { return *m_layout; }
    RecordView view() const { return RecordView(*m_layout, m_bytes.constData()); }
    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }
    void clear();

    // Reading: the counted bytes (never more than the width), decoded and trimmed.
    QString text(int field) const;
    QString text(const char *name) const;
    // The counted bytes decoded, not trimmed.
    QString rawText(int field) const;
    // Writing: trimmed, Windows-1252, cut to the width; the bytes after the text are left alone.
    void setText(int field, const QString &value);
    void setText(const char *name, const QString &value);

    // Flags: "Sì" is 02 53 EC, "No" is 02 4E 6F, copied as they are.
    void setFlag(int field, bool yes);
    // 1 for "Sì", 0 for "No", -1 for anything else.
    int flag(int field) const;

private:
    int checkedIndex(const char *name) const;
    const RecordLayout *m_layout;
    QByteArray m_bytes;
};

// One archive opened for one action; closed by close() or when it goes out of scope.
// A missing file is created empty; any other failure to open is an ArchiveError and
// leaves the file as it was. A write action holds an exclusive lock for its duration, a read
// action a shared one, so the count of a read action is taken once and its records are read
// ahead in large blocks. Counts and indexes are 64-bit: an archive may pass 2^31 records.
//
// A write is whole or not at all, also when the program is killed half-way. An append that
// fails is cut back to the last whole record. An update in place first puts the record as it
// was, the new record, its number and a checksum into a journal beside the archive
// (JournalPath), a new file made for it and flushed, then writes the record and removes the
// journal. Every open finds a journal left by a write that did not finish, before anything
// else: a whole one is applied while the record in place is still the old version, the new
// one or pieces of both, and dropped otherwise (a later save replaced the record); one cut
// short is dropped. An update that fails puts the old record back, and where it cannot, it
// turns its journal round so that the next open does, never completing the failed save.
// Anything under the journal's name that is not a regular file, or a journal that cannot be
// applied and removed, fails the open with an ArchiveError and leaves the archive as it is.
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
    static QString JournalPath(const QString &path);

private:
    // The bytes of the record at the current index.
    const char *fetch();
    RecordView readViewFetched(const RecordLayout &layout);
    void lock(int operation);
    void recoverJournal();
    void updateInPlace(const QByteArray &bytes);
    void abandonUpdate(int journalFd, const QByteArray &journal, qint64 at, const QByteArray &old, bool recordTouched);
    void append(const QByteArray &bytes, qint64 wholeRecords);

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    qint64 m_pos = 0;
    Mode m_mode = ReadAction;
    mutable qint64 m_count = -1; // a read action's count, once taken; -1 otherwise
    QByteArray m_block;          // records read ahead, from m_blockFirst on
    qint64 m_blockFirst = 0;
    qint64 m_blockRecords = 0;
};

} // namespace rt
