#pragma once
// The fleet export: the whole fleet archive in a grid, written to "Flotta_Automezzi.xls".
#include "forms/ExportWindow.h"
#include "forms/rules/SpreadsheetExport.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfrmExpFlotta; }

namespace fleet {

constexpr int kExpFlottaColumns = 26; // "N." and the 25 exported columns

// The 25 cells after "N." of a card's grid row, trimmed as shown.
void ExpFlottaRow(const rt::RecordView &card, forms::ExportRow &row);
// File name, sheet name, header titles and widths, exported grid columns 1 to 25.
const forms::SpreadsheetLayout &ExpFlottaLayout();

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
