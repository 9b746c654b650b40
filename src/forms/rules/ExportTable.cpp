/*
 * Turns an export's column table into its file layout: each column after "N." gives a header
 * title, a file width and its own grid index.
 */
#include "forms/rules/ExportTable.h"

namespace forms {

SpreadsheetLayout ExportLayout(const QString &fileName, const QString &sheetName,
                               std::span<const ExportColumn> columns)
{
    SpreadsheetLayout l;
    l.fileName = fileName;
    l.sheetName = sheetName;
    // Starts at 1, so "N." is never exported; a table of one column or none gives an empty header.
    for (int col = 1; col < int(columns.size()); ++col) {
        l.header.append({QString::fromUtf8(columns[size_t(col)].header), columns[size_t(col)].fileWidth});
        l.gridColumns.append(col);
    }
    return l;
}

} // namespace forms
