#pragma once
// The spreadsheet export shared by the fleet and the trip register: an HTML table behind the
// Excel worksheet preamble, one line, Windows-1252, written piece by piece. Every cell is marked
// as text for LibreOffice (sdnum), which would otherwise read "0511" as a number and "=1+1" as
// a formula; the other spreadsheet program reads the table's x:str. On QtCore alone.
#include <QList>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace forms {

struct SheetColumn {
    QString title;
    int width = 0; // the header cell's width attribute
};

struct SpreadsheetLayout {
    QString fileName;         // in the program folder, e.g. "Flotta_Automezzi.xls"
    QString sheetName;        // the worksheet's name
    QList<SheetColumn> header; // one per exported column, fixed texts of the export
    QList<int> gridColumns;   // the grid columns exported, in order, one per header cell
};

// Text for a cell or header as the file holds it: &, <, >, " become entities, so a note never
// breaks the table; each blank that follows a blank becomes a no-break space, since spreadsheets
// read a run of blanks in HTML as one; a character Windows-1252 lacks becomes a numeric
// character reference ("&#969;"). Every other character is its Windows-1252 byte.
QString HtmlCellText(const QString &text);

// One cell of a grid row: the Windows-1252 bytes a record gives, or, when typed is set, the text
// the user typed into the grid, which may hold characters the code page lacks.
struct SheetCell {
    SheetCell() = default;
    SheetCell(std::string_view bytes) : bytes(bytes) {}
    SheetCell(const char *bytes) : bytes(bytes) {}
    std::string_view bytes;
    const QString *typed = nullptr;
};

// The cells of a grid row, by grid column.
using SheetRow = std::function<const std::vector<SheetCell> &(qint64 row)>;

// Writes the file at path from rowCount rows; row(r) gives the cells of row r, trimmed here and
// valid until the next call; each is written as HtmlCellText says. The pieces are streamed to a
// temporary file through a buffer of a megabyte, so the file's size does not limit the export; it
// replaces the file at path only once every byte is on disk, so a failure leaves the old file
// whole, and only where path is a regular file or nothing (never through a link). Returns false
// on any failure.
bool WriteSpreadsheet(const QString &path, const SpreadsheetLayout &layout, qint64 rowCount, const SheetRow &row);

// The export error text: two sentences joined by LF, CR, LF, CR.
QString SpreadsheetErrorMessage();

} // namespace forms
