/*
 * Shows the fuel instructions in a fixed-size dialog: IstruzioniHtml gives the text as HTML, the
 * constructor puts it into one label, wires the close button and centres the window each time it
 * is shown.
 */
#include "trips/Istruzioni.h"
#include "ui_Istruzioni.h"

#include "shared/Picture.h"
#include "forms/FieldRules.h"


namespace trips {

QString IstruzioniHtml()
{
    // The steps are numbered by the ol element, so the list items carry no numbers of their own.
    return QStringLiteral(
        "<p style=\"color:#c00000; font-weight:bold; font-size:13pt;\">Come calcolare i consumi di carburante</p>"
        "<p>Per ottenere un conteggio esatto del carburante consumato e delle spese di carburante sostenute "
        "per il veicolo durante l'intero viaggio, dalla partenza fino al rientro in sede, procedere come segue:</p>"
        "<ol>"
        "<li>alla partenza fare il pieno del serbatoio: non occorre annotare i litri e il costo di questo "
        "rifornimento;</li>"
        "<li>a ogni sosta per rifornimento durante il viaggio, annotare i litri immessi nel serbatoio e "
        "l'importo pagato, così come li indica il distributore;</li>"
        "<li>al rientro in sede fare di nuovo il pieno del serbatoio e annotarne i litri e il costo.</li>"
        "</ol>"
        "<p>Il consumo totale di carburante del viaggio è la somma dei litri di tutti i rifornimenti, compreso "
        "il pieno fatto al rientro; allo stesso modo la spesa totale è la somma degli importi pagati per i "
        "singoli rifornimenti.</p>"
        "<p><b>Il calcolo è valido soltanto se alla partenza il serbatoio è pieno.</b></p>"
        "<p>In un viaggio breve, senza rifornimenti lungo il percorso, il consumo totale è esattamente il pieno "
        "fatto al rientro.</p>"
        "<p>Nella scheda viaggio ogni rifornimento lungo il percorso e il pieno finale occupano una delle cinque "
        "righe dei rifornimenti (data, ora, stazione di servizio, litri, importo): i totali dei litri e degli "
        "importi della scheda danno così il consumo e la spesa del viaggio.</p>");
}

} // namespace trips

TfrmIstruzioni::TfrmIstruzioni(QWidget *owner) : forms::WithShowHandler<QDialog>(owner), ui(std::make_unique<Ui::TfrmIstruzioni>())
{
    ui->setupUi(this);
    imgCorpo = ui->imgCorpo;
    btnChiudi = ui->btnChiudi;
    // CustomizeWindowHint with only the title hint leaves the frame without close, minimise or
    // maximise buttons, so btnChiudi is the way to close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixed at the size setupUi gave it, so the user cannot resize it.
    setFixedSize(size());
    // Rich text is forced before the text is set, so the markup is rendered rather than shown as
    // tags.
    ui->imgCorpo->setTextFormat(Qt::RichText);
    ui->imgCorpo->setText(trips::IstruzioniHtml());
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmIstruzioni::btnChiudiClick);
    forms::SetupButtons(this);
    onShow([this] { shared::CentreOnScreen(this); }); // centred on the screen, not over the trip card
}

TfrmIstruzioni::~TfrmIstruzioni() = default;

void TfrmIstruzioni::btnChiudiClick()
{
    close();
}
