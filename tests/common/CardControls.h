#pragma once
// The controls of the vehicle card and of the trip card, as the tests reach them: by the names
// they bear on the window. The cards keep their controls to themselves; a test finds them as
// the user sees them named, once per card.
#include "fleet/Flotta.h"
#include "trips/Servizi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

struct FlottaControls {
    explicit FlottaControls(const TfrmFlotta *card);

    QComboBox *txtVeicolo, *txtAlimentazione, *txtStato;
    QLineEdit *txtMarca, *txtModello, *txtColore, *txtTarga, *txtImpianti, *txtTelaio,
        *txtImmatricolazione, *txtCilindrata, *txtCavalli, *txtDataAcq, *txtPrezzoAcq, *txtTelepass,
        *txtPosti, *txtPeso, *txtViacard, *txtLitro, *txtUso, *txtPneumatici, *txtAssi, *txtAmbientale,
        *txtOfficina, *txtCompagnia, *txtIncidenti, *txtConducente, *txtCodFisc, *txtRecapito, *txtNote;
    QCheckBox *chkDisponibile;
    QLabel *lblPosizione;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *panInfo;
    QToolButton *cmdNuovo, *cmdDuplica, *cmdAllega, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa,
        *cmdPDF, *cmdDisponibili, *cmdEsporta, *cmdGuida, *cmdEsci, *cmdPrimo, *cmdIndietro, *cmdAvanti,
        *cmdUltimo, *btnCodFisc;
};

struct ServiziControls {
    explicit ServiziControls(const TfrmServizi *card);

    QLineEdit *txtDataPartenza, *txtOraPartenza, *txtDataRientro, *txtOraRientro, *txtLuogo, *txtItinerario,
        *txtScopo, *txtVeicolo, *txtTarga, *txtConduttore, *txtSupplementare, *txtPersone, *txtTotViaggiatori,
        *txtMerce;
    QLineEdit *txtDataRif01, *txtDataRif02, *txtDataRif03, *txtDataRif04, *txtDataRif05;
    QLineEdit *txtOraRif01, *txtOraRif02, *txtOraRif03, *txtOraRif04, *txtOraRif05;
    QLineEdit *txtStazione01, *txtStazione02, *txtStazione03, *txtStazione04, *txtStazione05;
    QLineEdit *txtLitri01, *txtLitri02, *txtLitri03, *txtLitri04, *txtLitri05;
    QLineEdit *txtImporto01, *txtImporto02, *txtImporto03, *txtImporto04, *txtImporto05;
    QLineEdit *txtLitriTot, *txtImportoTot, *txtKmPartenza, *txtKmRientro, *txtKmPercorsi;
    QCheckBox *chkInCorso;
    QLabel *lblPosizione, *lblFile;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *panInfo;
    QToolButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdFile, *cmdStampa, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdInCorso, *cmdGuida, *cmdEsci, *impVeicolo, *icoInfo, *titInfo;
    QPushButton *btnCalcolaRif, *btnCalcolaKm;
};

// The edit of a text field of the trip card, by the name it bears; nullptr for the flag and the
// attachment labels.
QLineEdit *FieldEdit(const TfrmServizi *card, int field);
// The input field of a text field of the vehicle card (an edit or a pick-list combo), by the name
// it bears; nullptr for the flag and the attachment labels.
QWidget *FieldWidget(const TfrmFlotta *card, int field);

// The card's controls, found on first use and kept while the card lives.
const FlottaControls &Controls(const TfrmFlotta *card);
const ServiziControls &Controls(const TfrmServizi *card);
inline const FlottaControls &Controls(const TfrmFlotta &card) { return Controls(&card); }
inline const ServiziControls &Controls(const TfrmServizi &card) { return Controls(&card); }
template <class Card>
const auto &Controls(const std::unique_ptr<Card> &card)
{
    return Controls(card.get());
}
