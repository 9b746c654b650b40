#pragma once
// The tax code (codice fiscale) check window; its rule is fleet::CheckCF (fleet/rules/CodFisc.h).
#include "forms/ShowHandler.h"

#include <QDialog>
#include <memory>

namespace Ui { class TfrmCodFisc; }
class QLineEdit;
class QPushButton;

class TfrmCodFisc : public forms::WithShowHandler<QDialog> {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);
    ~TfrmCodFisc() override;

    // The controls the caller and the tests use, as they are named on the window.
    QLineEdit *txtCodFisc;
    QPushButton *btnControlla, *btnChiudi;

public slots:
    void FormShow();
    void btnControllaClick();
    void btnChiudiClick();

private:
    void txtCodFiscKeyUp();
    std::unique_ptr<Ui::TfrmCodFisc> ui;
};
