#pragma once
// The trip export window: every trip card of the year's archive in a grid, written to
// "Viaggi.xls". Its columns and rows are the trip export's rules (trips/rules/TripExport.h).
#include "forms/ExportWindow.h"

#include <QString>
#include <memory>

namespace Ui { class TfrmExpServizi; }

namespace trips {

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
