#include "fleet/Disponibili.h"
#include "ui_Disponibili.h"

#include "fleet/FleetList.h"

using namespace fleet;

QString &TfrmDisponibili::LastSearchKey()
{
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

void TfrmDisponibili::readLines(std::vector<forms::ListLine> &lines)
{
    ReadFleetLines(FleetArchivePath(), [](const TSchedaAutomezzo &rec) { return rec.text(Disponibile) == QStringLiteral("Sì"); },
                   lines);
}

void TfrmDisponibili::loadRecord(int number)
{
    LoadVehicle(QStringLiteral("flotta"), ReadFleetRecord(FleetArchivePath(), number), number);
}
