#pragma once
// The matching of the list windows: the partial-key match of a search over the records, and the
// find-next over the lines of a list. On QtCore alone.
#include "forms/rules/ListLines.h"
#include "runtime/RecordFile.h"

#include <QList>
#include <QString>
#include <string>
#include <vector>

namespace forms {

// An edit field's text paired with the record field it is searched in.
struct KeyCriterion {
    QString text; // as typed, not trimmed
    int field = 0;
};

// The criteria that are not blank after trimming.
int CountCriteria(const QList<KeyCriterion> &criteria);

// The partial-key match of a search, prepared once for every record it tests: a record is kept
// when at least count of the criteria that are not blank occur, as typed and compared on a-z
// without case, in their fields as stored. With every criterion blank, every record is kept.
class KeyMatch {
public:
    KeyMatch(const QList<KeyCriterion> &criteria, int count);
    bool operator()(const rt::RecordView &rec) const;

private:
    struct Key {
        std::string folded; // Windows-1252, a-z upper-cased
        int field;
        bool possible; // false when a character has no Windows-1252 byte: no field holds it
    };
    std::vector<Key> m_keys;
    int m_count;
    mutable std::string m_scratch; // a field folded, kept from one record to the next
};

// The line find-next selects, or -1 when none contains the key (lower-cased on a-z, it occurs in
// the line lower-cased; an empty key occurs nowhere). A new key is tested from line 0; the same
// key again from the line after selected, wrapping, the start line last.
int FindNextIndex(const ListLines &lines, int selected, const QString &key, const QString &lastKey);

} // namespace forms
