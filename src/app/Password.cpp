/*
 * Runs the login window, the program's main window: the typed password, in normal form, is checked
 * against the stored value, and on a match the start menu is shown and this window hidden. The OK
 * button and the Return key act only while the field holds more than blanks. The change-password
 * button hands over to the change window, which brings this one back through showForLogin. Esci
 * and any close by the desktop end the program through TerminateApplication.
 */
#include "app/Password.h"
#include "ui_Password.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/PasswordStore.h"
#include "shared/Picture.h"
#include "app/Startup.h"
#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "runtime/Text.h"

#include <QCloseEvent>
#include <QKeyEvent>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent)
    : forms::WithShowHandler<QWidget>(parent, Qt::Window)
    , ui(std::make_unique<Ui::TfrmPassword>())
{
    ui->setupUi(this);
    shared::UseDesignFontSizes(this);
    shared::MakeFixedWindow(this, 434, 419);
    forms::SetVerticalGradient(ui->bkgSfondo, forms::colours::kAccessRose, Qt::white);
    // Shows the password a fresh installation holds, taken from the macro TRAGORA_DEFAULT_PASSWORD
    // at build time.
    ui->lblRigo04->setText(QStringLiteral("usare la password \"%1\" (senza le virgolette).")
                               .arg(QStringLiteral(TRAGORA_DEFAULT_PASSWORD)));
    ui->effPassword->setVisible(false);
    ui->lblMemory->clear();

    forms::AttachHighlight(ui->txtPassword, ui->effPassword);
    connect(ui->txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // Returning true consumes Return and Enter even when the field is blank, where they then do
    // nothing; every other key goes on as usual.
    forms::OnKeyDown(ui->txtPassword, [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        if (!rt::Trim(ui->txtPassword->text()).isEmpty())
            cmdOKClick();
        return true;
    });
    forms::OnKeyUp(ui->txtPassword, [this] { txtPasswordKeyUp(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(ui->btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    forms::SetupButtons(this);
    onShow([this] { FormShow(); });
}

TfrmPassword::~TfrmPassword() = default;

void TfrmPassword::FormShow()
{
    shared::CentreOnScreen(this);
    forms::FocusField(ui->txtPassword);
}

void TfrmPassword::showForLogin()
{
    ui->txtPassword->clear();
    ui->lblMemory->clear();
    show();
    activateWindow();
    forms::FocusField(ui->txtPassword);
}

void TfrmPassword::txtPasswordChange()
{
    ui->cmdOK->setEnabled(!rt::Trim(ui->txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp()
{
    txtPasswordChange();
}

void TfrmPassword::cmdOKClick()
{
    try {
        // The stored value is looked at only here; no control keeps it.
        ui->lblMemory->clear();
        // Read anew at each attempt, so a password changed a moment ago is the one checked.
        const QString stored = app::ReadStoredValue();
        const bool right = app::MatchesStored(stored, app::NormalForm(ui->txtPassword->text()));
        if (right) {
            if (frmAvvio)
                frmAvvio->show();
            // Hidden, not closed: closing would end the program through closeEvent.
            hide();
            return;
        }
        // Whichever button is pressed, the field is then emptied and focused again for another
        // try.
        dialogs::MessageDlg(QStringLiteral("Attenzione: password errata."), dialogs::MsgType::Warning,
                          dialogs::MsgButtons::OkCancel);
        ui->txtPassword->clear();
        forms::FocusField(ui->txtPassword);
    } catch (const std::exception &) {
        dialogs::ShowMessage(app::PasswordReadErrorMessage());
    }
}

void TfrmPassword::cmdEsciClick()
{
    // The flag keeps closeEvent from terminating as well, so TerminateApplication runs only once
    // for Esci.
    m_leaving = true;
    close();
    m_leaving = false;
    TerminateApplication();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    if (frmCambiaPassword)
        frmCambiaPassword->show();
    // Hidden, not closed, for the same reason as after a right password.
    hide();
}

void TfrmPassword::closeEvent(QCloseEvent *e)
{
    // The main window has no close control; if the desktop closes it anyway, that is "Esci".
    e->accept();
    if (!m_leaving)
        TerminateApplication();
}
