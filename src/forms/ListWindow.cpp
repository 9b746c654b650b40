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
#include <algorithm>
#include <array>
#include <cstring>

namespace forms {

using namespace dialogs;

QString Pad(const QString &x, int n)
{
    return rt::LeftStr(rt::Trim(x) + QString(n, u' '), n);
}

LineBuilder &LineBuilder::put(std::string_view bytes)
{
    std::memcpy(m_at, bytes.data(), bytes.size());
    m_at += bytes.size();
    return *this;
}

LineBuilder &LineBuilder::pad(std::string_view field, int n)
{
    char *const from = m_at;
    return put(rt::TrimBytes(field)).fit(from, n);
}

LineBuilder &LineBuilder::fit(char *from, int n)
{
    if (m_at - from < n)
        std::memset(m_at, ' ', size_t(from + n - m_at));
    m_at = from + n;
    return *this;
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
    if (m_used + bytes > m_bytes.size())
        m_bytes.resize(qMax(qMax(m_bytes.size() * 2, m_used + bytes), qsizetype(1) << 16));
    return m_bytes.data() + m_used;
}

void ListLines::reserve(qint64 lines, qsizetype maxBytes)
{
    // Beyond a gigabyte the array grows as lines come.
    constexpr qint64 kMost = qint64(1) << 30;
    const qint64 bytes = qMin(m_used + lines * maxBytes, kMost);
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

// A line being sorted: thirty-two of its key bytes from the depth being sorted, as big-endian
// integers, and where the line lies.
struct SortEntry {
    std::array<quint64, 4> key;
    qsizetype offset;
    quint32 length;
    quint32 line; // the line's place in the order of adding
    bool sameKey(const SortEntry &o) const
    {
        return key[0] == o.key[0] && key[1] == o.key[1] && key[2] == o.key[2] && key[3] == o.key[3];
    }
    bool before(const SortEntry &o) const
    {
        for (size_t w = 0; w < 4; ++w)
            if (key[w] != o.key[w])
                return key[w] < o.key[w];
        return line < o.line;
    }
};

} // namespace

void ListLines::sort()
{
    // Sorted thirty-two key bytes at a time: the entries are ordered by the first thirty-two,
    // then each run that shares them by the next thirty-two, and so on. The lines of a list share
    // long starts (make and model, dates), which comparing whole lines would go over again and
    // again, each time reaching into the array for them.
    constexpr qsizetype kStep = 32;
    const std::array<unsigned char, 256> &rank = SortRanks();
    std::vector<SortEntry> entries(m_lines.size());
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = {{}, m_lines[i].offset, quint32(m_lines[i].length), quint32(i)};
    struct Run {
        size_t from, to;
        qsizetype depth;
    };
    std::vector<Run> runs{{0, entries.size(), 0}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto first = entries.begin() + qsizetype(run.from), last = entries.begin() + qsizetype(run.to);
        bool same = true;
        for (auto e = first; e != last; ++e) {
            // The lines of a run lie anywhere in the array: ask for the next ones early.
            if (last - e > 16)
                __builtin_prefetch(m_bytes.constData() + (e + 16)->offset + qMin(run.depth, qsizetype((e + 16)->length)));
            const char *bytes = m_bytes.constData() + e->offset;
            const qsizetype end = qMin(qsizetype(e->length), run.depth + kStep);
            for (int w = 0; w < 4; ++w) {
                quint64 k = 0;
                for (qsizetype i = run.depth + w * 8; i < run.depth + w * 8 + 8; ++i)
                    k = (k << 8) | (i < end ? rank[static_cast<unsigned char>(bytes[i])] : 0u);
                e->key[size_t(w)] = k;
            }
            same = same && e->sameKey(*first);
        }
        // Equal keys keep the order of adding: the line's place breaks the tie.
        if (!same)
            std::sort(first, last, [](const SortEntry &a, const SortEntry &b) { return a.before(b); });
        for (auto from = first; from != last;) {
            auto to = from + 1;
            bool longer = from->length > run.depth + kStep;
            for (; to != last && to->sameKey(*from); ++to)
                longer = longer || to->length > run.depth + kStep;
            // Lines that all end within these bytes and share them are equal.
            if (to - from > 1 && longer)
                runs.push_back({size_t(from - entries.begin()), size_t(to - entries.begin()), run.depth + kStep});
            from = to;
        }
    }
    std::vector<Line> sorted;
    sorted.reserve(m_lines.size());
    for (const SortEntry &e : entries)
        sorted.push_back(m_lines[e.line]);
    m_lines = std::move(sorted);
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
