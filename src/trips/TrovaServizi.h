#pragma once
// Trip search: ten partial keys over the trips of the year that the trip card works on, the list
// of matching trips, and the load of the chosen trip into the trip card.
#include "forms/ListWindow.h"

#include <QDialog>
#include <memory>

class QLabel;

namespace report {
class Report;
}

namespace Ui {
class TfrmTrovaServizi;
}

class TfrmTrovaServizi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget *owner = nullptr);
    ~TfrmTrovaServizi() override;

    forms::RecordList &list() { return m_list; }
    // The list report, held by the window.
    report::Report *frxReport() const { return m_report.get(); }
    // The mode word that the opener writes before showing the window ("servizi").
    QLabel *lblMemory;
    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Registro viaggi"); }

public slots:
    void FormCreate();
    void FormShow();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void FormClose();

protected:
    void showEvent(QShowEvent *e) override;
    // Every way of closing (the buttons, Escape, the window manager) ends here.
    void done(int r) override;

private:
    std::unique_ptr<Ui::TfrmTrovaServizi> ui;
    forms::RecordList m_list;
    std::unique_ptr<report::Report> m_report;
};
