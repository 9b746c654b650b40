#include "forms/ExportWindow.h"

#include "forms/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/RecordFile.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>

namespace forms {

SpreadsheetLayout ExportLayout(const QString &fileName, const QString &sheetName,
                               std::span<const ExportColumn> columns)
{
    SpreadsheetLayout l;
    l.fileName = fileName;
    l.sheetName = sheetName;
    for (int col = 1; col < int(columns.size()); ++col) {
        l.header.append({QString::fromUtf8(columns[size_t(col)].header), columns[size_t(col)].fileWidth});
        l.gridColumns.append(col);
    }
    return l;
}

ExportWindow::ExportWindow(QWidget *owner) : QDialog(owner) {}

void ExportWindow::setUpExportWindow(const ExportWindowControls &controls, ExportWindowDef def)
{
    m_def = std::move(def);
    grdRecords = controls.grid;
    panInfo = controls.info;
    cmdEsporta = controls.esporta;
    cmdGuida = controls.guida;
    cmdEsci = controls.esci;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());

    QTableWidget *grid = grdRecords;
    const int columns = int(m_def.columns.size());
    grid->setColumnCount(columns);
    QStringList headers;
    for (const ExportColumn &c : m_def.columns)
        headers << QString::fromUtf8(c.header);
    grid->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < columns; ++col)
        grid->setColumnWidth(col, m_def.columns[size_t(col)].gridWidth);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->setAlternatingRowColors(true);
    grid->setRowCount(10);
    for (int row = 0; row < 10; ++row)
        setRow(row, {});

    SetHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    SetHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    SetHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    ClearHintOn(this, panInfo);
    ClearHintOn(grid, panInfo);
    ClearHintOn(grid->viewport(), panInfo);
    for (QWidget *bg : controls.clearHint)
        ClearHintOn(bg, panInfo);

    connect(cmdEsporta, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);
}

void ExportWindow::setRow(int row, const QStringList &cells)
{
    const int columns = int(m_def.columns.size());
    for (int col = 0; col < columns; ++col) {
        QString text;
        if (col == 0 && !cells.isEmpty())
            text = QString::number(row + 1);
        else if (col > 0 && col - 1 < cells.size())
            text = cells.at(col - 1);
        auto *item = new QTableWidgetItem(text);
        if (m_def.columns[size_t(col)].readOnly)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grdRecords->setItem(row, col, item);
    }
}

void ExportWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        m_def.place(this);
        FormShow();
    }
}

void ExportWindow::FormShow()
{
    try {
        rt::RecordFile archive(m_def.archive.path(), m_def.archive.recordSize);
        archive.open(rt::RecordFile::ReadAction);
        const int n = archive.count();
        if (n == 0) {
            archive.close();
            return;
        }
        grdRecords->setRowCount(n);
        for (int row = 0; row < n; ++row)
            setRow(row, {});
        for (int row = 0; row < n; ++row)
            setRow(row, m_def.archive.readRow(archive));
        archive.close();
    } catch (const std::exception &) {
        // The rows read so far stay; the user learns that the grid is not the whole archive.
        ShowMessage(rt::ArchiveErrorMessage());
    }
}

void ExportWindow::cmdEsportaClick()
{
    // The command takes no focus, so a cell still being typed into is committed first.
    QWidget *focus = QApplication::focusWidget();
    if (focus && grdRecords->viewport()->isAncestorOf(focus))
        emit grdRecords->itemDelegate()->commitData(focus);
    ExportGridToSpreadsheet(grdRecords, m_def.layout());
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
