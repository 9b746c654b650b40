#pragma once
// The vehicle card: the entry window of the fleet register. It shows one card of the fleet
// archive at a time; its controls are the only working copy of the card.
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/CardArchive.h"
#include "forms/CardWindow.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TfrmFlotta;
}

class TfrmFlotta : public forms::CardWindow {
    Q_OBJECT

public:
    explicit TfrmFlotta(QWidget *parent = nullptr);
    ~TfrmFlotta() override;

    // The help window's title and its nine paragraphs (joined by CR LF CR LF); the manual lists them too.
    static QString helpTitle();
    static QString helpText();

    // The text shown by the control of a record field (SchedaField), untrimmed; the flag field
    // gives "Sì" or "No" from the check box.
    QString fieldText(int field) const override;
    // Sets the text of the control of a text field, whole (the typing limit does not cut it).
    // The flag field is not a text: record to card sets its check box.
    void setFieldText(int field, const QString &text) override;

public slots:
    void FormShow() override;
    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdDuplicaClick() override;

    void btnCodFiscClick();
    void cmdAllegaClick();
    void cmdTrovaClick() override;
    void cmdDisponibiliClick();
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void cmdAnteprimaClick();
    void cmdStampaClick() override;
    void cmdPDFClick();

    void txtLitroExit();

protected:
    QWidget *centredPanel() const override;

private:
    void setupFields();
    void setupHints();
    // The card as shown, field by field, for the printed card.
    forms::FieldTexts shown() const;
    // The highlight of the field that has the window's focus, and no other; the exit rule of
    // "Km al litro:" when it is left.
    void fieldEntered(QWidget *field) override;
    void fieldLeft(QWidget *field) override;

    std::unique_ptr<Ui::TfrmFlotta> ui;
    // The control of each record field, by field: found once, the one way from a field to its control.
    std::array<QWidget *, fleet::SchedaFieldCount> m_controls{};
    QWidget *fieldControl(int field) const;
    // The input field of a text field (a QLineEdit, or the QComboBox of a pick-list field);
    // nullptr for the flag and the six attachment labels.
    QWidget *fieldWidget(int field) const;
    QList<QWidget *> m_fields;     // the 30 input fields, in Return order
    QList<QWidget *> m_highlights; // their eff frames, in the same order
};

extern TfrmFlotta *frmFlotta;

namespace fleet {

// Record to card: the 30 input fields and the six attachment labels receive the trimmed texts
// of their fields; "Sì" ticks chkDisponibile, "No" clears it, any other text leaves it as it was.
// Texts are set whole and no input rule runs (a loaded plate keeps its case). lblPosizione is
// not touched: the caller sets it to the record's number (the file position after the read).
void RecordToCard(const TSchedaAutomezzo &rec, TfrmFlotta *card);

// Card to record: a new, zeroed record built from the trimmed texts of the 36 text controls,
// each cut to its field's width, and "Sì" or "No" from chkDisponibile. The bytes after each
// text are zeros, so no data of another card ever reaches the file. The card is not changed.
TSchedaAutomezzo CardToRecord(const TfrmFlotta *card);

// Record to card, then number into lblPosizione, so that the card's next save overwrites that
// record: what the vehicle picker and the list of available vehicles do with a chosen card.
void LoadIntoVehicleCard(TfrmFlotta *card, const TSchedaAutomezzo &rec, qint64 number);

} // namespace fleet
