#pragma once
// The year chooser: the entry window of the trip register. The user types a calendar year and
// opens it; the trip card then works on that year's archive.
#include "forms/ShowHandler.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TImage;

namespace Ui {
class TfrmMenuServizi;
}

class TfrmMenuServizi : public forms::WithShowHandler<QWidget> {
    Q_OBJECT

public:
    explicit TfrmMenuServizi(QWidget *parent = nullptr);
    ~TfrmMenuServizi() override;

    // The help of the trip register (the trip card shows the same); the manual lists it too.
    static QString helpTitle();
    static QString helpText();

    QLineEdit *txtAnnoPreventivi;
    QPushButton *btnApriPreventivi;
    TImage *imgGuida, *imgEsci;
    QLabel *lblInfo;

public slots:
    void FormShow();
    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();
    void FormClose();

signals:
    // Closed without opening a year: whoever opened the chooser takes over.
    void closed();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmMenuServizi> ui;
    // Where the window returns when it closes: the trip card once a year is opened, else
    // whoever opened the chooser.
    bool m_yearOpened = false;
};

extern TfrmMenuServizi *frmMenuServizi;

