/*
 * Implements the list box of a list window. ListLinesModel holds the lines and answers the view's
 * roles, while RecordList drives a QListView over that model through an item index. fill sorts the
 * lines, hands them to the model and sets the item width, and clear resets that width to 0. A
 * viewport filter keeps presses on empty space from clearing the selection.
 */
#include "forms/RecordList.h"

#include "forms/EventHook.h"

#include <QColor>
#include <QFontMetrics>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <utility>

namespace forms {

QFont ListItemFont()
{
    // The TypeWriter hint lets a monospaced font stand in when Courier New is missing, so the
    // lines keep a fixed-pitch look.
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
        // UserRole gives the record number that the line was built from, the same value
        // RecordList::record returns.
        return m_lines.record(index.row());
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QColor(0xFF000000u);
    case Qt::SizeHintRole:
        // Before a fill the width is 0 and the view measures the lines itself; after one, each
        // item is 1600 wide and six pixels taller than the font's line height.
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
    // With no lines, index(0) would not be valid, so no signal is sent.
    if (!m_lines.empty())
        emit dataChanged(index(0), index(int(m_lines.size()) - 1), {Qt::SizeHintRole});
}

// --- RecordList --------------------------------------------------------------------------

RecordList::RecordList(QListView *view)
    : m_view(view), m_model(new ListLinesModel(view))
{
    // The model was created with the view as its parent, so the view owns and deletes it.
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line has the same height and width: the view need not measure 100 000 of them.
    m_view->setUniformItemSizes(true);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Set here, the step stays: the view would make it the whole width of a line.
    m_view->horizontalScrollBar()->setSingleStep(kScrollCharacters * QFontMetrics(ListItemFont()).horizontalAdvance(u'0'));
    // A press (and its release) on the list's empty space is kept from the view, which would
    // clear the selection with it.
    OnEvents(m_view->viewport(), {QEvent::MouseButtonPress, QEvent::MouseButtonRelease},
             [view = m_view, kept = false](QEvent *e) mutable {
                 // A press outside every item returns true and is swallowed, and kept remembers
                 // this for the release.
                 if (e->type() == QEvent::MouseButtonPress)
                     return kept = !view->indexAt(static_cast<QMouseEvent *>(e)->position().toPoint()).isValid();
                 // The release is swallowed only after a swallowed press, and exchange resets kept
                 // for the next press.
                 return std::exchange(kept, false);
             });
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
    // A current index with no selection, as after the selection is cleared, still counts as no
    // line and gives -1.
    if (!cur.isValid() || !m_view->selectionModel()->isSelected(cur))
        return -1;
    return cur.row();
}

void RecordList::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        m_view->selectionModel()->clearSelection();
        // NoUpdate moves the current index without touching the selection that was just cleared.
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

} // namespace forms
