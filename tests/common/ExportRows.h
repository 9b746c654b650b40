#pragma once
// What the export rules' tests share, on QtCore alone: the cells a register reads from a record,
// a field stored with any bytes, and an export's file and columns as text; standard strings, which
// a failure prints readably.
#include "forms/rules/ExportTable.h"
#include "runtime/RecordLayout.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace exportfix {

// The cells after "N." of rec's grid row, each as its Windows-1252 bytes.
inline std::vector<std::string> RowOf(const forms::ExportTable &table, const rt::Record &rec)
{
    struct Cells final : forms::ExportCells {
        std::vector<std::string> got;
        void cell(std::initializer_list<std::string_view> pieces) override
        {
            std::string bytes;
            for (std::string_view p : pieces)
                bytes.append(p);
            got.push_back(bytes);
        }
    } cells;
    table.cells(rec.view(), cells);
    return cells.got;
}

// base with the cells of some grid columns (1 is the first after "N.") replaced.
inline std::vector<std::string> Row(std::vector<std::string> base, const QMap<int, std::string> &cells)
{
    for (auto it = cells.begin(); it != cells.end(); ++it)
        base.at(size_t(it.key() - 1)) = it.value();
    return base;
}

// A field's bytes as another writer may have left them: blanks and all, which setText would
// trim, and a length byte of its own (the bytes' count when -1), which may pass the field's width.
struct Stored {
    int field;
    std::string bytes;
    int length = -1;
};

inline void StoreRaw(rt::Record &rec, const Stored &s)
{
    const rt::FieldDef &f = rec.layout().field(s.field);
    const int n = std::min(int(s.bytes.size()), f.width);
    rec.bytes()[f.offset] = char(s.length < 0 ? n : s.length);
    std::copy_n(s.bytes.data(), n, rec.bytes().data() + f.offset + 1);
}

// The row of rec with fields stored as they are over it.
inline std::vector<std::string> RowOf(const forms::ExportTable &table, rt::Record rec, const QList<Stored> &stored)
{
    for (const Stored &s : stored)
        StoreRaw(rec, s);
    return RowOf(table, rec);
}

// The file's name, its sheet's name and the grid columns it takes: "1-20" when they run from the
// first after "N." to the last, in order.
inline std::string FileText(const forms::ExportTable &table)
{
    QList<int> all(qsizetype(table.columns.size()) - 1);
    std::iota(all.begin(), all.end(), 1);
    QStringList taken;
    for (int col : table.file.gridColumns)
        taken.append(QString::number(col));
    const QString columns =
        table.file.gridColumns == all ? QStringLiteral("1-%1").arg(all.size()) : taken.join(u',');
    return QStringList{table.file.fileName, table.file.sheetName, columns}.join(QStringLiteral(" | ")).toStdString();
}

// Each column as "header | grid width | read-only or typed | file width", column 0 (never
// exported) without a file width; a file title other than the grid's header is added at the end.
inline std::vector<std::string> ColumnsText(const forms::ExportTable &table)
{
    std::vector<std::string> out;
    for (qsizetype col = 0; col < qsizetype(table.columns.size()); ++col) {
        const forms::ExportColumn &c = table.columns[size_t(col)];
        const QString header = QString::fromUtf8(c.header);
        QStringList parts{header, QString::number(c.gridWidth),
                          c.readOnly ? QStringLiteral("read-only") : QStringLiteral("typed")};
        if (col > 0 && col <= table.file.header.size()) {
            const forms::SheetColumn &file = table.file.header[col - 1];
            parts << QString::number(file.width);
            if (file.title != header)
                parts << QStringLiteral("file title ") + file.title;
        }
        out.push_back(parts.join(QStringLiteral(" | ")).toStdString());
    }
    return out;
}

} // namespace exportfix
