/*
 * Runs the change of password in three checks: the old password, in normal form, must match the
 * stored value, the new one must be typed twice alike, and it must fit the 8-bit stored form; only
 * then is its salted hash written back. The OK button is enabled only while all three fields hold
 * more than blanks, and it is recomputed on every edit and key release. Each showing starts with
 * empty fields and the old-password field focused. However the window is closed, closeEvent calls
 * FormClose, which brings the login window back.
 */
#include "app/CambiaPassword.h"
#include "ui_CambiaPassword.h"

#include "app/Password.h"
#include "app/PasswordStore.h"
#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "runtime/Text.h"

#include <QCloseEvent>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : forms::WithShowHandler<QWidget>(parent, Qt::Window)
    , ui(std::make_unique<Ui::TfrmCambiaPassword>())
{
    ui->setupUi(this);
    shared::UseDesignFontSizes(this);
    shared::MakeFixedWindow(this, 434, 371);
    forms::SetVerticalGradient(ui->bkgSfondo, forms::colours::kAccessRose, Qt::white);
    ui->lblMemory->clear();

    forms::AttachHighlight(ui->txtPasswordOld, ui->effPasswordOld);
    forms::AttachHighlight(ui->txtPasswordNew, ui->effPasswordNew);
    forms::AttachHighlight(ui->txtConferma, ui->effConferma);
    // Both textChanged and the key release rerun fieldsChange, so the OK button follows every edit
    // of any of the three fields.
    for (QLineEdit *field : {ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma}) {
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::fieldsChange);
        forms::OnKeyUp(field, [this] { fieldsChange(); });
    }
    // Return steps through the three fields in this order.
    forms::SetReturnChain({ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma}, true);
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    forms::SetupButtons(this);
    // FormShow clears whatever a previous use left in the fields and the message label.
    onShow([this] { FormShow(); });
}

TfrmCambiaPassword::~TfrmCambiaPassword() = default;

void TfrmCambiaPassword::FormShow()
{
    shared::CentreOnScreen(this);
    ui->txtPasswordOld->clear();
    ui->txtPasswordNew->clear();
    ui->txtConferma->clear();
    ui->lblMemory->clear();
    forms::FocusField(ui->txtPasswordOld);
}

void TfrmCambiaPassword::fieldsChange()
{
    // The fields are trimmed before the test, so a field holding only spaces keeps OK disabled.
    ui->cmdOK->setEnabled(!rt::Trim(ui->txtPasswordOld->text()).isEmpty()
                          && !rt::Trim(ui->txtPasswordNew->text()).isEmpty()
                          && !rt::Trim(ui->txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    // Set outside the first try so that a file that cannot be read and a wrong old password take
    // separate paths: the first returns at once with the read error message, the second is handled
    // in the block below.
    bool oldMatches = false;
    try {
        ui->lblMemory->clear();
        // The comparison uses the normal form, so "abc " typed here matches a stored "ABC": a-z
        // are upper-cased and the trailing blank trimmed.
        oldMatches = app::MatchesStored(app::ReadStoredValue(), app::NormalForm(ui->txtPasswordOld->text()));
    } catch (const std::exception &) {
        // A password file that cannot be read is a damaged installation, not a wrong old password.
        dialogs::ShowMessage(app::PasswordReadErrorMessage());
        return;
    }
    try {
        if (!oldMatches) {
            dialogs::ShowMessage(QStringLiteral("Attenzione: vecchia password errata."));
            ui->txtPasswordOld->clear();
            forms::FocusField(ui->txtPasswordOld);
            return;
        }
        // Compares trimmed texts, not normal forms, so "abc" and "ABC" count as different here,
        // even though both would be stored as "ABC".
        if (rt::Trim(ui->txtPasswordNew->text()) != rt::Trim(ui->txtConferma->text())) {
            dialogs::ShowMessage(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                              "E' necessario reinserire entrambi i valori."));
            ui->txtPasswordNew->clear();
            ui->txtConferma->clear();
            forms::FocusField(ui->txtPasswordNew);
            return;
        }
        // Only the new field is normalised, because the confirmation has already matched it once
        // both were trimmed.
        const QString normal = app::NormalForm(ui->txtPasswordNew->text());
        // The stored form holds one 8-bit code per character: anything else could never be typed back.
        if (!app::IsStorable(normal)) {
            dialogs::ShowMessage(QStringLiteral("Attenzione: la nuova password contiene caratteri che non possono "
                                              "essere memorizzati (ad esempio il simbolo dell'euro). "
                                              "E' necessario scegliere un'altra password."));
            ui->txtPasswordNew->clear();
            ui->txtConferma->clear();
            forms::FocusField(ui->txtPasswordNew);
            return;
        }
        // A fresh random salt and the default iteration count on every change; a value still in
        // the older enciphered form is replaced by the hashed form here.
        app::WriteStoredValue(app::HashedValue(normal));
        dialogs::ShowMessage(QStringLiteral("Modifica della password completata con successo."));
        // Closing goes through closeEvent, which brings the login window back.
        close();
    } catch (const std::exception &) {
        // Reached when hashing or writing the file throws; the fields and the window are left as
        // they are, so the user can retry or leave.
        dialogs::ShowMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                          "della password. Si consiglia di reinstallare il software."));
    }
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *e)
{
    // Every close is accepted; there is nothing to confirm before leaving.
    e->accept();
    FormClose();
}

void TfrmCambiaPassword::FormClose()
{
    // showForLogin empties and focuses the login field, so the login after a change starts fresh.
    if (frmPassword)
        frmPassword->showForLogin();
}
