#pragma once
// The trip export: every trip card of the year's archive in a grid, written to "Viaggi.xls".
#include "forms/SpreadsheetExport.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfrmExpServizi; }
class QLabel;
class QTableWidget;
class QToolButton;

namespace trips {

class TSchedaViaggio;

constexpr int kExpServiziColumns = 21; // "N." and the 20 exported columns

// The 20 cells after "N." of a card's grid row, trimmed as stored.
QStringList ExpServiziCells(const TSchedaViaggio &card);
// File name, sheet name, header titles and widths, exported grid columns 1 to 20.
const forms::SpreadsheetLayout &ExpServiziLayout();

QString ExpServiziHelpTitle();
QString ExpServiziHelpText(); // three paragraphs joined by CR LF CR LF

} // namespace trips

class TfrmExpServizi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget *owner = nullptr);
    ~TfrmExpServizi() override;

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
    std::unique_ptr<Ui::TfrmExpServizi> ui;
};
