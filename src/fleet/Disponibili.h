#pragma once
// The list of the vehicle cards marked as available; a double click loads one into the vehicle card.
#include "forms/ListWindow.h"

#include <QDialog>
#include <memory>

namespace report {
class Report;
}

namespace Ui {
class TfrmDisponibili;
}

class TfrmDisponibili : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget *owner = nullptr);
    ~TfrmDisponibili() override;

    forms::RecordList &list() { return m_list; }
    // The list report, held by the window.
    report::Report *frxReport() const { return m_report.get(); }
    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Riepilogo automezzi disponibili"); }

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
    std::unique_ptr<Ui::TfrmDisponibili> ui;
    forms::RecordList m_list;
    std::unique_ptr<report::Report> m_report;
};
