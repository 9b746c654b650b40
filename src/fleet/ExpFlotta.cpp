#include "fleet/ExpFlotta.h"
#include "ui_ExpFlotta.h"

#include "shared/Guida.h"
#include "shared/Picture.h"
#include "fleet/rules/SchedaAutomezzo.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

namespace fleet {
namespace {

// colNum, colVeicolo, ..., colNote
const forms::ExportColumn kColumns[kExpFlottaColumns] = {
    {"N.", 60, true, 0},
    {"Tipo veicolo", 250, true, 250},
    {"Marca e modello", 250, true, 250},
    {"Colore", 250, true, 250},
    {"Alimentazione", 250, true, 250},
    {"Targa", 250, true, 250},
    {"Impianti e accessori", 300, true, 300},
    {"Telaio", 250, true, 250},
    {"Data immatricolazione", 200, true, 200},
    {"Cilindrata", 200, true, 200},
    {"Cavalli fiscali / kW", 250, true, 250},
    {"Acquisto", 250, true, 250},
    {"Apparato Telepass", 250, true, 250},
    {"Numero posti", 150, true, 150},
    {"Tessera Viacard", 250, true, 250},
    {"Destinazione ed uso", 250, true, 250},
    {"Pneumatici", 250, true, 250},
    {"Compatibilità ambientale", 200, true, 200},
    {"Libretto circolazione e Certificato proprietà", 250, true, 300},
    {"Compagnia assicurazione", 250, true, 250},
    {"Incidenti subiti", 300, true, 300},
    {"Stato veicolo", 250, true, 250},
    {"Proprietario o conduttore", 250, true, 250},
    {"Codice fiscale", 200, false, 200},
    {"Recapito preferenziale", 250, false, 250},
    {"Note", 350, true, 350},
};

} // namespace

void ExpFlottaRow(const rt::RecordView &c, forms::ExportRow &row)
{
    row.cell(c.trimmed(Veicolo));
    row.cell({c.trimmed(Marca), " ", c.trimmed(Modello)});
    for (int field : {Colore, Alimentazione, Targa, Impianti, Telaio, Immatricolazione, Cilindrata, Cavalli})
        row.cell(c.trimmed(field));
    row.cell({"Data: ", c.trimmed(DataAcq), "  Prezzo: ", c.trimmed(PrezzoAcq)});
    for (int field : {Telepass, Posti, Viacard, Uso, Pneumatici, Ambientale, Officina, Compagnia, Incidenti, Stato,
                      Conducente, CodFisc, Recapito, Note})
        row.cell(c.trimmed(field));
}

const forms::SpreadsheetLayout &ExpFlottaLayout()
{
    static const forms::SpreadsheetLayout layout =
        forms::ExportLayout(QStringLiteral("Flotta_Automezzi.xls"), QStringLiteral("Flotta Automezzi"), kColumns);
    return layout;
}

QString ExpFlottaHelpTitle()
{
    return QStringLiteral("Esportazione archivio parco automezzi in Microsoft Excel.");
}

QString ExpFlottaHelpText()
{
    return JoinHelpParagraphs({
        QStringLiteral("Il pulsante di esportazione trasferisce tutte le schede dell'archivio parco automezzi "
                       "in un foglio di lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in "
                       "grado di leggere i file in formato .XLS (ad esempio Microsoft Office, LibreOffice o "
                       "OpenOffice)."),
        QStringLiteral("Nella finestra con la griglia dei dati, facendo clic sull'icona di Excel viene creato "
                       "subito un file in formato .XLS con le schede archiviate, che si apre immediatamente "
                       "rispondendo Sì alla domanda che segue."),
        QStringLiteral("A questo punto basterà salvare sul disco il file aperto, con un nome a piacere."),
    });
}

} // namespace fleet

TfrmExpFlotta::TfrmExpFlotta(QWidget *owner) : forms::ExportWindow(owner), ui(std::make_unique<Ui::TfrmExpFlotta>())
{
    ui->setupUi(this);
    using namespace fleet;
    setUpExportWindow({ui->grdRecords, ui->panInfo, ui->cmdEsporta, ui->cmdGuida, ui->cmdEsci,
                       {ui->panContainer, ui->panTop, ui->panBar, ui->panInfo, ui->imgLogo, ui->imgMano}},
                      {kColumns, ExpFlottaLayout,
                       {FleetArchivePath, &SchedaAutomezzoLayout(), ExpFlottaRow},
                       shared::CentreOnScreen,
                       [](QWidget *window) { ShowGuida(window, ExpFlottaHelpTitle(), ExpFlottaHelpText()); }});
}

TfrmExpFlotta::~TfrmExpFlotta() = default;
