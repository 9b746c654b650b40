#pragma once
// The start menu: the three applications, help, information, splash, the maker's site, exit.
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui { class TfrmAvvio; }

class TfrmAvvio : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAvvio(QWidget *parent = nullptr);
    ~TfrmAvvio() override;

public slots:
    void imgAutomezziClick();
    void imgRegistroClick();
    void imgRiepilogoClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmAvvio> ui;
};

extern TfrmAvvio *frmAvvio;

// The help of the whole product.
QString AvvioHelpTitle();
QStringList AvvioHelpParagraphs();
