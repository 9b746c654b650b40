/*
 * Runs the year chooser, a maximised window whose single task is to hand a four-digit year to the
 * trip card held in the global frmServizi. Each show resets the edit to the current year and
 * clears m_yearOpened. Pressing Apri checks the text, passes the year to the card's openYear, sets
 * m_yearOpened and closes. closeEvent then calls FormClose, which shows the card or emits closed
 * for whoever opened the chooser, so the flag must be set before close().
 */
#include "trips/MenuServizi.h"
#include "ui_MenuServizi.h"

#include "forms/Placement.h"
#include "shared/Guida.h"
#include "shared/Picture.h"
#include "trips/rules/SchedaViaggio.h"
#include "trips/Servizi.h"

#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The destructor below resets this to null when the window it points at goes away.
TfrmMenuServizi *frmMenuServizi = nullptr;

TfrmMenuServizi::TfrmMenuServizi(QWidget *parent)
    : forms::WithShowHandler<QWidget>(parent), ui(std::make_unique<Ui::TfrmMenuServizi>())
{
    ui->setupUi(this);
    forms::KeepInMiddle(this, ui->panContenuto);
    setObjectName(QStringLiteral("frmMenuServizi"));
    txtAnnoPreventivi = ui->txtAnnoPreventivi;
    btnApriPreventivi = ui->btnApriPreventivi;
    imgGuida = ui->imgGuida;
    imgEsci = ui->imgEsci;
    lblInfo = ui->lblInfo;

    // FormCreate.
    rt::SetItalianFormats();
    // At most four characters can be typed, the length of a year.
    forms::SetTypingMaxLength(txtAnnoPreventivi, 4);

    forms::SetVerticalGradient(this, forms::colours::kMenuBlue, Qt::white);
    setWindowState(Qt::WindowMaximized);
    // Selectors pick the panel's children by object name; %1 to %5 come from the shared colour
    // constants, %1 being the border of both rounded boxes and %5 the border of the year edit.
    ui->panContenuto->setStyleSheet(
        QStringLiteral(
            "#shpContenuto { background-color: rgba(255, 255, 255, 215); border: 1px solid %1; border-radius: 12px; }"
            "#shpAnno { background-color: %2; border: 1px solid %1; border-radius: 8px; }"
            "#lblInfo { color: %3; }"
            "#titRegistro { color: %4; }"
            "#titAnno { color: %3; }"
            "#txtAnnoPreventivi { background-color: white; border: 1px solid %5; border-radius: 3px; padding: 0 4px; }")
            .arg(forms::colours::kSectionBorder, forms::colours::kPaleBlue, forms::colours::kDarkBlue,
                 forms::colours::kDarkRed, forms::colours::kSkyBlue));
    QFont info(QStringLiteral("Verdana"));
    info.setPointSize(10);
    ui->lblInfo->setFont(info);
    ui->lblInfo->setWordWrap(true);
    QFont heading(QStringLiteral("Verdana"));
    heading.setPointSize(13);
    heading.setBold(true);
    ui->titRegistro->setFont(heading);
    QFont field(QStringLiteral("Verdana"));
    field.setPointSize(13);
    field.setBold(true);
    ui->titAnno->setFont(field);
    txtAnnoPreventivi->setFont(field);
    QFont button(QStringLiteral("Verdana"));
    button.setPointSize(11);
    button.setBold(true);
    btnApriPreventivi->setFont(button);
    btnApriPreventivi->setCursor(Qt::PointingHandCursor);
    ui->lblMemory->hide();

    ui->imgTitolo->setSource(QStringLiteral(":/trips/imgTitolo.svg"));
    ui->imgLogo->setSource(QStringLiteral(":/trips/imgLogo.svg"));
    imgGuida->setSource(QStringLiteral(":/trips/guida.svg"));
    imgEsci->setSource(QStringLiteral(":/trips/esci.svg"));
    for (TImage *img : {imgGuida, imgEsci})
        img->setCursor(Qt::PointingHandCursor);

    // The year: digits only; Return moves to "Apri" without pressing it.
    forms::InstallDigitFilter(txtAnnoPreventivi);
    forms::FocusOnReturn(txtAnnoPreventivi, btnApriPreventivi);
    // A focused "Apri" takes Return as well as Space.
    forms::ClickOnReturn(btnApriPreventivi);
    // Tab from the year goes straight to Apri.
    QWidget::setTabOrder(txtAnnoPreventivi, btnApriPreventivi);

    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuServizi::btnApriPreventiviClick);
    connect(imgGuida, &TImage::clicked, this, &TfrmMenuServizi::imgGuidaClick);
    connect(imgEsci, &TImage::clicked, this, &TfrmMenuServizi::imgEsciClick);
    // Run at every show, not once: each time the chooser comes back the year is reset and the
    // window is brought to the front.
    onShow([this] {
        FormShow();
        activateWindow();
    });
}

TfrmMenuServizi::~TfrmMenuServizi()
{
    // Clears the global only while it still points at this window, so another chooser stored there
    // is left alone.
    if (frmMenuServizi == this)
        frmMenuServizi = nullptr;
}

void TfrmMenuServizi::closeEvent(QCloseEvent *e)
{
    // Every close, by Apri, by Esci or from the frame, goes through FormClose before the close is
    // accepted.
    FormClose();
    e->accept();
}

void TfrmMenuServizi::FormShow()
{
    txtAnnoPreventivi->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    // Reset at each show, so a chooser shown again after a year was opened starts as not opened.
    m_yearOpened = false;
    txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
    // Selected, as an edit shows its text when tabbed into, so that a year typed replaces it.
    txtAnnoPreventivi->selectAll();
}

void TfrmMenuServizi::btnApriPreventiviClick()
{
    // Four digits and nothing else, so that the archive is always "<year>.via" in the program folder.
    const QString year = txtAnnoPreventivi->text();
    // IsYearText decides what counts as a year; on refusal the user gets a warning, the focus goes
    // back to the edit and nothing reaches the card or closes.
    if (!trips::IsYearText(year)) {
        dialogs::MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
                          dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The long-lived trip card takes the year.
    if (frmServizi)
        frmServizi->openYear(year);
    // Set before close(): FormClose, reached through closeEvent, reads it to show the trip card
    // instead of emitting closed.
    m_yearOpened = true;
    close();
}

void TfrmMenuServizi::imgEsciClick()
{
    // Leaves m_yearOpened false as FormShow set it, so FormClose emits closed.
    close();
}

void TfrmMenuServizi::FormClose()
{
    // Without a year the chooser signals closed; with one it shows the trip card, or nothing when
    // frmServizi is null.
    if (!m_yearOpened) {
        emit closed();
    } else if (frmServizi) {
        frmServizi->show();
    }
}

void TfrmMenuServizi::imgGuidaClick()
{
    // The same title and text the trip card's guide command shows.
    ShowGuida(this, helpTitle(), helpText());
}

QString TfrmMenuServizi::helpTitle()
{
    return QStringLiteral("Applicazione Registro Viaggi.");
}

QString TfrmMenuServizi::helpText()
{
    // Fifteen paragraphs joined into one text by JoinHelpParagraphs; static so the trip card can
    // show them with no chooser open.
    return JoinHelpParagraphs({
        QStringLiteral("Il Registro Viaggi serve a registrare i viaggi di tutti i veicoli del parco automezzi, per "
                       "conoscere di ciascun veicolo i litri di carburante consumati, i costi dei rifornimenti e i "
                       "chilometri percorsi in qualsiasi periodo dell'anno scelto."),
        QStringLiteral("Per ogni viaggio si compila una scheda: data e ora di partenza e di rientro, luogo di "
                       "destinazione, itinerario, scopo del viaggio, marca, modello e targa del veicolo, conduttore e "
                       "conduttore supplementare, altre persone a bordo, numero dei viaggiatori e merce trasportata."),
        QStringLiteral("Il veicolo e il conduttore si possono importare dall'archivio del Parco Automezzi con il "
                       "pulsante a freccia rossa a destra del campo della marca e del modello."),
        QStringLiteral("Leggere il contachilometri alla partenza e al rientro, inserire entrambe le letture e premere il "
                       "pulsante Calcola per ottenere i chilometri percorsi."),
        QStringLiteral("La sezione dei rifornimenti raccoglie ogni rifornimento fatto durante il viaggio (data e ora, "
                       "stazione di servizio, litri e importo pagato) per totalizzare i costi e i litri di carburante."),
        QStringLiteral("Per un calcolo esatto: partire con il serbatoio pieno (se necessario fare il pieno senza "
                       "annotarlo), annotare litri e importo di ogni rifornimento lungo il percorso e al rientro fare "
                       "di nuovo il pieno annotandone litri e costo."),
        QStringLiteral("Il carburante complessivo è la somma dei litri di tutti i rifornimenti, compreso il pieno "
                       "finale; il costo complessivo è la somma degli importi pagati."),
        QStringLiteral("Si ricorda che alla partenza il serbatoio deve essere pieno: in un breve viaggio senza "
                       "rifornimenti il consumo è dato dal pieno fatto al rientro."),
        QStringLiteral("La casella Viaggio in corso indica un viaggio non ancora terminato; il pulsante con l'auto rossa "
                       "elenca tutti i viaggi in corso."),
        QStringLiteral("Per inserire una nuova scheda scegliere l'anno solare, premere Nuovo, compilare i campi e "
                       "premere Salva; la data di partenza, il luogo di destinazione, la marca e il modello e la targa "
                       "sono obbligatori."),
        QStringLiteral("Per aggiornare una scheda richiamarla con la ricerca o con le frecce di scorrimento "
                       "(precedente, successiva, prima, ultima), apportare le modifiche e premere Salva."),
        QStringLiteral("Le schede si possono cercare per chiavi parziali, cioè una o più parole consecutive contenute "
                       "nei campi di ricerca: ad esempio tutti i viaggi di un conduttore, di un veicolo, verso una "
                       "destinazione o con un certo tipo di merce."),
        QStringLiteral("Il pulsante Duplica aiuta a registrare un nuovo viaggio simile a uno già in archivio: "
                       "richiamare la scheda, premere Duplica, modificare i dati che cambiano e premere Salva."),
        QStringLiteral("A ogni scheda si possono allegare file di qualsiasi tipo, ad esempio la copia digitale del "
                       "documento di trasporto."),
        QStringLiteral("L'intero registro si può esportare in un file di Microsoft Excel e ogni singola scheda viaggio "
                       "si può stampare."),
    });
}
