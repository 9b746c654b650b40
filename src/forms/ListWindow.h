#pragma once
// What the list windows share: fixed-width columns, the sorted list of lines that each remember
// the record they were built from, the partial-key match, find-next and the button keys. A list
// may hold a line for every card of a large archive: lines are built as bytes in one array and
// turned into text only where they are shown.
#include "forms/FieldRules.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QListView;
class QWidget;

namespace report {
class Report;
}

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
        copy(m_at, bytes.data(), bytes.size());
        m_at += bytes.size();
        return *this;
    }
    // The field trimmed, then cut or filled with blanks on the right to exactly n characters.
    LineBuilder &pad(std::string_view field, int n)
    {
        const std::string_view text = rt::TrimBytes(field);
        // The blanks first, all n of them (n is most often a constant here), then the text.
        std::memset(m_at, ' ', size_t(n));
        copy(m_at, text.data(), text.size() < size_t(n) ? text.size() : size_t(n));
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
    static void copy(char *to, const char *from, size_t n) { rt::CopyBytes(to, from, n); }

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

// "Courier New" 12, black: the look of every list line.
QFont ListItemFont();

// The lines of a list box, in list order.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setLines(ListLines lines);
    void clear();
    const ListLines &lines() const { return m_lines; }
    void setItemWidth(int width);

private:
    ListLines m_lines;
    int m_itemWidth = 0;
    QFont m_font = ListItemFont();
};

// The list box lstRecords of a list window, driven through its item index as the windows expect.
// A press on the list's empty space leaves the selection as it is, so that a double click there
// loads the selected line as a double click on it does; an arrow of the horizontal scroll bar
// moves the lines a few characters at a time.
class RecordList {
public:
    explicit RecordList(QListView *view);

    // Sorts the lines once, shows them and applies the list box settings
    // (items wider than the list, scroll bars).
    void fill(ListLines lines);
    void clear();
    int count() const;
    // -1 when no line is selected.
    int itemIndex() const;
    // Out of range on an empty list leaves nothing selected.
    void setItemIndex(int index);
    QString line(int index) const;
    qint64 record(int index) const;
    QStringList texts() const;
    QListView *view() const { return m_view; }
    ListLinesModel *model() const { return m_model; }

private:
    QListView *m_view;
    ListLinesModel *m_model;
};

// The items' width after a filling: wider than the list, so long lines run off to the right.
constexpr int kListItemWidth = 1600;
// What one click on an arrow of the horizontal scroll bar moves the lines by.
constexpr int kScrollCharacters = 4;

// --- Partial-key match -------------------------------------------------------------------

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

// --- Find-next ---------------------------------------------------------------------------

// The line find-next selects, or -1 when none contains the key (lower-cased on a-z, it occurs in
// the line lower-cased; an empty key occurs nowhere). A new key is tested from line 0; the same
// key again from the line after selected, wrapping, the start line last.
int FindNextIndex(const ListLines &lines, int selected, const QString &key, const QString &lastKey);

// "Trova" of a list window: the notice on an empty list; otherwise selects the next line that
// holds the text of txtTrova and remembers the key in lastSearchKey.
void FindNext(RecordList &list, const QLineEdit *txtTrova, QString &lastSearchKey);

QString EmptyListNotice();

// A plain message box once window is on the screen (at once when it already is): a window that
// finds a failure as it opens is seen first, with its message over it.
void ShowMessageWhenShown(QWidget *window, const QString &text);

// --- Keys --------------------------------------------------------------------------------

// Return in a field and on a button: FocusOnReturn and ClickOnReturn (FieldRules.h).
// handler runs on a double click anywhere in the list, after the click has set the selection.
void OnDoubleClick(QListView *list, std::function<void()> handler);
// handler runs when the left mouse button goes down on w, before its click.
void OnMouseDown(QWidget *w, std::function<void()> handler);

// --- List report ------------------------------------------------------------------------

// Sets the list report's title, its body to the lines (one memo line each, in list order) and
// the heights of the body and its band, as the list windows print them.
void FillListReport(report::Report &rep, const QString &title, const QStringList &lines);
// Fills, prepares and prints the list report (the print dialog comes first); a print that
// fails after the dialog says so in an error box.
void PrintListReport(report::Report &rep, QWidget *parent, const QString &title, const QStringList &lines);

// --- Window ------------------------------------------------------------------------------

// The common dress of a list window: fixed client size, no title-bar buttons, black-to-white
// gradient, and the panels' look.
void DressListWindow(QWidget *window, const QList<QWidget *> &panels);

} // namespace forms
