/*
 * A dialog that checks a tax code typed into a single edit field. The constructor exposes the
 * form's controls through public pointers, so a caller can prefill the code. It also limits typing
 * to 16 characters and wires up key release, Return and the two buttons. On show the window is
 * centred and the edit gets the focus. The check upper-cases the text and insists on exactly 16
 * characters, warning and staying open otherwise. It then reports fleet::CheckCF's verdict and
 * closes.
 */
#include "fleet/CodFisc.h"
#include "ui_CodFisc.h"

#include "fleet/rules/CodFisc.h"
#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"


TfrmCodFisc::TfrmCodFisc(QWidget *owner) : forms::WithShowHandler<QDialog>(owner), ui(std::make_unique<Ui::TfrmCodFisc>())
{
    rt::SetItalianFormats();
    ui->setupUi(this);
    txtCodFisc = ui->txtCodFisc;
    btnControlla = ui->btnControlla;
    btnChiudi = ui->btnChiudi;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The size comes from the form's own geometry after setupUi, so the user cannot resize the
    // window.
    setFixedSize(size());
    forms::SetTypingMaxLength(ui->txtCodFisc, 16);

    // Return goes to "Controlla" without pressing it; a further Return presses it.
    forms::FocusOnReturn(ui->txtCodFisc, ui->btnControlla);
    forms::SetupButtons(this);
    forms::OnKeyUp(ui->txtCodFisc, [this] { txtCodFiscKeyUp(); });
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
    onShow([this] { FormShow(); });
}

TfrmCodFisc::~TfrmCodFisc() = default;

void TfrmCodFisc::FormShow()
{
    shared::CentreOnScreen(this);
    ui->txtCodFisc->setFocus(Qt::OtherFocusReason);
}

void TfrmCodFisc::txtCodFiscKeyUp()
{
    QLineEdit *ed = ui->txtCodFisc;
    // Trim and upper-case on every key release. Comparing first avoids rewriting an already clean
    // text, which would move the caret and raise the change handling again.
    const QString upper = rt::UpperAZ(rt::Trim(ed->text()));
    if (upper == ed->text())
        return;
    const int caret = ed->cursorPosition();
    ed->setText(upper);
    // Trimming can shorten the text, so the old caret is clamped. For example, " abc" with the
    // caret at 4 becomes "ABC", and the caret moves to 3.
    ed->setCursorPosition(qMin(caret, int(upper.size())));
}

void TfrmCodFisc::btnControllaClick()
{
    // Text set from outside is not trimmed here, only upper-cased. A prefill from the vehicle card
    // arrives already trimmed.
    const QString code = rt::UpperAZ(ui->txtCodFisc->text());
    if (code.size() != 16) {
        dialogs::MessageDlg(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
                          dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        ui->txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (fleet::CheckCF(code))
        dialogs::MessageDlg(QStringLiteral("Il codice fiscale digitato è VALIDO."), dialogs::MsgType::Information,
                          dialogs::MsgButtons::OkCancel);
    else
        dialogs::MessageDlg(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), dialogs::MsgType::Warning,
                          dialogs::MsgButtons::OkCancel);
    // The window closes after either verdict. Only the length warning keeps it open for another
    // try.
    close();
}

void TfrmCodFisc::btnChiudiClick()
{
    close();
}
