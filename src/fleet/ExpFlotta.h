#pragma once
// The fleet export: the whole fleet archive in a grid, written to "Flotta_Automezzi.xls".
#include "forms/SpreadsheetExport.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfrmExpFlotta; }
class QLabel;
class QTableWidget;
class QToolButton;
namespace fleet { class TSchedaAutomezzo; }

namespace fleet {

constexpr int kExpFlottaColumns = 26; // "N." and the 25 exported columns

// The 25 cells after "N." of a card's grid row, trimmed as shown.
QStringList ExpFlottaCells(const TSchedaAutomezzo &card);
// File name, sheet name, header titles and widths, exported grid columns 1 to 25.
const forms::SpreadsheetLayout &ExpFlottaLayout();

QString ExpFlottaHelpTitle();
QString ExpFlottaHelpText(); // three paragraphs joined by CR LF CR LF

} // namespace fleet

class TfrmExpFlotta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget *owner = nullptr);
    ~TfrmExpFlotta() override;

    // The controls the tests use, as they are named on the window.
    QTableWidget *grdRecords;
    QLabel *panInfo;
    QToolButton *cmdEsporta, *cmdGuida, *cmdEsci;

public slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void setRow(int row, const QStringList &cells);
    std::unique_ptr<Ui::TfrmExpFlotta> ui;
};
