#pragma once
// The trip card print: a small dialog that prints the trip card on screen, as shown, on the
// one-page sheet repDocumento.
#include "forms/CardArchive.h"

#include <QDialog>
#include <memory>

namespace Ui { class TfrmStampaIstruttore; }
class QLabel;
class QPushButton;
namespace report { class Report; }

class TfrmStampaIstruttore : public QDialog {
    Q_OBJECT
public:
    // card: the trip card's fields as it shows them, handed over by the card that opens the dialog.
    explicit TfrmStampaIstruttore(QWidget *owner = nullptr, forms::FieldTexts card = {});
    ~TfrmStampaIstruttore() override;

    // The controls the tests use, as they are named on the window.
    QLabel *lblTitolo;
    QPushButton *btnAnnulla, *btnStampa;
    // The report template designed into the dialog; prepared by Stampa.
    std::unique_ptr<report::Report> repDocumento;

public slots:
    void btnAnnullaClick();
    void btnStampaClick();

private:
    std::unique_ptr<Ui::TfrmStampaIstruttore> ui;
    forms::FieldTexts m_card;
};
