#include "forms/rules/ListLines.h"

#include "runtime/Text.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace forms {

QString Pad(const QString &x, int n)
{
    return rt::LeftStr(rt::Trim(x) + QString(n, u' '), n);
}

// --- ListLines ---------------------------------------------------------------------------

namespace {

char16_t FoldAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

// Each byte of a line as a sort key: its character with a-z folded to A-Z, ranked by UTF-16
// code from 1 up, so that comparing keys byte by byte (a missing byte, 0, first) orders the lines
// as comparing their texts does.
const std::array<unsigned char, 256> &SortRanks()
{
    static const std::array<unsigned char, 256> ranks = [] {
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            folded[size_t(b)] = FoldAZ(rt::FromCp1252(&byte, 1).at(0).unicode());
        }
        std::vector<char16_t> codes(folded.begin(), folded.end());
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        std::array<unsigned char, 256> out{};
        for (int b = 0; b < 256; ++b)
            out[size_t(b)] = static_cast<unsigned char>(
                1 + (std::lower_bound(codes.begin(), codes.end(), folded[size_t(b)]) - codes.begin()));
        return out;
    }();
    return ranks;
}

} // namespace

char *ListLines::room(qsizetype bytes)
{
    // The end of the array, where the next line is built.
    // kSlack more: the sort reads eight bytes at a time, past the end of the last line too.
    if (m_used + bytes + kSlack > m_bytes.size())
        m_bytes.resize(qMax(qMax(m_bytes.size() * 2, m_used + bytes + kSlack), qsizetype(1) << 16));
    return m_bytes.data() + m_used;
}

void ListLines::reserve(qint64 lines, qsizetype maxBytes)
{
    // Beyond a gigabyte the array grows as lines come.
    constexpr qint64 kMost = qint64(1) << 30;
    const qint64 bytes = qMin(m_used + lines * maxBytes + kSlack, kMost);
    if (bytes > m_bytes.size())
        m_bytes.resize(bytes);
    m_lines.reserve(size_t(qMin(qint64(m_lines.size()) + lines, kMost / qint64(sizeof(Line)))));
}

void ListLines::add(const QString &text, qint64 record)
{
    const QByteArray bytes = rt::ToCp1252(text);
    add(record, bytes.size(), [&](char *out) {
        return LineBuilder(out).put(std::string_view(bytes.constData(), size_t(bytes.size()))).end();
    });
}

std::string_view ListLines::bytes(qsizetype i) const
{
    const Line &l = m_lines[size_t(i)];
    return std::string_view(m_bytes.constData() + l.offset, size_t(l.length));
}

QString ListLines::text(qsizetype i) const
{
    const std::string_view b = bytes(i);
    return rt::FromCp1252(b.data(), int(b.size()));
}

QStringList ListLines::texts() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(text(i));
    return out;
}

void ListLines::clear()
{
    m_bytes = QByteArray();
    m_used = 0;
    m_lines = {};
}

namespace {

// Eight bytes with a-z changed to A-Z, all at once.
quint64 FoldAZ8(quint64 w)
{
    constexpr quint64 kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    const quint64 low = w & ~kHigh; // below 0x80, so adding stays within each byte
    const quint64 fromA = (low + kOnes * (0x80 - 'a')) & kHigh;
    const quint64 pastZ = (low + kOnes * (0x80 - 'z' - 1)) & kHigh;
    const quint64 lower = fromA & ~pastZ & ~w; // bytes of 0x80 and over are no letters
    return w - (lower >> 2);                   // 0x80 >> 2 is the 0x20 between a and A
}

// How many of the first most bytes of a and b are the same, a-z taken as A-Z. Reads eight bytes
// at a time, up to seven past most (the array of lines has room for them), which count for
// nothing.
qsizetype SharedFolded(const char *a, const char *b, qsizetype most)
{
    for (qsizetype j = 0; j < most; j += 8) {
        const quint64 keep = most - j >= 8 ? ~quint64(0) : (quint64(1) << (8 * (most - j))) - 1;
        const quint64 x = qFromLittleEndian<quint64>(a + j) & keep, y = qFromLittleEndian<quint64>(b + j) & keep;
        if (x == y)
            continue;
        if (const quint64 diff = FoldAZ8(x) ^ FoldAZ8(y))
            return j + std::countr_zero(diff) / 8; // the first byte in memory is the lowest
    }
    return qMax<qsizetype>(most, 0);
}

// Runs this short are sorted by comparing their keys, longer ones a key byte at a time.
constexpr size_t kShortRun = 256;
// Runs this long are dealt out through a second array rather than in place: moving lines about
// in place reaches all over a large run.
constexpr size_t kDealtRun = 1024;
// The bytes of a line that one sort key holds.
constexpr qsizetype kKeyBytes = 8;

// The sort key of the bytes at line, of which length are the line's (any number).
quint64 KeyOf(const std::array<unsigned char, 256> &rank, const unsigned char *at, qsizetype length)
{
    quint64 k = 0;
    if (length >= kKeyBytes) {
        for (qsizetype j = 0; j < kKeyBytes; ++j)
            k = (k << 8) | rank[at[j]];
        return k;
    }
    for (qsizetype j = 0; j < kKeyBytes; ++j)
        k = (k << 8) | (j < length ? rank[at[j]] : 0u);
    return k;
}

} // namespace

quint64 ListLines::sortKey(const char *line, qsizetype length)
{
    return KeyOf(SortRanks(), reinterpret_cast<const unsigned char *>(line), length);
}

void ListLines::sortRun(Line *lines, size_t count, int byte, Line *spare)
{
    // Lines with equal keys need no order among them here: sort() orders them after.
    if (count <= kShortRun) {
        std::sort(lines, lines + count, [](const Line &a, const Line &b) { return a.key < b.key; });
        return;
    }
    // Most significant byte of the key first (byte 7), one byte at a time; the bytes that all
    // the lines share (the blanks that pad a column, a fixed caption) are passed over. A long run
    // is dealt out through spare (room for it, when there is one), a shorter one in place.
    const auto digit = [](const Line &l, int b) { return size_t((l.key >> (8 * b)) & 0xFF); };
    quint64 all = ~quint64(0), any = 0;
    for (size_t i = 0; i < count; ++i) {
        all &= lines[i].key;
        any |= lines[i].key;
    }
    const quint64 differ = (all ^ any) & (byte == 7 ? ~quint64(0) : (quint64(1) << (8 * (byte + 1))) - 1);
    if (differ == 0)
        return;
    byte = (63 - std::countl_zero(differ)) / 8;
    std::array<size_t, 256> sizes{};
    for (size_t i = 0; i < count; ++i)
        ++sizes[digit(lines[i], byte)];
    std::array<size_t, 256> next, end;
    size_t sum = 0;
    for (size_t d = 0; d < 256; ++d) {
        next[d] = sum;
        sum += sizes[d];
        end[d] = sum;
    }
    if (spare && count >= kDealtRun) {
        for (size_t i = 0; i < count; ++i)
            spare[next[digit(lines[i], byte)]++] = lines[i];
        std::memcpy(static_cast<void *>(lines), spare, count * sizeof(Line));
    } else {
        // Each line goes straight to the room of its byte, the one it displaces on from there.
        for (size_t d = 0; d < 256; ++d) {
            while (next[d] < end[d]) {
                Line l = lines[next[d]];
                for (size_t to = digit(l, byte); to != d; to = digit(l, byte))
                    std::swap(l, lines[next[to]++]);
                lines[next[d]++] = l;
            }
        }
    }
    if (byte > 0) {
        for (size_t d = 0, from = 0; d < 256; from = end[d], ++d) {
            if (end[d] - from > 1)
                sortRun(lines + from, end[d] - from, byte - 1, spare);
        }
    }
}

// Hand-made because the plain sort costs more than the whole reading of the archive: on the
// benchmark's 100 000 lines this takes 8 ms (fleet) and 14-18 ms (trips), where every line's key
// folded once and std::stable_sort take 50-55 ms (keys as rank bytes) or 140 ms (keys as QString),
// which would put a search that lists a whole archive at 3.5 to 5 times a raw read of its file,
// against 2 to 3 times with this one.
void ListLines::sort()
{
    // Sorted eight key bytes at a time, most significant first: the lines by the first eight of
    // their folded bytes, then each run that shares them by the next eight that not all of them
    // share, and so on. The lines of a list share long starts (make and model, dates, captions):
    // a comparison of whole lines would go over them again and again, each time reaching into
    // the array for them. Equal lines are put back in the order of adding at the end.
    const size_t n = m_lines.size();
    if (n < 2)
        return;
    const std::array<unsigned char, 256> &rank = SortRanks();
    const char *const bytes = m_bytes.constData();
    constexpr size_t kAhead = 16;

    // How many bytes from depth on every line of a run shares, a-z taken as A-Z: at most the
    // rest of its shortest line. No further than the first lines that differ.
    const auto sharedFrom = [&](const Line *first, size_t count, qsizetype depth) {
        const char *const ref = bytes + first[0].offset + depth;
        qsizetype shared = first[0].length - depth;
        for (size_t i = 1; i < count && shared > 0; ++i) {
            // The lines of a run lie anywhere in the array: ask for the next ones early.
            if (i + kAhead < count)
                __builtin_prefetch(bytes + first[i + kAhead].offset + depth);
            shared = SharedFolded(ref, bytes + first[i].offset + depth, qMin(shared, first[i].length - depth));
        }
        return qMax<qsizetype>(shared, 0);
    };
    // The key of each line of a run from depth.
    const auto keysFrom = [&](Line *first, size_t count, qsizetype depth) {
        for (size_t i = 0; i < count; ++i) {
            if (i + kAhead < count)
                __builtin_prefetch(bytes + first[i + kAhead].offset + depth);
            Line &l = first[i];
            l.key = KeyOf(rank, reinterpret_cast<const unsigned char *>(bytes + l.offset + depth), l.length - depth);
        }
    };

    struct Run {
        size_t from, to;
        qsizetype depth; // -1: the first run, whose keys were taken as its lines were added
    };
    // Left unfilled: it is written before it is read.
    const std::unique_ptr<Line[]> spare(n >= kDealtRun ? new Line[n] : nullptr);
    std::vector<Run> runs{{0, n, -1}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        Line *const first = m_lines.data() + run.from;
        const size_t count = run.to - run.from;
        qsizetype depth = 0;
        if (run.depth >= 0) {
            // What every line of the run shares decides nothing: the keys start after it.
            depth = run.depth + sharedFrom(first, count, run.depth);
            keysFrom(first, count, depth);
        }
        sortRun(first, count, 7, spare.get());
        for (size_t from = 0; from < count;) {
            size_t to = from + 1;
            bool longer = first[from].length > depth + kKeyBytes;
            for (; to < count && first[to].key == first[from].key; ++to)
                longer = longer || first[to].length > depth + kKeyBytes;
            if (to - from > 1) {
                if (longer)
                    runs.push_back({run.from + from, run.from + to, depth + kKeyBytes});
                else // equal lines, back in the order of adding: their order in the array
                    std::sort(first + from, first + to, [](const Line &a, const Line &b) { return a.offset < b.offset; });
            }
            from = to;
        }
    }
}

} // namespace forms
