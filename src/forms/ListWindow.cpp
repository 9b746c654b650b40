#include "ListWindow.h"

#include "dialogs/Dialogs.h"
#include "FieldRules.h"
#include "report/Report.h"
#include "runtime/Text.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListView>
#include <QScrollBar>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace forms {

using namespace dialogs;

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

QFont ListItemFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(12);
    return f;
}

// --- ListLinesModel ----------------------------------------------------------------------

int ListLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ListLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_lines.text(index.row());
    case Qt::UserRole:
        return m_lines.record(index.row());
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QColor(0xFF000000u);
    case Qt::SizeHintRole:
        if (m_itemWidth > 0)
            return QSize(m_itemWidth, QFontMetrics(m_font).height() + 6);
        return {};
    default:
        return {};
    }
}

void ListLinesModel::setLines(ListLines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ListLinesModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_itemWidth = 0;
    endResetModel();
}

void ListLinesModel::setItemWidth(int width)
{
    m_itemWidth = width;
    if (!m_lines.empty())
        emit dataChanged(index(0), index(int(m_lines.size()) - 1), {Qt::SizeHintRole});
}

// --- RecordList --------------------------------------------------------------------------

namespace {

// Keeps a press (and its release) on the list's empty space from the view, which would clear
// the selection with it.
class EmptySpacePress : public QObject {
public:
    explicit EmptySpacePress(QListView *view) : QObject(view), m_view(view) { view->viewport()->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            m_kept = !m_view->indexAt(static_cast<QMouseEvent *>(e)->position().toPoint()).isValid();
            return m_kept;
        case QEvent::MouseButtonRelease: {
            const bool kept = m_kept;
            m_kept = false;
            return kept;
        }
        default:
            return false;
        }
    }

private:
    QListView *m_view;
    bool m_kept = false;
};

} // namespace

RecordList::RecordList(QListView *view)
    : m_view(view), m_model(new ListLinesModel(view))
{
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line has the same height and width: the view need not measure 100 000 of them.
    m_view->setUniformItemSizes(true);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Set here, the step stays: the view would make it the whole width of a line.
    m_view->horizontalScrollBar()->setSingleStep(kScrollCharacters * QFontMetrics(ListItemFont()).horizontalAdvance(u'0'));
    new EmptySpacePress(m_view);
}

void RecordList::fill(ListLines lines)
{
    lines.sort();
    m_model->setLines(std::move(lines));
    m_model->setItemWidth(kListItemWidth);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void RecordList::clear()
{
    m_model->clear();
}

int RecordList::count() const
{
    return m_model->rowCount();
}

int RecordList::itemIndex() const
{
    const QModelIndex cur = m_view->currentIndex();
    if (!cur.isValid() || !m_view->selectionModel()->isSelected(cur))
        return -1;
    return cur.row();
}

void RecordList::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        m_view->selectionModel()->clearSelection();
        m_view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex mi = m_model->index(index);
    m_view->selectionModel()->setCurrentIndex(mi, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(mi);
}

QString RecordList::line(int index) const
{
    return (index >= 0 && index < count()) ? m_model->lines().text(index) : QString();
}

qint64 RecordList::record(int index) const
{
    return (index >= 0 && index < count()) ? m_model->lines().record(index) : 0;
}

QStringList RecordList::texts() const
{
    return m_model->lines().texts();
}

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

namespace {

// Runs a message once the window it belongs to is exposed, after the window's own painting.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWidget *widget, QWindow *window, QString text)
        : QObject(window), m_widget(widget), m_text(std::move(text))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(o)->isExposed()) {
            o->removeEventFilter(this);
            QMetaObject::invokeMethod(m_widget, [text = m_text] { ShowMessage(text); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
    QString m_text;
};

} // namespace

void ShowMessageWhenShown(QWidget *window, const QString &text)
{
    QWindow *handle = window->window()->windowHandle();
    if (!handle || handle->isExposed()) {
        ShowMessage(text);
        return;
    }
    new ExposeWatcher(window, handle, text);
}

QString EmptyListNotice()
{
    return QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}

void FindNext(RecordList &list, const QLineEdit *txtTrova, QString &lastSearchKey)
{
    if (list.count() == 0) {
        ShowMessage(EmptyListNotice());
        return;
    }
    if (list.itemIndex() < 0)
        list.setItemIndex(0);
    const QString key = rt::LowerAZ(txtTrova->text());
    const int hit = FindNextIndex(list.model()->lines(), list.itemIndex(), key, lastSearchKey);
    if (hit >= 0)
        list.setItemIndex(hit);
    lastSearchKey = key;
}

// --- Keys --------------------------------------------------------------------------------

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject *target, QEvent::Type type, std::function<void()> handler)
        : QObject(target), m_type(type), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != m_type)
            return false;
        if (auto *m = dynamic_cast<QMouseEvent *>(e); m && m->button() != Qt::LeftButton)
            return false;
        m_handler();
        // A double click is the list window's own; a press goes on to the button.
        return m_type == QEvent::MouseButtonDblClick;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

void OnDoubleClick(QListView *list, std::function<void()> handler)
{
    new EventHook(list->viewport(), QEvent::MouseButtonDblClick, std::move(handler));
}

void OnMouseDown(QWidget *w, std::function<void()> handler)
{
    new EventHook(w, QEvent::MouseButtonPress, std::move(handler));
}

void FillListReport(report::Report &rep, const QString &title, const QStringList &lines)
{
    rep.memo(QStringLiteral("txtTitolo"))->setText(title);
    report::Memo *body = rep.memo(QStringLiteral("txtRiepilogo"));
    body->clearLines();
    for (const QString &l : lines)
        body->addLine(l);
    // 12.822 report units a line, and 10 more for the band.
    body->setHeight(report::UnitsToMm(double(body->lines().size()) * 12.822));
    rep.band(QStringLiteral("MasterData"))->setHeight(body->height() + report::UnitsToMm(10));
}

void PrintListReport(report::Report &rep, QWidget *parent, const QString &title, const QStringList &lines)
{
    FillListReport(rep, title, lines);
    rep.prepare();
    if (rep.print(parent) == report::PrintResult::Failed)
        MessageDlg(QStringLiteral("La stampa dell'elenco non è riuscita: verificare la stampante scelta."),
                   MsgType::Error, MsgButtons::OkCancel);
}

void DressListWindow(QWidget *window, const QList<QWidget *> &panels)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(862, 560);
    SetVerticalGradient(window, QColor(0, 0, 0), QColor(255, 255, 255));
    for (QWidget *p : panels) {
        p->setStyleSheet(QStringLiteral("#%1 { background-color: #F3F5F9; border: 1px solid #6F7F99;"
                                        " border-radius: 6px; }").arg(p->objectName()));
    }
}

} // namespace forms
