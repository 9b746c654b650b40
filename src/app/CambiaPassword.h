/*
 * Declares the window that checks the old password and stores a new one, handing control back to
 * the login window whenever it closes.
 */
#pragma once
// The change-password window, opened from the login window.
#include "forms/ShowHandler.h"

#include <QWidget>
#include <memory>

namespace Ui { class TfrmCambiaPassword; }
class QLineEdit;

class TfrmCambiaPassword : public forms::WithShowHandler<QWidget> {
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);
    ~TfrmCambiaPassword() override;

public slots:
    void FormShow();
    void fieldsChange();
    void cmdOKClick();
    void cmdEsciClick();
    // Called by closeEvent after it accepts the event, so every way of closing reopens the login
    // window.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmCambiaPassword> ui;
};

extern TfrmCambiaPassword *frmCambiaPassword;
