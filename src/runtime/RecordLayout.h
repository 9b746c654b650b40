#pragma once
// Record types: a table of length-prefixed 8-bit text fields, and the records read and
// written through it.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace rt {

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

} // namespace rt
