#include "trips/StampaIstruttore.h"
#include "ui_StampaIstruttore.h"

#include "dialogs/Dialogs.h"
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
    if (repDocumento->print(this) == report::PrintResult::Failed) {
        // The user keeps the dialog and may try again with another printer.
        dialogs::MessageDlg(QStringLiteral("La stampa della scheda non è riuscita: verificare la stampante scelta."),
                          dialogs::MsgType::Error, dialogs::MsgButtons::OkCancel);
        return;
    }
    close(); // printed, or cancelled in the print dialog
}
