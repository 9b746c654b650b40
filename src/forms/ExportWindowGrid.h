#pragma once
// The grid of an export window: one row per record of an archive, which may hold a hundred
// thousand cards. Each row keeps its cells as the bytes of the record they come from; only the
// rows on screen become text, and a cell the user typed into is kept apart. The file is written
// from the same rows.
#include "forms/rules/ExportTable.h"
#include "forms/rules/SpreadsheetExport.h"
#include "runtime/Text.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QAbstractItemView;

namespace forms {

// The cells of one grid row after "N.", as Windows-1252 bytes, as a record's reading gives them:
// their bytes one after another in a string, and where each cell ends.
class ExportRow final : public ExportCells {
public:
    // A cell of the bytes as they are.
    void cell(std::string_view bytes);
    // A cell of pieces joined as they are.
    void cell(std::initializer_list<std::string_view> pieces) override;

    int cells() const { return int(m_ends.size()); }
    std::string_view at(int i) const;
    void clear();

private:
    std::string m_bytes;
    std::vector<quint32> m_ends;
};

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
    // Fills the next row with the cells of row (a copy, no larger than its cells).
    void appendRow(const ExportRow &row) { m_filled.push_back(row); }
    // The rows appended since the last reset are shown.
    void endFill();
    qint64 filledRows() const { return qint64(m_filled.size()); }

    // The cells of a row as they stand, by grid column: the record's bytes, or the text typed
    // there; valid until the next call and while nothing is typed.
    const std::vector<SheetCell> &rowCells(int row);

private:
    QString cellText(int row, int column) const;
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    std::span<const ExportColumn> m_columns;
    int m_rows = 0;
    std::vector<ExportRow> m_filled;
    QHash<quint64, QString> m_typed;
    std::vector<SheetCell> m_rowCells;
};

// The cell editors of grid take what a card's text field takes, by every way in: no control
// characters, no line breaks, nothing that cannot be seen, a no-break space as a blank. Unlike a
// card they take characters Windows-1252 lacks: the file writes them as character references.
void SetUpCellEditors(QAbstractItemView *grid);

} // namespace forms
