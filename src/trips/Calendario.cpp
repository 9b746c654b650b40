#include "trips/Calendario.h"
#include "ui_Calendario.h"

#include "forms/FieldRules.h"
#include "forms/ListWindow.h"
#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"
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
    FormCreate();
}

TfrmCalendario::~TfrmCalendario() = default;

void TfrmCalendario::FormCreate()
{
    rt::SetItalianFormats();
    // Every use opens on today's date, whatever the field holds.
    ui->calAppuntamenti->setSelectedDate(QDate::currentDate());
}

QString TfrmCalendario::FieldOfMode(const QString &mode)
{
    static const struct {
        const char *mode;
        const char *field;
    } table[] = {{"datapartenza", "txtDataPartenza"}, {"datarientro", "txtDataRientro"},
                 {"datarif01", "txtDataRif01"},       {"datarif02", "txtDataRif02"},
                 {"datarif03", "txtDataRif03"},       {"datarif04", "txtDataRif04"},
                 {"datarif05", "txtDataRif05"}};
    for (const auto &row : table)
        if (mode == QLatin1String(row.mode))
            return QString::fromLatin1(row.field);
    return QString();
}

void TfrmCalendario::btnImportaDataClick()
{
    // Compared as written: no trimming, case significant. Any other word leaves the picker open.
    const QString field = FieldOfMode(ui->lblMemory->text());
    if (field.isEmpty())
        return;
    QWidget *card = trips::TripCard();
    if (auto *edit = card ? card->findChild<QLineEdit *>(field) : nullptr)
        edit->setText(rt::DateToStr(ui->calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
