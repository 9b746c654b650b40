#include "forms/ExportWindowGrid.h"

#include "forms/ExportWindow.h"
#include "runtime/Text.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace forms {

// --- ExportRow ---------------------------------------------------------------------------

// A cell is its length in two bytes (low byte first), then its bytes.
ExportRow::ExportRow(ExportRowStore &store)
    : m_store(&store), m_at(store.room(store.tailEnd(), 0)), m_end(store.roomEnd())
{
}

void ExportRow::makeRoom(size_t bytes)
{
    m_at = m_store->room(m_at, bytes);
    m_end = m_store->roomEnd();
}

void ExportRow::slowCell(const char *bytes, size_t length)
{
    const char head[2] = {char(length & 0xFF), char(length >> 8)};
    if (m_string) {
        m_string->append(head, 2).append(bytes, length);
        return;
    }
    makeRoom(2 + length);
    m_at = std::copy_n(head, 2, m_at);
    m_at = std::copy_n(bytes, length, m_at);
}

void ExportRow::cell(std::initializer_list<std::string_view> pieces)
{
    size_t length = 0;
    for (std::string_view p : pieces)
        length += p.size();
    length = std::min<size_t>(length, 0xFFFF); // the pieces of a cell are a few fields at most
    const char head[2] = {char(length & 0xFF), char(length >> 8)};
    if (m_string) {
        m_string->append(head, 2);
        for (std::string_view p : pieces) {
            const size_t take = std::min(p.size(), length);
            m_string->append(p.data(), take);
            length -= take;
        }
        return;
    }
    if (size_t(m_end - m_at) < 2 + length)
        makeRoom(2 + length);
    m_at = std::copy_n(head, 2, m_at);
    for (std::string_view p : pieces) {
        const size_t take = std::min(p.size(), length);
        m_at = std::copy_n(p.data(), take, m_at);
        length -= take;
    }
}

void SplitExportRow(std::string_view row, std::vector<std::string_view> &cells)
{
    cells.clear();
    size_t at = 0;
    while (at + 2 <= row.size()) {
        const size_t length = size_t(static_cast<unsigned char>(row[at])) | size_t(static_cast<unsigned char>(row[at + 1])) << 8;
        at += 2;
        cells.push_back(row.substr(at, length));
        at += length;
    }
}

// --- ExportRowStore ----------------------------------------------------------------------

namespace {
// What one read of stored rows brings back: the rows of a screen, or of a stretch of the file.
constexpr qint64 kReadBack = qint64(1) << 20;
} // namespace

ExportRowStore::ExportRowStore(qsizetype spillAt) : m_spillAt(spillAt) {}

ExportRowStore::~ExportRowStore()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void ExportRowStore::clear()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_triedFile = false;
    m_offsets.assign(1, 0);
    m_tail.reset();
    m_tailUsed = m_tailRoom = 0;
    m_spilled = 0;
    m_cache = std::string();
    m_cacheAt = 0;
}

char *ExportRowStore::room(char *at, size_t bytes)
{
    const size_t used = size_t(at - m_tail.get());
    if (m_tailRoom - used >= bytes)
        return at;
    // The rows of a spill's worth, and the row being made, whatever its size.
    const size_t grown = std::max({m_tailRoom * 2, used + bytes, size_t(std::min<qsizetype>(m_spillAt, 1 << 20)) + (64 << 10)});
    std::unique_ptr<char[]> bigger(new char[grown]);
    std::copy_n(m_tail.get(), used, bigger.get());
    m_tail = std::move(bigger);
    m_tailRoom = grown;
    return m_tail.get() + used;
}

void ExportRowStore::append(std::string_view row)
{
    std::copy_n(row.data(), row.size(), room(tailEnd(), row.size()));
    m_tailUsed += row.size();
    rowTaken();
}

void ExportRowStore::closeRow(const ExportRow &row)
{
    m_tailUsed = size_t(row.m_at - m_tail.get());
    rowTaken();
}

void ExportRowStore::rowTaken()
{
    m_offsets.push_back(m_spilled + qint64(m_tailUsed));
    if (qsizetype(m_tailUsed) >= m_spillAt && !spill())
        m_spillAt = std::numeric_limits<qsizetype>::max(); // no file: the rows stay in memory
}

bool ExportRowStore::spill()
{
    if (!m_triedFile) {
        m_triedFile = true;
        // A file without a name: nothing is left behind, whatever ends the program.
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tragora-grid-XXXXXX"));
        if (file.open()) {
            m_fd = ::dup(file.handle());
            file.remove();
        }
    }
    if (m_fd < 0)
        return false;
    size_t done = 0;
    while (done < m_tailUsed) {
        const ssize_t n = ::pwrite(m_fd, m_tail.get() + done, m_tailUsed - done, off_t(m_spilled + qint64(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The part written is never read; the tail stays whole in memory.
            return false;
        }
        done += size_t(n);
    }
    m_spilled += qint64(m_tailUsed);
    m_tailUsed = 0;
    return true;
}

std::string_view ExportRowStore::row(qint64 r)
{
    const qint64 from = m_offsets[size_t(r)], to = m_offsets[size_t(r) + 1];
    if (from >= m_spilled)
        return std::string_view(m_tail.get() + (from - m_spilled), size_t(to - from));
    if (from < m_cacheAt || to > m_cacheAt + qint64(m_cache.size())) {
        const qint64 length = std::max(to - from, std::min(kReadBack, m_spilled - from));
        m_cache.resize(size_t(length));
        m_cacheAt = from;
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pread(m_fd, m_cache.data() + done, size_t(length - done), off_t(from + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_cache.clear();
                throw std::runtime_error("the grid's rows cannot be read back");
            }
            done += n;
        }
    }
    return std::string_view(m_cache).substr(size_t(from - m_cacheAt), size_t(to - from));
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
    if (column == 0)
        return row < m_store.rows() ? QString::number(row + 1) : QString();
    if (const auto typed = m_typed.constFind(key(row, column)); typed != m_typed.constEnd())
        return *typed;
    if (row >= m_store.rows())
        return QString();
    try {
        SplitExportRow(m_store.row(row), m_cells);
    } catch (const std::exception &) {
        return QString();
    }
    if (size_t(column - 1) >= m_cells.size())
        return QString();
    const std::string_view b = m_cells[size_t(column - 1)];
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
    m_typed.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void ExportGridModel::reset(int rows)
{
    beginResetModel();
    m_store.clear();
    m_typed.clear();
    m_rows = rows;
    endResetModel();
}

void ExportGridModel::endFill()
{
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

const std::vector<SheetCell> &ExportGridModel::rowCells(int row)
{
    std::fill(m_rowCells.begin(), m_rowCells.end(), SheetCell());
    if (row < m_store.rows()) {
        // The cells as SplitExportRow finds them, straight into their columns.
        const std::string_view bytes = m_store.row(row);
        size_t at = 0;
        for (size_t col = 1; col < m_rowCells.size() && at + 2 <= bytes.size(); ++col) {
            const size_t length = size_t(static_cast<unsigned char>(bytes[at])) | size_t(static_cast<unsigned char>(bytes[at + 1])) << 8;
            m_rowCells[col].bytes = bytes.substr(at + 2, length);
            at += 2 + length;
        }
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

} // namespace forms
