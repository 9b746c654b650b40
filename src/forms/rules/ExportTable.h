#pragma once
// What an export is made of apart from its window: the grid's columns, the file's layout, and
// the reading of a record into the cells of its grid row. Each register gives one table; the
// export window builds its grid and writes its file from it. On QtCore alone.
#include "forms/rules/SpreadsheetExport.h"
#include "runtime/RecordLayout.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <string_view>

namespace forms {

// One grid column: the grid's header (also the file's title), its width on screen, whether the
// user may type into its cells, and the width the file's header cell gives it.
struct ExportColumn {
    const char *header; // UTF-8
    int gridWidth;
    bool readOnly;
    int fileWidth;
};

// The file layout of an export: columns 1 onwards of the table, column 0 being "N.".
SpreadsheetLayout ExportLayout(const QString &fileName, const QString &sheetName,
                               std::span<const ExportColumn> columns);

// Takes the cells of a grid row after "N.", one call per cell in column order: the cell's
// Windows-1252 bytes, its pieces joined as they are.
class ExportCells {
public:
    virtual void cell(std::initializer_list<std::string_view> pieces) = 0;

protected:
    ~ExportCells() = default;
};

// One export as its register gives it.
struct ExportTable {
    std::span<const ExportColumn> columns; // column 0 is "N."
    SpreadsheetLayout file;                // file name, sheet name, and columns 1 onwards
    const rt::RecordLayout *record = nullptr; // the records of the archive exported
    // The cells after "N." of a record's grid row, each trimmed.
    void (*cells)(const rt::RecordView &rec, ExportCells &row) = nullptr;
};

} // namespace forms
