#include "trips/StampaIstruttore.h"
#include "ui_StampaIstruttore.h"

#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "trips/RepViaggio.h"

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget *owner, forms::FieldTexts card)
    : QDialog(owner), repDocumento(trips::MakeRepViaggio()), ui(std::make_unique<Ui::TfrmStampaIstruttore>()),
      m_card(std::move(card))
{
    // FormCreate
    rt::SetItalianFormats();
    ui->setupUi(this);
    lblTitolo = ui->lblTitolo;
    btnAnnulla = ui->btnAnnulla;
    btnStampa = ui->btnStampa;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());

    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmStampaIstruttore::btnAnnullaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmStampaIstruttore::btnStampaClick);
    forms::SetupButtons(this);
}

TfrmStampaIstruttore::~TfrmStampaIstruttore() = default;

void TfrmStampaIstruttore::btnAnnullaClick()
{
    close();
}

void TfrmStampaIstruttore::btnStampaClick()
{
    // The trip card as it stands now, saved or not; the archive is not read.
    trips::FillRepViaggio(*repDocumento, m_card);
    const report::PrintResult result = repDocumento->print(this);
    // Not printed: the user keeps the dialog and may try again with other pages or another printer.
    if (report::ShowPrintNotDone(result, QStringLiteral("La stampa della scheda non è riuscita: verificare la stampante scelta.")))
        return;
    close(); // printed, or cancelled in the print dialog
}
