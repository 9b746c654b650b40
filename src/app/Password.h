#pragma once
// The login window, first and main window of the program.
#include "forms/ShowHandler.h"

#include <QWidget>
#include <memory>

namespace Ui { class TfrmPassword; }

class TfrmPassword : public forms::WithShowHandler<QWidget> {
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    ~TfrmPassword() override;

    // Back from the change of password: shown and active again, with the password field empty
    // and focused.
    void showForLogin();

public slots:
    void FormShow();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmPassword> ui;
    bool m_leaving = false;
};

extern TfrmPassword *frmPassword;
