#pragma once
// The tax code (codice fiscale) check: the window and the check-character rule.
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui { class TfrmCodFisc; }
class QLineEdit;
class QPushButton;

namespace fleet {

// Values of the characters "0" to "Z" (codes 48 to 90) at the odd and at the even positions
// of the first fifteen; the seven signs between "9" and "A" count 0.
extern const unsigned char kCFDispari[43];
extern const unsigned char kCFPari[43];

// True when the 16th character is the check letter of the first fifteen. Any other length,
// or a character outside "0" to "Z" among the first fifteen, is not a valid code.
bool CheckCF(const QString &code);

} // namespace fleet

class TfrmCodFisc : public QDialog {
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

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void txtCodFiscKeyUp();
    std::unique_ptr<Ui::TfrmCodFisc> ui;
};
