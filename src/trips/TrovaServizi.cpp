#include "trips/TrovaServizi.h"
#include "ui_TrovaServizi.h"

#include "app/Picture.h"
#include "forms/Dialogs.h"
#include "forms/FieldRules.h"
#include "report/ListReport.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"
#include "trips/TripList.h"

#include <QShowEvent>

using namespace trips;

namespace {
const char *const kEffStyle =
    "background-color: #FFFF00; border: 2px solid; border-radius: 3px;"
    " border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFF00, stop:1 #FFFFFF);";
} // namespace

QString &TfrmTrovaServizi::LastSearchKey()
{
    static QString key;
    return key;
}

TfrmTrovaServizi::TfrmTrovaServizi(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmTrovaServizi>()), m_list((ui->setupUi(this), ui->lstRecords)),
      m_report(report::MakeListReport())
{
    FormCreate();
}

TfrmTrovaServizi::~TfrmTrovaServizi() = default;

void TfrmTrovaServizi::FormCreate()
{
    lblMemory = ui->lblMemory;
    rt::SetItalianFormats();
    forms::DressListWindow(this, {ui->panAvvio, ui->panContainer});

    // Table order, which the two columns show row by row.
    const QList<QWidget *> fields = {ui->txtDataPartenza, ui->txtDataRientro, ui->txtLuogo,    ui->txtItinerario,
                                     ui->txtScopo,        ui->txtMerce,       ui->txtVeicolo,  ui->txtTarga,
                                     ui->txtConduttore,   ui->txtPersone};
    const QList<QWidget *> effs = {ui->effDataPartenza, ui->effDataRientro, ui->effLuogo,    ui->effItinerario,
                                   ui->effScopo,        ui->effMerce,       ui->effVeicolo,  ui->effTarga,
                                   ui->effConduttore,   ui->effPersone};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        effs[i]->setStyleSheet(QString::fromLatin1(kEffStyle));
        forms::AttachHighlight(fields[i], effs[i]);
    }
    forms::SetReturnChain(fields, true);
    forms::FocusOnReturn(ui->txtTrova, ui->btnTrova);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->btnAnnulla), static_cast<QAbstractButton *>(ui->btnCerca),
                               static_cast<QAbstractButton *>(ui->btnTrova), static_cast<QAbstractButton *>(ui->btnStampa),
                               static_cast<QAbstractButton *>(ui->btnChiudi)})
        forms::ClickOnReturn(b);

    forms::OnMouseDown(ui->btnCerca, [this] { btnCercaMouseDown(); });
    connect(ui->btnCerca, &QPushButton::clicked, this, &TfrmTrovaServizi::btnCercaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaServizi::btnAnnullaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmTrovaServizi::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmTrovaServizi::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmTrovaServizi::btnStampaClick);
    forms::OnDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
}

void TfrmTrovaServizi::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        // On the screen's centre, wherever the opener stands.
        app::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmTrovaServizi::FormShow()
{
    LastSearchKey().clear();
    m_list.setItemIndex(0);
    ui->txtTrova->clear();
    ui->txtDataPartenza->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaServizi::btnCercaMouseDown()
{
    ui->lblAttendere->show();
    // Painted now: the search that follows keeps the event loop busy.
    ui->lblAttendere->repaint();
}

void TfrmTrovaServizi::btnCercaClick()
{
    const QList<forms::KeyCriterion> criteria = {
        {ui->txtDataPartenza->text(), DataPartenza}, {ui->txtDataRientro->text(), DataRientro},
        {ui->txtLuogo->text(), Luogo},               {ui->txtItinerario->text(), Itinerario},
        {ui->txtScopo->text(), Scopo},               {ui->txtMerce->text(), Merce},
        {ui->txtVeicolo->text(), Veicolo},           {ui->txtTarga->text(), Targa},
        {ui->txtConduttore->text(), Conduttore},     {ui->txtPersone->text(), Persone}};
    ui->lblConta->setText(QString::number(forms::CountCriteria(criteria)));
    const int count = ui->lblConta->text().toInt();

    std::vector<forms::ListLine> lines;
    m_list.clear();
    try {
        ReadTripLines(TripCardArchivePath(),
                      [&](const TSchedaViaggio &rec) { return forms::MatchesAll(rec, criteria, count); }, lines);
    } catch (const std::exception &) {
        // The lines read before the failure stay in the hidden list; the criteria stay on screen.
        m_list.fill(std::move(lines));
        forms::ShowMessage(rt::ArchiveErrorMessage());
        return;
    }
    m_list.fill(std::move(lines));
    ui->lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(m_list.count()));
    ui->panContainer->show();
    ui->panAvvio->hide();
    ui->txtTrova->clear();
    ui->txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaServizi::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaServizi::btnChiudiClick()
{
    reject();
}

void TfrmTrovaServizi::btnTrovaClick()
{
    forms::FindNext(m_list, ui->txtTrova, LastSearchKey());
}

void TfrmTrovaServizi::btnStampaClick()
{
    forms::PrintListReport(*m_report, this, ReportTitle(), m_list.texts());
}

void TfrmTrovaServizi::lstRecordsDblClick()
{
    // The trip is read again by the number its line was built from, never found by its line:
    // equal lines of different trips must not load, and later overwrite, the wrong one.
    const int index = m_list.itemIndex();
    try {
        if (index >= 0 && rt::Trim(ui->lblMemory->text()) == QLatin1String("servizi")) {
            const int number = m_list.record(index);
            LoadIntoTripCard(ReadTripRecord(TripCardArchivePath(), number), number);
        }
    } catch (const std::exception &) {
        // A failed load closes the window without a message.
    }
    reject();
}

void TfrmTrovaServizi::FormClose()
{
    m_list.clear();
    ui->lblAttendere->hide();
}

void TfrmTrovaServizi::done(int r)
{
    FormClose();
    QDialog::done(r);
}
