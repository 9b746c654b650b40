#pragma once
// The splash window: the maker's banner and web site.
#include <QDialog>

namespace Ui { class TfrmSplash; }
class TLinkLabel;

class TfrmSplash : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;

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
    Ui::TfrmSplash *ui;
};
