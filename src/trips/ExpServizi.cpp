#include "trips/ExpServizi.h"
#include "ui_ExpServizi.h"

#include "shared/Guida.h"
#include "shared/Picture.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "trips/rules/SchedaViaggio.h"

namespace trips {
namespace {

// colNum, colDataPartenza, ..., colInCorso
const forms::ExportColumn kColumns[kExpServiziColumns] = {
    {"N.", 60, true, 0},
    {"Data partenza", 120, false, 200},
    {"Ora partenza", 120, false, 200},
    {"Data rientro", 120, true, 200},
    {"Ora rientro", 120, true, 200},
    {"Luogo destinazione", 250, true, 250},
    {"Itinerario", 300, true, 350},
    {"Scopo del viaggio", 300, false, 250},
    {"Marca e modello veicolo", 250, false, 250},
    {"Targa", 150, false, 200},
    {"Conduttore", 250, false, 250},
    {"Conduttore supplementare", 250, false, 250},
    {"Altre persone a bordo", 300, false, 350},
    {"Tot. viaggiatori", 150, false, 200},
    {"Merce trasportata", 300, false, 300},
    {"Tot. litri", 150, false, 200},
    {"Importo totale", 150, false, 200},
    {"Km alla partenza", 150, false, 200},
    {"Km al rientro", 150, false, 200},
    {"Km percorsi", 150, false, 200},
    {"Viaggio in corso", 150, false, 180},
};

// The record fields of grid columns 1 to 20.
const int kFields[kExpServiziColumns - 1] = {
    DataPartenza, OraPartenza, DataRientro, OraRientro, Luogo, Itinerario, Scopo, Veicolo, Targa, Conduttore,
    Supplementare, Persone, TotViaggiatori, Merce, LitriTot, ImportoTot, KmPartenza, KmRientro, KmPercorsi,
    ViaggioInCorso,
};

} // namespace

void ExpServiziRow(const rt::RecordView &card, forms::ExportRow &row)
{
    for (int field : kFields)
        row.cell(card.trimmed(field));
}

const forms::SpreadsheetLayout &ExpServiziLayout()
{
    static const forms::SpreadsheetLayout layout =
        forms::ExportLayout(QStringLiteral("Viaggi.xls"), QStringLiteral("Registro Viaggi"), kColumns);
    return layout;
}

QString ExpServiziHelpTitle()
{
    return QStringLiteral("Esportazione registro viaggi in Microsoft Excel.");
}

QString ExpServiziHelpText()
{
    return QStringLiteral("Il pulsante di esportazione trasferisce il registro viaggi dell'anno in un foglio di "
                          "lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in grado di gestire "
                          "i file in formato .XLS (ad esempio Microsoft Office, LibreOffice o OpenOffice).")
         + QStringLiteral("\r\n\r\n")
         + QStringLiteral("Nella finestra con la griglia dei dati, facendo clic sull'icona di Excel viene creato "
                          "subito il file .XLS con le schede archiviate, che si apre immediatamente rispondendo Sì "
                          "alla domanda che segue.")
         + QStringLiteral("\r\n\r\n")
         + QStringLiteral("A questo punto basterà salvare sul disco il file aperto, con un nome a piacere.");
}

} // namespace trips

TfrmExpServizi::TfrmExpServizi(QWidget *owner) : forms::ExportWindow(owner), ui(std::make_unique<Ui::TfrmExpServizi>())
{
    ui->setupUi(this);
    using namespace trips;
    setUpExportWindow({ui->grdRecords, ui->panInfo, ui->cmdEsporta, ui->cmdGuida, ui->cmdEsci,
                       {ui->panContainer, ui->panTop, ui->panBar, ui->panInfo, ui->imgLogo, ui->imgMano}},
                      {kColumns, ExpServiziLayout,
                       {[this] { return m_archive; }, &SchedaViaggioLayout(), ExpServiziRow},
                       shared::CentreOnScreen,
                       [](QWidget *window) { ShowGuida(window, ExpServiziHelpTitle(), ExpServiziHelpText()); }});
    forms::SetUpCellEditors(ui->grdRecords);
}

TfrmExpServizi::~TfrmExpServizi() = default;
