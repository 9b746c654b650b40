#pragma once
// The VAT number (partita IVA) check: the window, the check-digit rule and the VAT offices.
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui { class TfrmPartitaIva; }
class QLineEdit;
class QPushButton;

namespace fleet {

struct UfficioIva {
    const char *codice; // three digits
    const char *nome;   // UTF-8
};
constexpr int kUfficiIvaCount = 104;
extern const UfficioIva kUfficiIva[kUfficiIvaCount];

// The office of a three-digit code; empty when the code is not in the table.
QString NomeUfficioIva(const QString &codice);

// True when the text is eleven digits whose last is the check digit of the first ten.
bool CheckPIVA(const QString &number);

} // namespace fleet

class TfrmPartitaIva : public QDialog {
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

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmPartitaIva> ui;
};
