/*
 * Builds the trip search dialog on forms::SearchListDialog: the constructor sets up the form, and
 * FormCreate hands the list, the buttons, the panels and the ten key fields to attachSearch.
 * readLines fills the list from whatever archive path m_archive holds. loadRecord reads a chosen
 * record afresh and passes it to m_destination. setArchive therefore has to be called before any
 * search.
 */
#include "trips/TrovaServizi.h"
#include "ui_TrovaServizi.h"

#include "trips/rules/TripList.h"

using namespace trips;

QString &TfrmTrovaServizi::LastSearchKey()
{
    // A function-local static, made on first call and shared by every instance, so the key
    // survives each window being closed.
    static QString key;
    return key;
}

TfrmTrovaServizi::TfrmTrovaServizi(QWidget *owner)
    : SearchListDialog(owner, ReportTitle(), LastSearchKey()), ui(std::make_unique<Ui::TfrmTrovaServizi>())
{
    // setupUi must come first: FormCreate hands the ui's widgets to attachSearch, and they exist
    // only after it.
    ui->setupUi(this);
    FormCreate();
}

TfrmTrovaServizi::~TfrmTrovaServizi() = default;

void TfrmTrovaServizi::FormCreate()
{
    // Table order, which the two columns show row by row.
    attachSearch({ui->lstRecords, ui->txtTrova, ui->btnTrova, ui->btnStampa, ui->btnChiudi},
                 {ui->panAvvio, ui->panContainer, ui->btnAnnulla, ui->btnCerca, ui->lblConta,
                  ui->lblAttendere, ui->lblTrovate},
                 {{ui->txtDataPartenza, ui->effDataPartenza, DataPartenza},
                  {ui->txtDataRientro, ui->effDataRientro, DataRientro},
                  {ui->txtLuogo, ui->effLuogo, Luogo},
                  {ui->txtItinerario, ui->effItinerario, Itinerario},
                  {ui->txtScopo, ui->effScopo, Scopo},
                  {ui->txtMerce, ui->effMerce, Merce},
                  {ui->txtVeicolo, ui->effVeicolo, Veicolo},
                  {ui->txtTarga, ui->effTarga, Targa},
                  {ui->txtConduttore, ui->effConduttore, Conduttore},
                  {ui->txtPersone, ui->effPersone, Persone}});
}

void TfrmTrovaServizi::readLines(const Keep &keep, forms::ListLines &lines)
{
    ReadTripLines(m_archive, keep, lines);
}

void TfrmTrovaServizi::loadRecord(qint64 number)
{
    // The record is read again from the archive by its number, not rebuilt from the list line; a
    // failed read raises rt::ArchiveError out of here.
    const TSchedaViaggio rec = ReadTripRecord(m_archive, number);
    // With no destination set, the record is read but goes nowhere.
    if (m_destination)
        m_destination(rec, number);
}
