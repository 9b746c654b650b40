#include "ListWindow.h"

#include "Dialogs.h"
#include "FieldRules.h"
#include "report/Report.h"
#include "runtime/Text.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListView>
#include <QScrollBar>
#include <algorithm>

namespace forms {

QString Pad(const QString &x, int n)
{
    return rt::LeftStr(rt::Trim(x) + QString(n, u' '), n);
}

void SortLines(std::vector<ListLine> &lines)
{
    // Stable, so equal lines keep the order in which they were read.
    std::stable_sort(lines.begin(), lines.end(), [](const ListLine &a, const ListLine &b) {
        return rt::CompareTextAZ(a.text, b.text) < 0;
    });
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
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_lines[size_t(index.row())].text;
    case Qt::UserRole:
        return m_lines[size_t(index.row())].record;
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

void ListLinesModel::setLines(std::vector<ListLine> lines)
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

RecordList::RecordList(QListView *view)
    : m_view(view), m_model(new ListLinesModel(view))
{
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line has the same height and width: the view need not measure 100 000 of them.
    m_view->setUniformItemSizes(true);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void RecordList::fill(std::vector<ListLine> lines)
{
    SortLines(lines);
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
    return (index >= 0 && index < count()) ? m_model->lines()[size_t(index)].text : QString();
}

int RecordList::record(int index) const
{
    return (index >= 0 && index < count()) ? m_model->lines()[size_t(index)].record : 0;
}

QStringList RecordList::texts() const
{
    QStringList out;
    out.reserve(count());
    for (const ListLine &l : m_model->lines())
        out.append(l.text);
    return out;
}

// --- Partial-key match -------------------------------------------------------------------

int CountCriteria(const QList<KeyCriterion> &criteria)
{
    int n = 0;
    for (const KeyCriterion &c : criteria)
        if (!rt::Trim(c.text).isEmpty())
            ++n;
    return n;
}

int CountHits(const rt::Record &rec, const QList<KeyCriterion> &criteria)
{
    int hits = 0;
    for (const KeyCriterion &c : criteria) {
        if (rt::Trim(c.text).isEmpty())
            continue;
        // The key as typed, blanks included, against the field as stored.
        if (rt::ContainsAZ(rec.rawText(c.field), c.text))
            ++hits;
    }
    return hits;
}

bool MatchesAll(const rt::Record &rec, const QList<KeyCriterion> &criteria, int count)
{
    return CountHits(rec, criteria) >= count;
}

// --- Find-next ---------------------------------------------------------------------------

bool LineContains(const QString &line, const QString &key)
{
    return !key.isEmpty() && rt::LowerAZ(line).contains(rt::LowerAZ(key), Qt::CaseSensitive);
}

int FindNextIndex(const std::vector<ListLine> &lines, int selected, const QString &key,
                  const QString &lastKey)
{
    const int n = int(lines.size());
    if (n == 0)
        return -1;
    if (selected < 0 || selected >= n)
        selected = 0;
    int start, i;
    if (key == lastKey) {
        start = i = selected;
    } else {
        start = i = 0;
        if (LineContains(lines[0].text, key))
            return 0;
    }
    do {
        i = (i + 1) % n;
        if (LineContains(lines[size_t(i)].text, key))
            return i;
    } while (i != start);
    return -1;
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
