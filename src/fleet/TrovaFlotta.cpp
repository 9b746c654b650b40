/*
 * Fleet search window built on the generic SearchListDialog. The constructor passes the report
 * title and the run-wide last search key to the base. FormCreate links the form's widgets and ten
 * key edits to their card fields. The base calls readLines to fill the list from the archive, and
 * loadRecord for the chosen line, which rereads that card and passes it to the destination.
 */
#include "fleet/TrovaFlotta.h"
#include "ui_TrovaFlotta.h"

#include "fleet/rules/FleetList.h"

using namespace fleet;

QString &TfrmTrovaFlotta::LastSearchKey()
{
    // A function-local static: a single key is shared by every instance of the window and lasts
    // until the program ends.
    static QString key;
    return key;
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : SearchListDialog(owner, ReportTitle(), LastSearchKey()), ui(std::make_unique<Ui::TfrmTrovaFlotta>())
{
    ui->setupUi(this);
    FormCreate();
}

TfrmTrovaFlotta::~TfrmTrovaFlotta() = default;

void TfrmTrovaFlotta::FormCreate()
{
    // Each triple pairs a key edit and its companion widget with the SchedaField that the key is
    // matched against.
    attachSearch({ui->lstRecords, ui->txtTrova, ui->btnTrova, ui->btnStampa, ui->btnChiudi},
                 {ui->panAvvio, ui->panContainer, ui->btnAnnulla, ui->btnCerca, ui->lblConta,
                  ui->lblAttendere, ui->lblTrovate},
                 {{ui->txtVeicolo, ui->effVeicolo, Veicolo},
                  {ui->txtAlimentazione, ui->effAlimentazione, Alimentazione},
                  {ui->txtMarca, ui->effMarca, Marca},
                  {ui->txtModello, ui->effModello, Modello},
                  {ui->txtTarga, ui->effTarga, Targa},
                  {ui->txtTelaio, ui->effTelaio, Telaio},
                  {ui->txtConducente, ui->effConducente, Conducente},
                  {ui->txtCodFisc, ui->effCodFisc, CodFisc},
                  {ui->txtIncidenti, ui->effIncidenti, Incidenti},
                  {ui->txtNote, ui->effNote, Note}});
}

void TfrmTrovaFlotta::readLines(const Keep &keep, forms::ListLines &lines)
{
    ReadFleetLines(FleetArchivePath(), keep, lines);
}

void TfrmTrovaFlotta::loadRecord(qint64 number)
{
    // The card is read afresh from the archive by its number, not taken from the list line.
    const TSchedaAutomezzo rec = ReadFleetRecord(FleetArchivePath(), number);
    // With no destination set, the record is read and then dropped.
    if (m_destination)
        m_destination(rec, number);
}
