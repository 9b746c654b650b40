/*
 * Checks a table of fields and reads and writes length-prefixed 8-bit fields in record buffers.
 * RecordLayout holds the table; Record owns the bytes and keeps a pointer to its layout, so the
 * layout must outlive every Record built on it. Record's readers build a RecordView over the
 * buffer and decode with Text's code-page functions. Field names are looked up by a linear scan on
 * each call.
 */
#include "RecordLayout.h"

#include "Text.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace rt {

// Example: fields {a,0,10} and {b,11,5} give next = 0+1+10 = 11, b's offset, then 17, so
// recordSize must be at least 17. A width above 255 cannot be counted in one length byte.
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
    // The first field of a name wins where names repeat; name must be a C string, as strcmp reads
    // it.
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
    // An unknown name is a logic_error here, where indexOf only returns -1.
    if (i < 0)
        throw std::logic_error(std::string("no field ") + name);
    return i;
}

QString RecordView::rawText(int field) const
{
    // Blanks and control bytes are kept, unlike text().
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
    // The bytes are trimmed first, so a stored " No" with length 3 is still 0.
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
    // Example: width 5 and "  abcdefg " trim to 7 bytes, cut to "abcde", length byte 5; one byte
    // per character, so cutting bytes cuts characters.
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
    // At most the length byte and width text bytes are copied: with width 1 only the length byte
    // and the first letter.
    std::memcpy(m_bytes.data() + f.offset, yes ? si : no, size_t(qMin(3, f.width + 1)));
}

int Record::flag(int field) const
{
    return view().flag(field);
}

} // namespace rt
