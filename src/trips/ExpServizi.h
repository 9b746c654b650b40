#pragma once
// The trip export: every trip card of the year's archive in a grid, written to "Viaggi.xls".
#include "forms/ExportWindow.h"
#include "forms/rules/SpreadsheetExport.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfrmExpServizi; }

namespace trips {

constexpr int kExpServiziColumns = 21; // "N." and the 20 exported columns

// The 20 cells after "N." of a card's grid row, trimmed as stored.
void ExpServiziRow(const rt::RecordView &card, forms::ExportRow &row);
// File name, sheet name, header titles and widths, exported grid columns 1 to 20.
const forms::SpreadsheetLayout &ExpServiziLayout();

QString ExpServiziHelpTitle();
QString ExpServiziHelpText(); // three paragraphs joined by CR LF CR LF

} // namespace trips

// Grid, status line, commands and their handlers come from forms::ExportWindow.
class TfrmExpServizi : public forms::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget *owner = nullptr);
    ~TfrmExpServizi() override;

    // The year archive exported: the one the trip card works on.
    void setArchive(const QString &path) { m_archive = path; }

private:
    std::unique_ptr<Ui::TfrmExpServizi> ui;
    QString m_archive;
};
