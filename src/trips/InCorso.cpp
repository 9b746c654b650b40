#include "trips/InCorso.h"
#include "ui_InCorso.h"

#include "app/Picture.h"
#include "forms/Dialogs.h"
#include "report/ListReport.h"
#include "runtime/FormatSettings.h"
#include "trips/TripList.h"

#include <QShowEvent>

using namespace trips;

QString &TfrmInCorso::LastSearchKey()
{
    static QString key;
    return key;
}

TfrmInCorso::TfrmInCorso(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmInCorso>()), m_list((ui->setupUi(this), ui->lstRecords)),
      m_report(report::MakeListReport())
{
    FormCreate();
}

TfrmInCorso::~TfrmInCorso() = default;

void TfrmInCorso::FormCreate()
{
    rt::SetItalianFormats();
    forms::DressListWindow(this, {ui->panContainer});
    forms::FocusOnReturn(ui->txtTrova, ui->btnTrova);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->btnTrova), static_cast<QAbstractButton *>(ui->btnStampa),
                               static_cast<QAbstractButton *>(ui->btnChiudi)})
        forms::ClickOnReturn(b);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmInCorso::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmInCorso::btnStampaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmInCorso::btnChiudiClick);
    forms::OnDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
}

void TfrmInCorso::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        // On the screen's centre, wherever the opener stands.
        app::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmInCorso::FormShow()
{
    LastSearchKey().clear();
    m_list.setItemIndex(0);
    ui->txtTrova->clear();

    std::vector<forms::ListLine> lines;
    m_list.clear();
    bool failed = false;
    try {
        ReadTripLines(TripCardArchivePath(), InProgress, lines);
    } catch (const std::exception &) {
        failed = true;
    }
    // The lines read before a failure stay.
    m_list.fill(std::move(lines));
    ui->txtTrova->setFocus(Qt::OtherFocusReason);
    // An unreadable archive must not look like a year with no trip in progress.
    if (failed)
        forms::ShowMessage(rt::ArchiveErrorMessage());
}

void TfrmInCorso::btnTrovaClick()
{
    forms::FindNext(m_list, ui->txtTrova, LastSearchKey());
}

void TfrmInCorso::btnStampaClick()
{
    forms::PrintListReport(*m_report, this, ReportTitle(), m_list.texts());
}

void TfrmInCorso::btnChiudiClick()
{
    reject();
}

void TfrmInCorso::lstRecordsDblClick()
{
    // The trip is read again by the number its line was built from, never found by its line.
    const int index = m_list.itemIndex();
    try {
        if (index >= 0) {
            const int number = m_list.record(index);
            LoadIntoTripCard(ReadTripRecord(TripCardArchivePath(), number), number);
        }
    } catch (const std::exception &) {
        // A failed load closes the window without a message.
    }
    reject();
}

void TfrmInCorso::FormClose()
{
    m_list.clear();
}

void TfrmInCorso::done(int r)
{
    FormClose();
    QDialog::done(r);
}
