#pragma once
// The lines of a list window: fixed-width columns, and the sorted list of lines that each
// remember the record they were built from. A list may hold a line for every card of a large
// archive: lines are built as bytes in one array and turned into text only where they are shown.
// On QtCore alone.
#include "runtime/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace forms {

// The trimmed x cut or filled with blanks on the right to exactly n characters.
QString Pad(const QString &x, int n);

// Builds one list line of Windows-1252 bytes straight into a buffer sized for it beforehand (room
// for every piece whole: a piece is cut only after it is put).
class LineBuilder {
public:
    explicit LineBuilder(char *at) : m_at(at) {}
    // The bytes as they are.
    LineBuilder &put(std::string_view bytes)
    {
        std::memcpy(m_at, bytes.data(), bytes.size());
        m_at += bytes.size();
        return *this;
    }
    // The field trimmed, then cut or filled with blanks on the right to exactly n characters.
    LineBuilder &pad(std::string_view field, int n)
    {
        const std::string_view text = rt::TrimBytes(field);
        // The blanks first, all n of them (n is most often a constant here), then the text.
        std::memset(m_at, ' ', size_t(n));
        std::memcpy(m_at, text.data(), text.size() < size_t(n) ? text.size() : size_t(n));
        m_at += n;
        return *this;
    }
    // What was put since from, cut or filled with blanks on the right to exactly n characters.
    LineBuilder &fit(char *from, int n)
    {
        if (m_at - from < n)
            std::memset(m_at, ' ', size_t(from + n - m_at));
        m_at = from + n;
        return *this;
    }
    char *end() const { return m_at; }

private:
    char *m_at;
};

// The lines of a list, held once: their Windows-1252 bytes in one array, in the order of adding,
// each with the 1-based number of the record it was built from.
class ListLines {
public:
    // Adds the line that build(char *out) writes, at most maxBytes, returning its end.
    template <class Build>
    void add(qint64 record, qsizetype maxBytes, Build build)
    {
        // Built in place at the end of the array; every line takes a byte at least, so that its
        // place in the array stands for its order of adding.
        char *const at = room(maxBytes > 0 ? maxBytes : 1);
        const qsizetype length = build(at) - at;
        const qsizetype offset = m_used;
        m_used += length > 0 ? length : 1;
        // The line's first sort key, taken while its bytes are at hand.
        m_lines.push_back({offset, length, record, sortKey(at, length)});
    }
    // A line given as text (Windows-1252 holds every character of a list line).
    void add(const QString &text, qint64 record);
    // Room for lines of at most maxBytes each, taken once (memory is used only as lines fill it).
    void reserve(qint64 lines, qsizetype maxBytes);

    qsizetype size() const { return qsizetype(m_lines.size()); }
    bool empty() const { return m_lines.empty(); }
    std::string_view bytes(qsizetype i) const;
    QString text(qsizetype i) const;
    qint64 record(qsizetype i) const { return m_lines[size_t(i)].record; }
    QStringList texts() const;

    // Ascending order of whole lines by UTF-16 code, a-z compared as A-Z; a line that starts a
    // longer one comes first; equal lines keep the order in which they were added. The key of
    // each line is folded once, not at every comparison.
    void sort();
    void clear();

private:
    struct Line {
        qsizetype offset; // in the array
        qsizetype length;
        qint64 record;
        quint64 key; // for sort(): eight folded bytes of the line, from the depth being sorted
    };
    // Bytes kept free after the last line.
    static constexpr qsizetype kSlack = 8;
    char *room(qsizetype bytes);
    // The eight bytes of a line from its start as a sort key (see sort()).
    static quint64 sortKey(const char *line, qsizetype length);
    static void sortRun(Line *lines, size_t count, int byte, Line *spare);

    QByteArray m_bytes; // used up to m_used
    qsizetype m_used = 0;
    std::vector<Line> m_lines;
};

// Reads the archive at path (records of layout) from the first record to the last, adding the
// line write(record, out) makes, at most lineRoom bytes, of every record that keep() accepts,
// with its number. On a failure the lines read so far stay in out, the archive is closed and the
// rt::ArchiveError goes on to the caller.
template <class Write>
void ReadListLines(const QString &path, const rt::RecordLayout &layout, qsizetype lineRoom,
                   const std::function<bool(const rt::RecordView &)> &keep, Write write, ListLines &out)
{
    rt::RecordFile file(path, layout.recordSize());
    file.open(rt::RecordFile::ReadAction);
    out.reserve(file.count(), lineRoom);
    while (!file.atEnd()) {
        const rt::RecordView rec = file.readView(layout);
        if (keep(rec))
            out.add(file.position(), lineRoom, [&rec, &write](char *at) { return write(rec, at); });
    }
    file.close();
}

} // namespace forms
