/*
 * Shares the export windows' behaviour. Each show reads the archive named by the window's
 * definition into the grid model, row by row through the table's cell function, and records
 * whether the whole archive came in. The export command writes the model's cells to the
 * spreadsheet file only after such a complete read, committing any open cell editor first.
 * Failures of reading or writing end in message boxes, and no exception leaves these functions.
 */
#include "forms/ExportWindow.h"

#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "forms/ListWindow.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"
#include "runtime/RecordFile.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <limits>

namespace forms {

using namespace dialogs;

void ExportGridToSpreadsheet(ExportGridModel &grid, const SpreadsheetLayout &layout)
{
    const QString question = QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                                            "del numero di schede presenti in archivio.")
                           + QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole esportare i dati adesso?");
    // Any answer but Yes, a box closed without answering included, leaves without writing.
    if (MessageDlg(question, MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    const QString path = rt::ProgramFile(layout.fileName);
    try {
        const bool written = WriteSpreadsheet(path, layout, grid.rowCount(),
                                              [&grid](qint64 row) -> const std::vector<SheetCell> & {
                                                  return grid.rowCells(int(row));
                                              });
        if (!written) {
            ShowMessage(SpreadsheetErrorMessage());
            return;
        }
        const QString done = QStringLiteral("Le schede in archivio sono state esportate con successo.")
                           + QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il file di Excel?");
        if (MessageDlg(done, MsgType::Confirmation, MsgButtons::YesNo) == MsgResult::Yes)
            TMisc::Open(u'"' + path + u'"');
    } catch (...) {
        ShowMessage(SpreadsheetErrorMessage());
    }
}

namespace {

// The empty rows a grid shows before an archive fills it.
constexpr int kDesignRows = 10;

} // namespace

ExportWindow::ExportWindow(QWidget *owner) : WithShowHandler<QDialog>(owner)
{
    // Runs at every show, so placement and the archive read are redone each time the window
    // appears.
    onShow([this] {
        m_def.place(this);
        FormShow();
    });
}

void ExportWindow::setUpExportWindow(const ExportWindowControls &controls, ExportWindowDef def)
{
    m_def = std::move(def);
    grdRecords = controls.grid;
    panInfo = controls.info;
    cmdEsporta = controls.esporta;
    cmdGuida = controls.guida;
    cmdEsci = controls.esci;
    // With CustomizeWindowHint only the listed title hint is kept, so the title bar shows no
    // minimise, maximise or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());

    QTableView *grid = grdRecords;
    const std::span<const ExportColumn> columns = m_def.table->columns;
    m_grid = new ExportGridModel(columns, this);
    // Until the first show fills it, the grid displays kDesignRows empty rows.
    m_grid->reset(kDesignRows);
    grid->setModel(m_grid);
    SetUpCellEditors(grid);
    for (int col = 0; col < int(columns.size()); ++col)
        grid->setColumnWidth(col, columns[size_t(col)].gridWidth);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->setAlternatingRowColors(true);

    SetHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    SetHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    SetHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    ClearHintOn(this, panInfo);
    ClearHintOn(grid, panInfo);
    // The viewport receives the mouse moves over the cells, so it needs its own hook besides the
    // view's.
    ClearHintOn(grid->viewport(), panInfo);
    for (QWidget *bg : controls.clearHint)
        ClearHintOn(bg, panInfo);

    connect(cmdEsporta, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);
}

void ExportWindow::FormShow()
{
    const ExportTable &table = *m_def.table;
    const rt::RecordLayout &layout = *table.record;
    // Cleared before reading: any failure below leaves it false, which blocks the export command.
    m_gridRead = false;
    try {
        rt::RecordFile archive(m_def.path(), layout.recordSize());
        archive.open(rt::RecordFile::ReadAction);
        const qint64 n = archive.count();
        // An empty archive counts as read, with nothing to append.
        if (n == 0) {
            archive.close();
            m_gridRead = true;
            return;
        }
        // A grid counts its rows in an int; an archive past that is not shown whole.
        const int rows = int(qMin<qint64>(n, std::numeric_limits<int>::max()));
        m_grid->reset(rows);
        ExportRow out;
        for (int row = 0; row < rows; ++row) {
            // readView is given no position, so the rows follow one another as the archive yields
            // them.
            const rt::RecordView rec = archive.readView(layout);
            // out is reused for every row, so it is emptied before the table fills it.
            out.clear();
            table.cells(rec, out);
            m_grid->appendRow(out);
        }
        archive.close();
        // endFill is called on both paths, the full read and the failure, so the model's fill is
        // ended either way.
        m_grid->endFill();
        if (rows < n)
            throw rt::ArchiveError(QStringLiteral("more records than a grid holds"));
        m_gridRead = true;
    } catch (const std::exception &) {
        // The rows read so far stay; the user learns that the grid is not the whole archive.
        m_grid->endFill();
        ShowMessageWhenShown(this, rt::ArchiveErrorMessage());
    }
}

void ExportWindow::cmdEsportaClick()
{
    // A grid that is not the archive would replace the last good export with empty or missing
    // rows: nothing is written, and the user learns why.
    if (!m_gridRead) {
        ShowMessage(QStringLiteral("Attenzione: non è stato possibile leggere l'archivio, quindi i dati non sono "
                                   "stati esportati."));
        return;
    }
    // The command takes no focus, so a cell still being typed into is committed first.
    QWidget *focus = QApplication::focusWidget();
    // Only an editor inside this grid's viewport is committed; focus anywhere else is left alone.
    if (focus && grdRecords->viewport()->isAncestorOf(focus))
        emit grdRecords->itemDelegate()->commitData(focus);
    ExportGridToSpreadsheet(*m_grid, m_def.table->file);
}

void ExportWindow::cmdGuidaClick()
{
    m_def.help(this);
}

void ExportWindow::cmdEsciClick()
{
    close();
}

} // namespace forms
