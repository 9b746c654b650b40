#pragma once
// The login window, first and main window of the program.
#include "forms/ShowHandler.h"

#include <QWidget>
#include <memory>

namespace Ui { class TfrmPassword; }
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPassword : public forms::WithShowHandler<QWidget> {
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    ~TfrmPassword() override;

    // Written by the change-password window when it closes.
    QLineEdit *txtPassword = nullptr;
    QLabel *lblMemory = nullptr;
    QPushButton *cmdOK = nullptr;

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
