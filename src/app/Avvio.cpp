/*
 * Runs the start window: it sets the Italian formats, builds the interface, keeps the content
 * panel in the middle of a maximized window with a gradient background, and wires its picture
 * tiles to handlers. Each of the three main tiles is made of three images that share one handler;
 * the handler shows a global window (fleet, trip menu or cost summary menu) when it exists, then
 * hides the start window. The info and splash windows are shown modally and destroyed when they
 * close, while both the exit tile and closing the window end the application. The help tile joins
 * a fixed title and a list of Italian paragraphs into the text it shows.
 */
#include "app/Avvio.h"
#include "ui_Avvio.h"

#include "forms/Placement.h"
#include "shared/Guida.h"
#include "app/Info.h"
#include "shared/Maker.h"
#include "shared/Picture.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "fleet/Flotta.h"
#include "trips/MenuServizi.h"
#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "runtime/Misc.h"
#include "summary/MenuRiepCosti.h"

#include <QCloseEvent>
#include <memory>

// Global pointer to the start window; it starts out null.
TfrmAvvio *frmAvvio = nullptr;

// Qt::Window makes this a top-level window even when a parent is given.
TfrmAvvio::TfrmAvvio(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TfrmAvvio>())
{
    // Called before setupUi, so the formats are already in effect when this window's widgets are
    // built.
    rt::SetItalianFormats();
    ui->setupUi(this);
    forms::KeepInMiddle(this, ui->panContenuto);
    // Sets the normal size the window returns to when it leaves the maximized state set next.
    resize(1016, 713);
    setWindowState(Qt::WindowMaximized);
    // The background is a vertical gradient between the menu blue and white.
    forms::SetVerticalGradient(this, forms::colours::kMenuBlue, Qt::white);

    // Connects the picture, the button and the info image of one tile to the same handler, so a
    // click on any of the three does the same thing.
    const auto tile = [this](TImage *a, TImage *b, TImage *c, void (TfrmAvvio::*handler)()) {
        for (TImage *pic : {a, b, c})
            connect(pic, &TImage::clicked, this, handler);
    };
    tile(ui->imgAutomezzi, ui->btnAutomezzi, ui->infAutomezzi, &TfrmAvvio::imgAutomezziClick);
    tile(ui->imgRegistro, ui->btnRegistro, ui->infRegistro, &TfrmAvvio::imgRegistroClick);
    tile(ui->imgRiepilogo, ui->btnRiepilogo, ui->infRiepilogo, &TfrmAvvio::imgRiepilogoClick);
    // The remaining pictures each have a single handler of their own.
    connect(ui->imgInfo, &TImage::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(ui->imgCopyright, &TImage::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(ui->imgSito, &TImage::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(ui->imgEsci, &TImage::clicked, this, &TfrmAvvio::imgEsciClick);
    connect(ui->imgGuida, &TImage::clicked, this, &TfrmAvvio::imgGuidaClick);
}

TfrmAvvio::~TfrmAvvio() = default;

void TfrmAvvio::imgAutomezziClick()
{
    // The fleet window is shown only if its global pointer is set; the start window hides either
    // way.
    if (frmFlotta)
        frmFlotta->show();
    hide();
}

void TfrmAvvio::imgRegistroClick()
{
    // Same rule for the trip menu: it is shown only if it exists, and the start window is hidden
    // in any case.
    if (frmMenuServizi)
        frmMenuServizi->show();
    hide();
}

void TfrmAvvio::imgRiepilogoClick()
{
    // Same rule for the cost summary menu.
    if (frmMenuRiepCosti)
        frmMenuRiepCosti->show();
    hide();
}

void TfrmAvvio::imgInfoClick()
{
    // Owned by unique_ptr, so the info window is deleted as soon as the modal call returns.
    std::unique_ptr<TfrmInfo> info(new TfrmInfo(this));
    dialogs::ShowModal(info.get());
}

void TfrmAvvio::imgCopyrightClick()
{
    // Same pattern as the info window: shown modally and deleted on return.
    std::unique_ptr<TfrmSplash> splash(new TfrmSplash(this));
    dialogs::ShowModal(splash.get());
}

void TfrmAvvio::imgSitoClick()
{
    // Opens the address that maker::WebSite gives.
    TMisc::Open(maker::WebSite());
}

void TfrmAvvio::imgEsciClick()
{
    // Ends the application through the same call that closeEvent uses.
    TerminateApplication();
}

void TfrmAvvio::closeEvent(QCloseEvent *e)
{
    // The event is accepted before the application ends, so closing the window from its frame does
    // the same as the exit tile.
    e->accept();
    TerminateApplication();
}

void TfrmAvvio::imgGuidaClick()
{
    // The paragraphs are joined into one text before ShowGuida shows it under the title.
    ShowGuida(this, AvvioHelpTitle(), JoinHelpParagraphs(AvvioHelpParagraphs()));
}

QString AvvioHelpTitle()
{
    // Title of the start window's help: a fixed Italian line.
    return QStringLiteral("Uno sguardo ad Tragora.");
}

QStringList AvvioHelpParagraphs()
{
    // Paragraphs in reading order: the whole program, then the fleet archive, the trip register,
    // the consumption summary, use on a network or removable drive, and access. The access
    // paragraph takes the default password from a macro through its %1.
    return {
        QStringLiteral("Tragora è un software semplice e intuitivo per calcolare e riepilogare i chilometri percorsi e i "
                       "consumi di carburante di tutti i veicoli del parco auto aziendale. È composto da tre applicazioni "
                       "che interagiscono tra loro: l'archivio del parco automezzi, il registro dei viaggi e i riepiloghi "
                       "dei consumi."),
        QStringLiteral("L'applicazione \"Parco Automezzi\" conserva una scheda dettagliata per ogni veicolo: tipologia, "
                       "marca e modello, targa e numero di telaio, data di immatricolazione, colore, alimentazione "
                       "(benzina, gasolio, elettricità, GPL, ibrida, metano), cavalli fiscali o kW, cilindrata, data e "
                       "prezzo di acquisto, chilometri per litro, posti a sedere, portata massima in tonnellate, numero "
                       "di assi, dotazioni e accessori, destinazione e uso, numero dell'apparato Telepass e della tessera "
                       "Viacard, pneumatici e classe ambientale."),
        QStringLiteral("Nella scheda si annotano inoltre i sinistri, la compagnia di assicurazione e lo stato attuale del "
                       "veicolo, oltre al proprietario o al conducente assegnatario, con il codice fiscale e il recapito "
                       "preferito."),
        QStringLiteral("A ogni scheda si possono allegare file di qualsiasi tipo, ad esempio le scansioni dei documenti del "
                       "veicolo (carta di circolazione, certificato di proprietà, contratto di assicurazione)."),
        QStringLiteral("Per inserire una nuova scheda premere il pulsante Nuovo, compilare i campi e premere Salva. La "
                       "tipologia del veicolo, la marca, il modello e la targa sono obbligatori."),
        QStringLiteral("Per aggiornare una scheda già archiviata, richiamarla con la funzione di ricerca oppure con le "
                       "frecce di scorrimento (record precedente, successivo, primo, ultimo), apportare le modifiche e "
                       "premere Salva."),
        QStringLiteral("Il pulsante Duplica è utile quando si deve inserire un nuovo veicolo molto simile a uno già in "
                       "archivio: richiamare la scheda esistente, premere Duplica, modificare i campi che differiscono e "
                       "premere Salva."),
        QStringLiteral("Il pulsante Trova permette di cercare nell'archivio per chiavi parziali, cioè una o più parole "
                       "consecutive contenute nei campi, anche applicando più filtri contemporaneamente: ad esempio tutti "
                       "i veicoli di un proprietario o di un conducente, oppure di una certa marca o di un certo modello. "
                       "I risultati della ricerca si possono stampare."),
        QStringLiteral("È opportuno che il responsabile tenga aggiornata in ogni scheda la casella Veicolo disponibile: il "
                       "pulsante Disponibili elenca così tutti i veicoli la cui casella è spuntata."),
        QStringLiteral("Ogni scheda veicolo può essere visualizzata in anteprima, stampata ed esportata in formato PDF; "
                       "l'intero archivio del parco automezzi può essere esportato in un file di Microsoft Excel."),
        QStringLiteral("L'applicazione \"Registro Viaggi\" registra i viaggi di tutti i veicoli, per conoscere di ciascuno "
                       "i litri di carburante consumati, i costi dei rifornimenti e i chilometri percorsi in qualunque "
                       "periodo dell'anno selezionato."),
        QStringLiteral("Per ogni viaggio si compila una scheda: data e ora di partenza e di rientro, destinazione, "
                       "percorso, motivo del viaggio, marca, modello e targa del veicolo, conducente e secondo conducente, "
                       "altre persone a bordo, numero complessivo dei viaggiatori, merci trasportate."),
        QStringLiteral("Il veicolo e il conducente si possono prelevare dall'archivio del parco automezzi con il pulsante "
                       "dall'icona a freccia rossa, a destra del campo della marca e del modello."),
        QStringLiteral("Leggere il contachilometri alla partenza e al rientro e inserire entrambe le letture: il pulsante "
                       "Calcola ricava quindi i chilometri percorsi."),
        QStringLiteral("Un'apposita sezione raccoglie tutti i rifornimenti del viaggio (data e ora, distributore, litri, "
                       "importo pagato), per totalizzare i costi del carburante e i litri consumati."),
        QStringLiteral("Il consumo esatto di un viaggio si ottiene in tre passi: assicurarsi che alla partenza il serbatoio "
                       "sia pieno (in caso contrario fare il pieno senza annotarne litri e costo); a ogni rifornimento "
                       "lungo il percorso annotare i litri e l'importo indicati dal distributore; al rientro fare il "
                       "pieno e annotarne litri e costo."),
        QStringLiteral("Il carburante complessivo del viaggio è la somma dei litri di tutti i rifornimenti, compreso il "
                       "pieno finale al rientro; il costo complessivo è la somma degli importi pagati."),
        QStringLiteral("Si ricorda ancora che alla partenza il serbatoio deve essere pieno: in un breve viaggio senza "
                       "rifornimenti lungo il percorso, il consumo corrisponde esattamente al pieno fatto al rientro."),
        QStringLiteral("La casella Viaggio in corso contrassegna un viaggio non ancora concluso; il pulsante con l'icona "
                       "dell'auto rossa elenca tutti i viaggi in corso."),
        QStringLiteral("Per inserire una nuova scheda viaggio scegliere l'anno solare, premere Nuovo, compilare i campi e "
                       "premere Salva. Sono obbligatori la data di partenza, la destinazione, la marca, il modello e la "
                       "targa."),
        QStringLiteral("Per aggiornare una scheda viaggio, richiamarla con la funzione di ricerca oppure con le frecce di "
                       "scorrimento, apportare le modifiche e premere Salva."),
        QStringLiteral("Le schede dei viaggi si possono cercare per chiavi parziali nei campi usati come filtri: ad esempio "
                       "tutti i viaggi di un conducente o di un veicolo, quelli diretti a una certa destinazione o quelli "
                       "che hanno trasportato un certo tipo di merce."),
        QStringLiteral("Il pulsante Duplica serve per inserire un nuovo viaggio molto simile a uno già registrato: "
                       "richiamare la scheda, premere Duplica, modificare i campi e premere Salva."),
        QStringLiteral("A ogni scheda viaggio si possono allegare file di qualsiasi tipo, ad esempio la copia digitale del "
                       "documento di trasporto."),
        QStringLiteral("L'intero registro dei viaggi può essere esportato in un file di Microsoft Excel, e ogni singola "
                       "scheda viaggio può essere stampata su carta."),
        QStringLiteral("L'applicazione \"Riepilogo Consumi\" fornisce il carburante consumato e i chilometri percorsi da un "
                       "singolo veicolo o dall'intero parco automezzi in un periodo scelto dall'utente."),
        QStringLiteral("Per ottenerlo indicare l'anno solare, la targa, la destinazione e il periodo, quindi premere "
                       "Visualizza riepilogo."),
        QStringLiteral("Per ogni viaggio il riepilogo riporta le date di partenza e di rientro, la destinazione, la marca e "
                       "il modello, la targa, i litri di carburante consumati, i chilometri percorsi e il costo."),
        QStringLiteral("In fondo all'elenco compaiono i litri totali, i chilometri totali e il costo complessivo del "
                       "carburante di tutti i viaggi elencati, con il promemoria del periodo scelto."),
        QStringLiteral("Per il riepilogo dell'intero parco automezzi indicare soltanto il periodo, lasciando vuoti i campi "
                       "della targa e della destinazione."),
        QStringLiteral("Per questo è importante compilare con cura il campo della targa nel registro dei viaggi: è su di "
                       "esso che si basano i riepiloghi per singolo veicolo."),
        QStringLiteral("Il pulsante Stampa riepilogo stampa l'elenco delle schede viaggio visualizzate."),
        QStringLiteral("Il programma può essere usato in una rete locale, per condividerne gli archivi fra più postazioni "
                       "di lavoro."),
        QStringLiteral("Il programma funziona anche da una chiavetta USB: basta copiare la cartella del programma sulla "
                       "chiavetta e fare doppio clic sull'applicazione. Copiare la cartella su un supporto esterno è anche "
                       "il modo più rapido per fare una copia di sicurezza dei dati."),
        QStringLiteral("L'accesso è protetto da una password che l'utente può cambiare tutte le volte che desidera; per il "
                       "primo accesso usare la password \"%1\" (senza le virgolette).")
            .arg(QStringLiteral(TRAGORA_DEFAULT_PASSWORD)),
        QStringLiteral("Tragora è lo strumento ideale per tenere sotto controllo i costi del parco automezzi e per "
                       "costruire un archivio storico di tutti i viaggi dell'azienda, e non richiede praticamente alcun "
                       "tempo di apprendimento."),
    };
}
