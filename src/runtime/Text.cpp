/*
 * Converts between Windows-1252 bytes and UTF-16, one byte per UTF-16 unit each way, and provides
 * the trimming, a-z-only case and 1-based substring rules. Only bytes 0x80 to 0x9F go through
 * kHigh; every other byte is the code unit of the same value. Encoding searches the same table
 * backwards, so a byte decoded and encoded again comes back unchanged.
 */
#include "Text.h"

#include <array>

namespace rt {
namespace {

// Unicode of the bytes 0x80-0x9F; 0 marks the five codes Windows-1252 leaves undefined,
// which are mapped to the C1 control of the same value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ByteToUnicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) {
        const char16_t u = kHigh[b - 0x80];
        // A 0 entry returns the byte's own value, the C1 control at that position.
        return u ? u : char16_t(b);
    }
    return char16_t(b);
}

char16_t upperAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
char16_t lowerAZ(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

} // namespace

unsigned char CharToCp1252(QChar qc)
{
    const char16_t c = qc.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        // A control in 0x80 to 0x9F whose entry is not 0 matches neither test and becomes '?'.
        if (kHigh[i] == c)
            return static_cast<unsigned char>(0x80 + i);
        if (kHigh[i] == 0 && c == 0x80 + i)
            return static_cast<unsigned char>(c);
    }
    return '?';
}

bool IsCp1252(QChar c)
{
    // '?' encodes as '?' too, so it is checked apart from an unknown character.
    return c == u'?' || CharToCp1252(c) != '?';
}

QByteArray ToCp1252(const QString &s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s)
        out.append(static_cast<char>(CharToCp1252(c)));
    return out;
}

QString FromCp1252(const char *data, int len)
{
    QString out;
    out.reserve(len);
    for (int i = 0; i < len; ++i)
        out.append(QChar(ByteToUnicode(static_cast<unsigned char>(data[i]))));
    return out;
}

QString FromCp1252(const QByteArray &bytes)
{
    return FromCp1252(bytes.constData(), int(bytes.size()));
}

QString Trim(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

QString UpperAZ(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        c = QChar(upperAZ(c.unicode()));
    return out;
}

QString LowerAZ(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        c = QChar(lowerAZ(c.unicode()));
    return out;
}

int CompareTextAZ(const QString &a, const QString &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Only a-z are raised, so accented letters compare by their code; "abc" against "ABD"
        // gives -1 at the third unit.
        const char16_t x = upperAZ(a[i].unicode()), y = upperAZ(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    // On a common prefix the shorter text sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ContainsAZ(const QString &haystack, const QString &needle)
{
    return UpperAZ(haystack).contains(UpperAZ(needle), Qt::CaseSensitive);
}

QString LeftStr(const QString &s, int n)
{
    // QString::left returns the whole text for a negative n; the guard makes it empty instead.
    return n <= 0 ? QString() : s.left(n);
}

QString RightStr(const QString &s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

QString MidStr(const QString &s, int start, int count)
{
    if (count <= 0)
        return QString();
    // A start of 1 or less begins at the first character: MidStr("abcdef", 2, 3) takes mid(1, 3),
    // "bcd".
    const qsizetype from = qMax(start, 1) - 1;
    if (from >= s.size())
        return QString();
    return s.mid(from, count);
}

bool IsStrANumber(const QString &s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace rt
