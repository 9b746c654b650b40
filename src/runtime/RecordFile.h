#pragma once
// Files of fixed-size records made of length-prefixed 8-bit text fields.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <stdexcept>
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

// One record buffer, all zeros when made.
class Record {
public:
    explicit Record(const RecordLayout &layout);
    const RecordLayout &layout() const { return *m_layout; }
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
// leaves the file as it was. A write action holds an exclusive lock for its duration.
//
// A write is whole or not at all, also when the program is killed half-way. An append that
// fails is cut back to the last whole record. An update in place first puts the new record,
// its number and a checksum into a journal beside the archive (JournalPath), flushed, then
// writes the record and removes the journal; every open finds a journal left by a write that
// did not finish and applies it when it is whole, or drops it when it is not, before anything
// else, so no reader ever sees a record that mixes two versions.
class RecordFile {
public:
    enum Mode { ReadAction, WriteAction };
    RecordFile(const QString &path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    void open(Mode mode);
    int count() const;      // whole records only
    void seek(int index);   // 0-based
    void read(Record &rec); // reads the record at the current index and advances
    bool atEnd() const;
    void write(const Record &rec); // writes whole, flushed to disk, and advances
    int position() const { return m_pos; }
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // The journal of the archive at path.
    static QString JournalPath(const QString &path);

private:
    void lock(int operation);
    void recoverJournal();
    void updateInPlace(const QByteArray &bytes);
    void append(const QByteArray &bytes, qint64 wholeRecords);
    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    int m_pos = 0;
};

} // namespace rt
