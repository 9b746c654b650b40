#pragma once
// The list of the trips of the year marked as in progress; a double click loads one into the
// trip card.
#include "forms/ListWindow.h"

#include <QDialog>
#include <memory>

namespace report {
class Report;
}

namespace Ui {
class TfrmInCorso;
}

class TfrmInCorso : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInCorso(QWidget *owner = nullptr);
    ~TfrmInCorso() override;

    forms::RecordList &list() { return m_list; }
    // The list report, held by the window.
    report::Report *frxReport() const { return m_report.get(); }
    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Riepilogo viaggi in corso"); }

public slots:
    void FormCreate();
    void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();
    void FormClose();

protected:
    void showEvent(QShowEvent *e) override;
    // Every way of closing (the button, Escape, the window manager) ends here.
    void done(int r) override;

private:
    std::unique_ptr<Ui::TfrmInCorso> ui;
    forms::RecordList m_list;
    std::unique_ptr<report::Report> m_report;
};
