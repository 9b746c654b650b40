#pragma once
// The consumption summary: the trips of the query's year, plate, destination and range, one line
// each, with the totals of litres, kilometres and fuel costs; find-next and the printed list.
// The summary query opens it over itself, handing it the query.
#include "forms/ListWindow.h"
#include "forms/ShowHandler.h"
#include "summary/rules/SummaryRules.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace report {
class Report;
}

namespace Ui {
class TfrmRiepCosti;
}

class TfrmRiepCosti : public forms::WithShowHandler<QDialog> {
    Q_OBJECT
public:
    // Without a query it lists nothing. closing runs as the summary closes, whichever way.
    explicit TfrmRiepCosti(QWidget *owner = nullptr, std::optional<summary::SummaryQuery> query = std::nullopt,
                           std::function<void()> closing = {});
    ~TfrmRiepCosti() override;

    forms::RecordList &list() { return m_list; }
    // The list report, held by the window.
    report::Report *frxReport() const { return m_report.get(); }
    // The find-next key of the previous search: it lives for the whole run and no summary clears it.
    static QString &LastSearchKey();

    static QString helpTitle();
    static QString helpText();
    static QString reportTitlePrefix()
    {
        return QStringLiteral("Riepilogo consumi carburante e km percorsi   -   Targa veicolo:  ");
    }

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnEsciClick();
    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();

protected:
    // Every way of closing (the button, Escape, the window manager) ends here.
    void done(int r) override;

private:
    std::unique_ptr<Ui::TfrmRiepCosti> ui;
    forms::RecordList m_list;
    std::unique_ptr<report::Report> m_report;
    std::optional<summary::SummaryQuery> m_query;
    std::function<void()> m_closing;
    // Why the summary, stopped while it was built, cannot be printed; empty when it is whole.
    QString m_notPrintable;
};
