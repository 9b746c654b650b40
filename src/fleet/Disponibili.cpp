#include "fleet/Disponibili.h"
#include "ui_Disponibili.h"

#include "app/Picture.h"
#include "fleet/FleetList.h"
#include "forms/Dialogs.h"
#include "report/ListReport.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"

#include <QShowEvent>

using namespace fleet;

QString &TfrmDisponibili::LastSearchKey()
{
    static QString key;
    return key;
}

TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmDisponibili>()), m_list((ui->setupUi(this), ui->lstRecords)),
      m_report(report::MakeListReport())
{
    FormCreate();
}

TfrmDisponibili::~TfrmDisponibili() = default;

void TfrmDisponibili::FormCreate()
{
    rt::SetItalianFormats();
    forms::DressListWindow(this, {ui->panContainer});
    forms::FocusOnReturn(ui->txtTrova, ui->btnTrova);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->btnTrova), static_cast<QAbstractButton *>(ui->btnStampa),
                               static_cast<QAbstractButton *>(ui->btnChiudi)})
        forms::ClickOnReturn(b);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmDisponibili::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmDisponibili::btnStampaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmDisponibili::btnChiudiClick);
    forms::OnDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
}

void TfrmDisponibili::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        // On the screen's centre, wherever the opener stands.
        app::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmDisponibili::FormShow()
{
    LastSearchKey().clear();
    m_list.setItemIndex(0);
    ui->txtTrova->clear();

    std::vector<forms::ListLine> lines;
    m_list.clear();
    bool failed = false;
    try {
        ReadFleetLines(FleetArchivePath(), [](const TSchedaAutomezzo &rec) { return rec.text(Disponibile) == QStringLiteral("Sì"); },
                       lines);
    } catch (const std::exception &) {
        failed = true;
    }
    // The lines read before a failure stay.
    m_list.fill(std::move(lines));
    ui->txtTrova->setFocus(Qt::OtherFocusReason);
    // An unreadable archive must not look like a fleet with no vehicle available.
    if (failed)
        forms::ShowMessage(rt::ArchiveErrorMessage());
}

void TfrmDisponibili::btnTrovaClick()
{
    forms::FindNext(m_list, ui->txtTrova, LastSearchKey());
}

void TfrmDisponibili::btnStampaClick()
{
    forms::PrintListReport(*m_report, this, ReportTitle(), m_list.texts());
}

void TfrmDisponibili::btnChiudiClick()
{
    reject();
}

void TfrmDisponibili::lstRecordsDblClick()
{
    // The card is read again by the number its line was built from, never found by its line.
    const int index = m_list.itemIndex();
    try {
        if (index >= 0) {
            const int number = m_list.record(index);
            LoadVehicle(QStringLiteral("flotta"), ReadFleetRecord(FleetArchivePath(), number), number);
        }
    } catch (const std::exception &) {
        // A failed load closes the window without a message.
    }
    reject();
}

void TfrmDisponibili::FormClose()
{
    m_list.clear();
}

void TfrmDisponibili::done(int r)
{
    FormClose();
    QDialog::done(r);
}
