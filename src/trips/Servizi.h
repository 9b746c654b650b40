#pragma once
// The trip card: the working window of the trip register. It shows one card of the year
// archive it was opened on; its controls are the only working copy of the card.
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/CardArchive.h"
#include "forms/CardWindow.h"
#include "trips/TripList.h"
#include "trips/rules/SchedaViaggio.h"

#include <QWidget>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace Ui {
class TfrmServizi;
}

class TfrmServizi : public forms::CardWindow {
    Q_OBJECT

public:
    explicit TfrmServizi(QWidget *parent = nullptr);
    ~TfrmServizi() override;

    // The text the control of a record field shows, untrimmed; the flag gives "Sì" or "No",
    // the attachment fields the hidden labels' texts.
    QString fieldText(int field) const override;
    // Sets the text of the control of a field, whole (the typing limit does not cut it);
    // the flag field is not a text: record to card sets its check box.
    void setFieldText(int field, const QString &text) override;
    // A vehicle picked from the fleet: make and model joined by a blank into txtVeicolo, the
    // plate into txtTarga, the owner into txtConduttore; nothing else changes, the number neither.
    void loadVehicle(const fleet::TSchedaAutomezzo &vehicle);

    // From now on the card works on the archive of that year (four digits, as the year chooser
    // checks them), named in its title.
    void openYear(const QString &year);
    // The year archive the card works on: its hidden lblFile, trimmed.
    QString archivePath() const;

public slots:
    void FormShow() override;
    void subNuovoRecord();
    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdDuplicaClick() override;

    void btnCalcolaKmClick();
    void btnCalcolaRifClick();

    void impVeicoloClick();
    void cmdFileClick();
    void cmdGuidaClick() override;
    // The other windows of the trip register, each shown modally over the card and handed what
    // it reads or fills.
    void cmdTrovaClick() override;
    void cmdInCorsoClick();
    void cmdEsportaClick() override;
    void cmdStampaClick() override;
    void icoInfoClick();

protected:
    QWidget *centredPanel() const override;

private:
    // The edit box of a text field of TSchedaViaggio (all but the flag and the six attachment
    // fields); nullptr for those.
    QLineEdit *fieldEdit(int field) const;
    // The label of an attachment field; nullptr for any other field.
    QLabel *fieldLabel(int field) const;
    void setupFields();
    void setupTitles();
    void setupEdits();
    void setupDateField(QLineEdit *edit);
    // The date picker over the card, filling the date field; key is the key pressed in the field,
    // which the picker may take as the start of a date.
    void openDatePicker(QLineEdit *field, QKeyEvent *key);
    void setupReturnChain();
    void setupCalculationButtons();
    void setupTabOrder();
    void setupHints();
    // Where a trip chosen in the trip search or among the trips in progress goes: onto this card.
    trips::TripDestination tripDestination();
    // The refuelling totals, the kilometres travelled or both; false, after the warning naming
    // the first field that is not a number (or the total beyond any number), when one is: then
    // no field has changed.
    bool recalculate(bool refuellings, bool km);
    // The warning for a field that is not a number (which gets the focus) or for a total that its
    // record field cannot hold; false.
    bool notAFigure(int field);
    // The focus colour of the input field being edited; the exit rules of the figures.
    void fieldEntered(QWidget *field) override;
    void fieldLeft(QWidget *field) override;
    void paint(QLineEdit *field, const char *colour);

    std::unique_ptr<Ui::TfrmServizi> ui;
    QList<QLineEdit *> m_edits;  // the 44 edits, in record order
    QList<QWidget *> m_inputs;   // the 41 input fields (the edits but the three totals)
};

extern TfrmServizi *frmServizi;

namespace trips {

// Record to card: the 44 edits receive the trimmed texts of their fields, whole and without
// running any input rule; "Sì" ticks chkInCorso, "No" clears it, any other text leaves it as
// it was; the six attachment labels receive their trimmed texts. Nothing is recomputed.
// lblPosizione is not touched: the caller sets it.
void RecordToCard(const TSchedaViaggio &rec, TfrmServizi *card);

// Record to card, then number (1-based) into lblPosizione: what the trip search and the
// list of trips in progress do with the chosen record, so that the next save overwrites it.
void LoadIntoCard(TfrmServizi *card, const TSchedaViaggio &rec, qint64 number);

// Card to record: a new, zeroed record built from the trimmed texts of the 44 edits and the
// six attachment labels, each cut to its field's width, and the flag "Sì" or "No" from
// chkInCorso. The card is not changed.
TSchedaViaggio CardToRecord(const TfrmServizi *card);

} // namespace trips
