#include "trips/Calendario.h"
#include "ui_Calendario.h"

#include "forms/FieldRules.h"
#include "forms/ListWindow.h"
#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"
#include "trips/Servizi.h"
#include "trips/TripList.h"

#include <QCalendarWidget>
#include <QLineEdit>

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmCalendario>())
{
    ui->setupUi(this);
    lblMemory = ui->lblMemory;
    calAppuntamenti = ui->calAppuntamenti;
    // Fixed size, no title-bar buttons: it is closed by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(253, 294);
    forms::SetVerticalGradient(this, QColor(255, 255, 255), QColor(0x35, 0x25, 0x25));
    connect(ui->btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    forms::ClickOnReturn(ui->btnImportaData);
    forms::ClickOnReturn(ui->btnAnnulla);
    // It closes through "Importa" or "Annulla" only.
    forms::IgnoreEscape(this);
    FormCreate();
}

TfrmCalendario::~TfrmCalendario() = default;

void TfrmCalendario::FormCreate()
{
    rt::SetItalianFormats();
    // Every use opens on today's date, whatever the field holds.
    ui->calAppuntamenti->setSelectedDate(QDate::currentDate());
}

void TfrmCalendario::btnImportaDataClick()
{
    // Compared as written: no trimming, case significant. Any other word leaves the picker open.
    auto *card = qobject_cast<TfrmServizi *>(trips::TripCard());
    QLineEdit *field = card ? card->DateFieldForMode(ui->lblMemory->text()) : nullptr;
    if (!field)
        return;
    field->setText(rt::DateToStr(ui->calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
