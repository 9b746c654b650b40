#pragma once
// The information window: the maker's e-mail link.
#include <QDialog>

namespace Ui { class TfrmInfo; }
class TLinkLabel;

class TfrmInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget *parent = nullptr);
    ~TfrmInfo() override;

    TLinkLabel *lnkWeb = nullptr;

public slots:
    void FormShow();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    Ui::TfrmInfo *ui;
};

// The mail link handed to the desktop: subject and body percent-encoded, in double quotes.
QString InfoMailTarget();
