#pragma once
// The VAT number (partita IVA) check window; its rule and the VAT offices are in
// fleet/rules/PartitaIVA.h.
#include "forms/ShowHandler.h"

#include <QDialog>
#include <memory>

namespace Ui { class TfrmPartitaIva; }
class QLineEdit;
class QPushButton;

class TfrmPartitaIva : public forms::WithShowHandler<QDialog> {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);
    ~TfrmPartitaIva() override;

    // The controls the caller and the tests use, as they are named on the window.
    QLineEdit *txtPartitaIva;
    QPushButton *btnControlla, *btnChiudi;

public slots:
    void FormShow();
    void btnControllaClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmPartitaIva> ui;
};
