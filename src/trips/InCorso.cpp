/*
 * Fills the in-progress list for forms::PlainListDialog: the base class asks readLines for the
 * lines, here only the trips marked InProgress, and calls loadRecord with the record number of the
 * line picked, which reads that record and passes it to the destination.
 */
#include "trips/InCorso.h"
#include "ui_InCorso.h"

#include "trips/rules/TripList.h"

using namespace trips;

QString &TfrmInCorso::LastSearchKey()
{
    // A function-local static, so the find-next key is shared by every window of this kind and
    // survives each one being freed.
    static QString key;
    return key;
}

TfrmInCorso::TfrmInCorso(QWidget *owner)
    : PlainListDialog(owner, ReportTitle(), LastSearchKey()), ui(std::make_unique<Ui::TfrmInCorso>())
{
    ui->setupUi(this);
    FormCreate();
}

TfrmInCorso::~TfrmInCorso() = default;

void TfrmInCorso::FormCreate()
{
    attachList({ui->lstRecords, ui->txtTrova, ui->btnTrova, ui->btnStampa, ui->btnChiudi}, {ui->panContainer});
}

void TfrmInCorso::readLines(forms::ListLines &lines)
{
    ReadTripLines(m_archive, InProgress, lines);
}

void TfrmInCorso::loadRecord(qint64 number)
{
    const TSchedaViaggio rec = ReadTripRecord(m_archive, number);
    if (m_destination)
        m_destination(rec, number);
}
