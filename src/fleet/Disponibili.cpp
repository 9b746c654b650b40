/*
 * The list of vehicle cards whose availability flag is set, built on forms::PlainListDialog. The
 * constructor hands the base its title and a search key that lasts the whole run, and FormCreate
 * attaches the form's widgets. The base fills the list through readLines and, on a chosen line,
 * calls loadRecord with that record's number.
 */
#include "fleet/Disponibili.h"
#include "ui_Disponibili.h"

#include "fleet/rules/FleetList.h"

using namespace fleet;

QString &TfrmDisponibili::LastSearchKey()
{
    // A function-local static, so each new window starts from the previous window's key.
    static QString key;
    return key;
}

TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : PlainListDialog(owner, ReportTitle(), LastSearchKey()), ui(std::make_unique<Ui::TfrmDisponibili>())
{
    ui->setupUi(this);
    FormCreate();
}

TfrmDisponibili::~TfrmDisponibili() = default;

void TfrmDisponibili::FormCreate()
{
    attachList({ui->lstRecords, ui->txtTrova, ui->btnTrova, ui->btnStampa, ui->btnChiudi}, {ui->panContainer});
}

void TfrmDisponibili::readLines(forms::ListLines &lines)
{
    // Listed when the flag reads "Sì".
    ReadFleetLines(FleetArchivePath(), [](const rt::RecordView &rec) { return rec.flag(Disponibile) == 1; }, lines);
}

void TfrmDisponibili::loadRecord(qint64 number)
{
    const TSchedaAutomezzo rec = ReadFleetRecord(FleetArchivePath(), number);
    // Without a destination the record is read but goes nowhere.
    if (m_destination)
        m_destination(rec, number);
}
