#pragma once
// The date picker: a month calendar whose "Importa" writes the picked date into the trip card's
// date field that the mode word in lblMemory names.
#include <QDialog>
#include <QString>
#include <memory>

class QCalendarWidget;
class QLabel;

namespace Ui {
class TfrmCalendario;
}

class TfrmCalendario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner = nullptr);
    ~TfrmCalendario() override;

    // The mode word that the opener writes before showing the window.
    QLabel *lblMemory;
    QCalendarWidget *calAppuntamenti;

public slots:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    std::unique_ptr<Ui::TfrmCalendario> ui;
};
