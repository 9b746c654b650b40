#pragma once
// The fleet export window: the whole fleet archive in a grid, written to "Flotta_Automezzi.xls".
// Its columns and rows are the fleet export's rules (fleet/rules/FleetExport.h).
#include "forms/ExportWindow.h"

#include <QString>
#include <memory>

namespace Ui { class TfrmExpFlotta; }

namespace fleet {

QString ExpFlottaHelpTitle();
QString ExpFlottaHelpText(); // three paragraphs joined by CR LF CR LF

} // namespace fleet

// Grid, status line, commands and their handlers come from forms::ExportWindow.
class TfrmExpFlotta : public forms::ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget *owner = nullptr);
    ~TfrmExpFlotta() override;

private:
    std::unique_ptr<Ui::TfrmExpFlotta> ui;
};
