#pragma once
// The summary query: the year, a plate and a destination, a day-and-month range inside the year.
// The checked range and the year's archive go into hidden labels; the consumption summary opens
// over this window with the query handed to it as a value.
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/ShowHandler.h"
#include "summary/rules/SummaryRules.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TfrmMenuRiepCosti;
}

class TfrmMenuRiepCosti : public forms::WithShowHandler<QWidget> {
    Q_OBJECT

public:
    explicit TfrmMenuRiepCosti(QWidget *parent = nullptr);
    ~TfrmMenuRiepCosti() override;

    // The controls, as they are named on the form.
    QLineEdit *txtAnno, *txtCliente, *txtTarga;
    QComboBox *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
    QLabel *lblAnnoInizio, *lblAnnoFine, *lblDataInizio, *lblDataFine, *lblFile, *lblAttendere;
    QPushButton *btnVisualizza, *btnEsci;

    // The message of the failure guard of "Visualizza riepilogo".
    static QString failureMessage() { return QStringLiteral("Attenzione: il file di archivio non risulta accessibile."); }

    // A vehicle picked from the fleet: its plate into txtCliente; nothing else changes.
    void loadVehicle(const fleet::TSchedaAutomezzo &vehicle);

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnEsciClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void impClienteClick();
    void txtAnnoExit();
    void txtClienteKeyUp();
    void txtClienteExit();
    void txtGiornoInizioExit();
    void txtMeseInizioExit();
    void txtGiornoFineExit();
    void txtMeseFineExit();

signals:
    // The query has closed; whoever opened it decides what the user sees next.
    void closed();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // The checks of the query and the opening of the summary; nothing opens at the first failed check.
    void Visualizza();
    QWidget *queryField(summary::QueryField field) const;

    std::unique_ptr<Ui::TfrmMenuRiepCosti> ui;
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
