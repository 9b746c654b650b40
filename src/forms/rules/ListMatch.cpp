#include "forms/rules/ListMatch.h"

#include "runtime/Text.h"

#include <string_view>

namespace forms {

// --- Partial-key match -------------------------------------------------------------------

namespace {

char UpperAZByte(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
char LowerAZByte(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// text in Windows-1252 with a-z or A-Z changed by fold; false when a character has no byte.
template <char (*Fold)(char)>
bool FoldedBytes(const QString &text, std::string &out)
{
    out.resize(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char b = rt::CharToCp1252(text[i]);
        if (b == '?' && text[i] != u'?')
            return false;
        out[size_t(i)] = Fold(char(b));
    }
    return true;
}

// needle, already folded, occurs in haystack folded by fold (into scratch).
template <char (*Fold)(char)>
bool ContainsFolded(std::string_view haystack, std::string_view needle, std::string &scratch)
{
    scratch.resize(haystack.size());
    for (size_t i = 0; i < haystack.size(); ++i)
        scratch[i] = Fold(haystack[i]);
    return std::string_view(scratch).find(needle) != std::string_view::npos;
}

} // namespace

int CountCriteria(const QList<KeyCriterion> &criteria)
{
    int n = 0;
    for (const KeyCriterion &c : criteria)
        if (!rt::Trim(c.text).isEmpty())
            ++n;
    return n;
}

KeyMatch::KeyMatch(const QList<KeyCriterion> &criteria, int count) : m_count(count)
{
    for (const KeyCriterion &c : criteria) {
        if (rt::Trim(c.text).isEmpty())
            continue;
        // The key as typed, blanks included.
        Key k{{}, c.field, true};
        k.possible = FoldedBytes<UpperAZByte>(c.text, k.folded);
        m_keys.push_back(std::move(k));
    }
}

bool KeyMatch::operator()(const rt::RecordView &rec) const
{
    if (m_count <= 0)
        return true;
    int hits = 0;
    for (const Key &k : m_keys) {
        // Against the field as stored, not trimmed.
        if (k.possible && ContainsFolded<UpperAZByte>(rec.raw(k.field), k.folded, m_scratch) && ++hits >= m_count)
            return true;
    }
    return false;
}

// --- Find-next ---------------------------------------------------------------------------

int FindNextIndex(const ListLines &lines, int selected, const QString &key, const QString &lastKey)
{
    const int n = int(lines.size());
    if (n == 0)
        return -1;
    if (selected < 0 || selected >= n)
        selected = 0;
    // An empty key, or one with a character no line can hold, is found nowhere; the lines are
    // still walked as for any key, to the same end.
    std::string folded, scratch;
    const bool possible = !key.isEmpty() && FoldedBytes<LowerAZByte>(key, folded);
    const auto contains = [&](int i) {
        return possible && ContainsFolded<LowerAZByte>(lines.bytes(i), folded, scratch);
    };
    int start, i;
    if (key == lastKey) {
        start = i = selected;
    } else {
        start = i = 0;
        if (contains(0))
            return 0;
    }
    do {
        i = (i + 1) % n;
        if (contains(i))
            return i;
    } while (i != start);
    return -1;
}

} // namespace forms
