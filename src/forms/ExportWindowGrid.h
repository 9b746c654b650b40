#pragma once
// The grid of an export window: one row per record of an archive, which may hold a hundred
// thousand cards. The cells are kept as the bytes of the records they come from, row after row,
// in a temporary file once they pass a megabyte; only the rows on screen become text, and a
// cell the user typed into is kept apart. The file is written from the same rows.
#include "forms/SpreadsheetExport.h"
#include "runtime/Text.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct ExportColumn;

class ExportRowStore;

// The cells of one grid row after "N.", as Windows-1252 bytes, as a record's reading gives them.
class ExportRow {
public:
    // Appends the cells to out.
    explicit ExportRow(std::string &out) : m_string(&out) {}
    // Writes the cells as the next row of store, which takes them at store.closeRow(*this).
    explicit ExportRow(ExportRowStore &store);
    // A cell of the bytes as they are.
    void cell(std::string_view bytes)
    {
        const size_t length = bytes.size() < 0xFFFF ? bytes.size() : 0xFFFF;
        if (size_t(m_end - m_at) < 2 + length) { // always so for a string
            slowCell(bytes.data(), length);
            return;
        }
        m_at[0] = char(length & 0xFF);
        m_at[1] = char(length >> 8);
        rt::CopyBytes(m_at + 2, bytes.data(), length);
        m_at += 2 + length;
    }
    // A cell of pieces joined as they are.
    void cell(std::initializer_list<std::string_view> pieces);

private:
    friend class ExportRowStore;
    void makeRoom(size_t bytes);
    void slowCell(const char *bytes, size_t length);

    std::string *m_string = nullptr;
    ExportRowStore *m_store = nullptr;
    char *m_at = nullptr, *m_end = nullptr;
};

// The rows of a grid, appended once in order and read back by number. Past spillAt bytes they go
// to an unnamed temporary file (a memory's worth of them stays); without one, to memory.
class ExportRowStore {
public:
    explicit ExportRowStore(qsizetype spillAt = qsizetype(1) << 20);
    ~ExportRowStore();
    ExportRowStore(const ExportRowStore &) = delete;
    ExportRowStore &operator=(const ExportRowStore &) = delete;

    void append(std::string_view row);
    // Takes the cells of an ExportRow made on this store as the next row.
    void closeRow(const ExportRow &row);
    qint64 rows() const { return qint64(m_offsets.size()) - 1; }
    // The bytes of row r, valid until the next call; empty when it cannot be read back.
    std::string_view row(qint64 r);
    void clear();

private:
    friend class ExportRow;
    // Room for bytes more after at (a place in the row being made, at or after the rows taken),
    // moving the rows in memory when needed; gives the same place after the move.
    char *room(char *at, size_t bytes);
    char *tailEnd() const { return m_tail.get() + m_tailUsed; }
    char *roomEnd() const { return m_tail.get() + m_tailRoom; }
    void rowTaken();
    bool spill();

    qsizetype m_spillAt;
    std::vector<qint64> m_offsets{0};  // where each row starts, and the end
    std::unique_ptr<char[]> m_tail;     // the rows after the first m_spilled bytes
    size_t m_tailUsed = 0, m_tailRoom = 0;
    qint64 m_spilled = 0;
    int m_fd = -1;
    bool m_triedFile = false;
    std::string m_cache; // bytes read back, from m_cacheAt on
    qint64 m_cacheAt = 0;
};

// The cells of a stored row, in order: views into its bytes.
void SplitExportRow(std::string_view row, std::vector<std::string_view> &cells);

// The model of an export grid: column 0 "N." numbers the filled rows, the other columns show
// the rows' cells; the columns the table marks so accept typing.
class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ExportGridModel(std::span<const ExportColumn> columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // rows empty rows, nothing filled, nothing typed.
    void reset(int rows);
    // The next row to fill, made in place: cells into rowToFill(), then rowFilled() with it.
    ExportRow rowToFill() { return ExportRow(m_store); }
    void rowFilled(const ExportRow &row) { m_store.closeRow(row); }
    // The rows appended since the last reset are shown.
    void endFill();
    qint64 filledRows() const { return m_store.rows(); }

    // The cells of a row as they stand, by grid column: the record's bytes, or the text typed
    // there; valid until the next call and while nothing is typed.
    const std::vector<SheetCell> &rowCells(int row);

private:
    QString cellText(int row, int column) const;
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    std::span<const ExportColumn> m_columns;
    int m_rows = 0;
    mutable ExportRowStore m_store;
    QHash<quint64, QString> m_typed;
    mutable std::vector<std::string_view> m_cells;
    std::vector<SheetCell> m_rowCells;
};

} // namespace forms
