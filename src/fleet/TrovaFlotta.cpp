#include "fleet/TrovaFlotta.h"
#include "ui_TrovaFlotta.h"

#include "app/Picture.h"
#include "fleet/FleetList.h"
#include "forms/Dialogs.h"
#include "report/ListReport.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"

#include <QShowEvent>

using namespace fleet;

namespace {
const char *const kEffStyle =
    "background-color: #FFFF00; border: 2px solid; border-radius: 3px;"
    " border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFF00, stop:1 #FFFFFF);";
} // namespace

QString &TfrmTrovaFlotta::LastSearchKey()
{
    static QString key;
    return key;
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmTrovaFlotta>()), m_list((ui->setupUi(this), ui->lstRecords)),
      m_report(report::MakeListReport())
{
    FormCreate();
}

TfrmTrovaFlotta::~TfrmTrovaFlotta() = default;

void TfrmTrovaFlotta::FormCreate()
{
    lblMemory = ui->lblMemory;
    rt::SetItalianFormats();
    forms::DressListWindow(this, {ui->panAvvio, ui->panContainer});

    const QList<QWidget *> fields = {ui->txtVeicolo, ui->txtAlimentazione, ui->txtMarca, ui->txtModello,
                                     ui->txtTarga,   ui->txtTelaio,        ui->txtConducente,
                                     ui->txtCodFisc, ui->txtIncidenti,     ui->txtNote};
    const QList<QWidget *> effs = {ui->effVeicolo, ui->effAlimentazione, ui->effMarca, ui->effModello,
                                   ui->effTarga,   ui->effTelaio,        ui->effConducente,
                                   ui->effCodFisc, ui->effIncidenti,     ui->effNote};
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
    connect(ui->btnCerca, &QPushButton::clicked, this, &TfrmTrovaFlotta::btnCercaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaFlotta::btnAnnullaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmTrovaFlotta::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmTrovaFlotta::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmTrovaFlotta::btnStampaClick);
    forms::OnDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
}

void TfrmTrovaFlotta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        // On the screen's centre, wherever the opener stands.
        app::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmTrovaFlotta::FormShow()
{
    LastSearchKey().clear();
    m_list.setItemIndex(0);
    ui->txtTrova->clear();
    ui->txtVeicolo->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaFlotta::btnCercaMouseDown()
{
    ui->lblAttendere->show();
    // Painted now: the search that follows keeps the event loop busy.
    ui->lblAttendere->repaint();
}

void TfrmTrovaFlotta::btnCercaClick()
{
    const QList<forms::KeyCriterion> criteria = {
        {ui->txtVeicolo->text(), Veicolo},       {ui->txtAlimentazione->text(), Alimentazione},
        {ui->txtMarca->text(), Marca},           {ui->txtModello->text(), Modello},
        {ui->txtTarga->text(), Targa},           {ui->txtTelaio->text(), Telaio},
        {ui->txtConducente->text(), Conducente}, {ui->txtCodFisc->text(), CodFisc},
        {ui->txtIncidenti->text(), Incidenti},   {ui->txtNote->text(), Note}};
    ui->lblConta->setText(QString::number(forms::CountCriteria(criteria)));
    const int count = ui->lblConta->text().toInt();

    std::vector<forms::ListLine> lines;
    m_list.clear();
    try {
        ReadFleetLines(FleetArchivePath(),
                       [&](const TSchedaAutomezzo &rec) { return forms::MatchesAll(rec, criteria, count); }, lines);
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

void TfrmTrovaFlotta::btnAnnullaClick()
{
    reject();
}

void TfrmTrovaFlotta::btnChiudiClick()
{
    reject();
}

void TfrmTrovaFlotta::btnTrovaClick()
{
    forms::FindNext(m_list, ui->txtTrova, LastSearchKey());
}

void TfrmTrovaFlotta::btnStampaClick()
{
    forms::PrintListReport(*m_report, this, ReportTitle(), m_list.texts());
}

void TfrmTrovaFlotta::lstRecordsDblClick()
{
    // The card is read again by the number its line was built from, never found by its line:
    // equal lines of different cards must not load the wrong one.
    const int index = m_list.itemIndex();
    try {
        if (index >= 0) {
            const int number = m_list.record(index);
            LoadVehicle(ui->lblMemory->text(), ReadFleetRecord(FleetArchivePath(), number), number);
        }
    } catch (const std::exception &) {
        // A failed load closes the window without a message.
    }
    reject();
}

void TfrmTrovaFlotta::FormClose()
{
    m_list.clear();
    ui->lblAttendere->hide();
}

void TfrmTrovaFlotta::done(int r)
{
    FormClose();
    QDialog::done(r);
}
