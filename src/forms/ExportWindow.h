#pragma once
// What the export windows share: the grid built from a column table, filled from an archive as
// the window shows, the status-line hints, the help box, the export command and the exit.
// Each window keeps its own form and texts; its register gives the columns and the rows.
#include "forms/ExportWindowGrid.h"
#include "forms/rules/ExportTable.h"
#include "forms/ShowHandler.h"
#include "forms/rules/SpreadsheetExport.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QTableView;
class QToolButton;

namespace forms {

// The export command of an export window: asks first, writes the grid's cells as they stand
// into the program-folder file, then offers to open it. Failures end in the export error box.
void ExportGridToSpreadsheet(ExportGridModel &grid, const SpreadsheetLayout &layout);

// What differs from one export window to another.
struct ExportWindowDef {
    const ExportTable *table = nullptr; // columns, file and the reading of a record
    std::function<QString()> path;      // the archive, asked each time the window shows
    // From the window's own area, which forms/ does not reach into:
    std::function<void(QWidget *window)> place; // sets where the window stands as it shows
    std::function<void(QWidget *window)> help;  // opens the help window on the window's page
};

// The controls of the window's own form that the shared part drives.
struct ExportWindowControls {
    QTableView *grid;
    QLabel *info;
    QToolButton *esporta, *guida, *esci;
    QList<QWidget *> clearHint; // moving over these empties the status line (the grid's viewport too)
};

class ExportWindow : public WithShowHandler<QDialog> {
    Q_OBJECT
public:
    // The controls the tests use, as they are named on the window.
    QTableView *grdRecords = nullptr;
    ExportGridModel *grid() const { return m_grid; }
    QLabel *panInfo = nullptr;
    QToolButton *cmdEsporta = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;

public slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    explicit ExportWindow(QWidget *owner);
    // Called by the window once its form is set up.
    void setUpExportWindow(const ExportWindowControls &controls, ExportWindowDef def);

private:
    ExportWindowDef m_def;
    ExportGridModel *m_grid = nullptr;
    bool m_gridRead = false; // the grid holds the whole archive, as the window last showed
};

} // namespace forms
