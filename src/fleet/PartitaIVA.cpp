/*
 * Runs the VAT number check window. The constructor wires the edit, its eleven-character limit,
 * its digit filter and the two buttons, and on show it centres the window and puts focus in the
 * edit. btnControllaClick rejects any length other than 11 and keeps the window open. Otherwise it
 * runs CheckPIVA, and for a valid number it looks up the issuing office from a three-character
 * slice of the text. It shows the verdict and then closes the window.
 */
#include "fleet/PartitaIVA.h"
#include "ui_PartitaIVA.h"

#include "fleet/rules/PartitaIVA.h"
#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"

#include <QKeyEvent>

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner) : forms::WithShowHandler<QDialog>(owner), ui(std::make_unique<Ui::TfrmPartitaIva>())
{
    rt::SetItalianFormats();
    ui->setupUi(this);
    txtPartitaIva = ui->txtPartitaIva;
    btnControlla = ui->btnControlla;
    btnChiudi = ui->btnChiudi;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Locks the window at the size the form layout gave it, so it cannot be resized.
    setFixedSize(size());
    // The typing limit of 11 matches the only length btnControllaClick accepts.
    forms::SetTypingMaxLength(ui->txtPartitaIva, 11);

    // Return goes to "Controlla" without pressing it (a further Return presses it); then only
    // digits and the editing keys pass.
    forms::InstallDigitFilter(ui->txtPartitaIva);
    forms::FocusOnReturn(ui->txtPartitaIva, ui->btnControlla);
    forms::SetupButtons(this);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
    onShow([this] { FormShow(); });
}

TfrmPartitaIva::~TfrmPartitaIva() = default;

void TfrmPartitaIva::FormShow()
{
    shared::CentreOnScreen(this);
    ui->txtPartitaIva->setFocus(Qt::OtherFocusReason);
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = rt::UpperAZ(ui->txtPartitaIva->text());
    // Only the length is tested here; whether every character is a digit is left to CheckPIVA.
    if (number.size() != 11) {
        dialogs::MessageDlg(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."),
                          dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        // A wrong length is the one path that leaves the window open, with focus back in the edit
        // for another try.
        ui->txtPartitaIva->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (fleet::CheckPIVA(number)) {
        // The three characters MidStr takes with arguments 8 and 3 are the office code; a code not
        // in the table gives an empty name and the "not in the list" sentence.
        const QString office = fleet::NomeUfficioIva(rt::MidStr(ui->txtPartitaIva->text(), 8, 3));
        QString text = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
        if (office.isEmpty())
            text += QStringLiteral("L'Ufficio IVA che lo ha rilasciato non è presente nell'elenco degli uffici conosciuti.");
        else
            text += QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + office + u'.';
        dialogs::MessageDlg(text, dialogs::MsgType::Information, dialogs::MsgButtons::OkCancel);
    } else {
        dialogs::MessageDlg(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                         "che lo ha rilasciato."),
                          dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
    }
    // A valid and an invalid number both end the dialog once their message is dismissed.
    close();
}

void TfrmPartitaIva::btnChiudiClick()
{
    close();
}
