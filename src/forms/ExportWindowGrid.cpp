/*
 * Backs an export grid whose rows keep their cells as the record's Windows-1252 bytes, turned into
 * text only when the view asks for a cell. Text the user types goes into a hash keyed by row and
 * column and wins over the bytes. reset sets the row count and drops filled and typed cells,
 * appendRow copies rows in, and endFill tells the view to repaint. rowCells merges bytes and typed
 * text into one reused vector for writing the file.
 */
#include "forms/ExportWindowGrid.h"

#include "forms/ExportWindow.h"
#include "forms/FieldRules.h"
#include "runtime/Text.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>

namespace forms {

// --- ExportRow ---------------------------------------------------------------------------

void ExportRow::cell(std::string_view bytes)
{
    m_bytes.append(bytes);
    // Each entry is the end offset of a cell; its start is the previous entry. For cells "ab" then
    // "c", m_bytes is "abc" and m_ends is {2, 3}.
    m_ends.push_back(quint32(m_bytes.size()));
}

void ExportRow::cell(std::initializer_list<std::string_view> pieces)
{
    for (std::string_view p : pieces)
        m_bytes.append(p);
    m_ends.push_back(quint32(m_bytes.size()));
}

std::string_view ExportRow::at(int i) const
{
    // The first cell starts at 0. With the example above, at(1) gives substr(2, 3 - 2), which is
    // "c".
    const quint32 from = i > 0 ? m_ends[size_t(i) - 1] : 0;
    return std::string_view(m_bytes).substr(from, m_ends[size_t(i)] - from);
}

void ExportRow::clear()
{
    m_bytes.clear();
    m_ends.clear();
}

// --- ExportGridModel ---------------------------------------------------------------------

ExportGridModel::ExportGridModel(std::span<const ExportColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns), m_rowCells(columns.size())
{
}

int ExportGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ExportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString ExportGridModel::cellText(int row, int column) const
{
    // Row 0 shows "1". Rows past the filled ones show nothing.
    if (column == 0)
        return row < filledRows() ? QString::number(row + 1) : QString();
    // Typed text is checked before the filled range, so a typed cell shows even in a row that was
    // never filled.
    if (const auto typed = m_typed.constFind(key(row, column)); typed != m_typed.constEnd())
        return *typed;
    // Grid column c holds cell c - 1, so column == cells() is still in range.
    if (row >= filledRows() || column > m_filled[size_t(row)].cells())
        return QString();
    const std::string_view b = m_filled[size_t(row)].at(column - 1);
    return rt::FromCp1252(b.data(), int(b.size()));
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cellText(index.row(), index.column());
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(m_columns.size()))
        return QString::fromUtf8(m_columns[size_t(section)].header);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!m_columns[size_t(index.column())].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The key holds the row in the high 32 bits and the column in the low 32 bits.
    m_typed.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void ExportGridModel::reset(int rows)
{
    beginResetModel();
    m_filled = {};
    m_typed.clear();
    m_rows = rows;
    endResetModel();
}

void ExportGridModel::endFill()
{
    // Covers all m_rows rows, filled or not.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

const std::vector<SheetCell> &ExportGridModel::rowCells(int row)
{
    // Every slot is cleared on each call, so cells from the previously asked row never linger.
    // Column 0 always stays empty.
    std::fill(m_rowCells.begin(), m_rowCells.end(), SheetCell());
    if (row < filledRows()) {
        const ExportRow &filled = m_filled[size_t(row)];
        for (int col = 1; col < int(m_rowCells.size()) && col <= filled.cells(); ++col)
            m_rowCells[size_t(col)].bytes = filled.at(col - 1);
    }
    if (!m_typed.isEmpty()) {
        for (int col = 1; col < int(m_columns.size()); ++col) {
            const auto typed = m_typed.constFind(key(row, col));
            if (typed != m_typed.constEnd())
                m_rowCells[size_t(col)].typed = &*typed;
        }
    }
    return m_rowCells;
}

// --- Cell editors ------------------------------------------------------------------------

namespace {

class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            SetAccepted(edit, Accepted::Any);
        return editor;
    }
};

} // namespace

void SetUpCellEditors(QAbstractItemView *grid)
{
    grid->setItemDelegate(new CellDelegate(grid));
}

} // namespace forms
