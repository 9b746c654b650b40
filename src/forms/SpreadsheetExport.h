#pragma once
// The spreadsheet export shared by the fleet and the trip register: an HTML table behind the
// Excel worksheet preamble, one line, Windows-1252, written piece by piece.
#include <QList>
#include <QString>
#include <functional>

class QTableWidget;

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

// Text for a cell or header: &, <, >, " become entities, so a note never breaks the table.
QString HtmlCellText(const QString &text);

// Writes the file at path (created anew) from rowCount rows; cell(row, gridColumn) gives a
// cell's text, trimmed here. Each piece goes to the file before the next one is built, so a
// failure leaves what was written before it. Returns false on any failure.
bool WriteSpreadsheet(const QString &path, const SpreadsheetLayout &layout, int rowCount,
                      const std::function<QString(int row, int column)> &cell);

// The export command of an export window: asks first, writes the grid's cells as they stand
// into the program-folder file, then offers to open it. Failures end in the export error box.
void ExportGridToSpreadsheet(const QTableWidget *grid, const SpreadsheetLayout &layout);

// The export error text: two sentences joined by LF, CR, LF, CR.
QString SpreadsheetErrorMessage();

} // namespace forms
