// The trip card's commands that open the other windows of the trip register: each creates its
// window with the card as owner, writes its inputs, shows it modally and frees it.
#include "trips/Servizi.h"

#include "dialogs/Dialogs.h"
#include "trips/Calendario.h"
#include "trips/ExpServizi.h"
#include "trips/InCorso.h"
#include "trips/Istruzioni.h"
#include "trips/StampaIstruttore.h"
#include "trips/TrovaServizi.h"

#include <QLabel>
#include <QLineEdit>

void TfrmServizi::cmdTrovaClick()
{
    TfrmTrovaServizi search(this);
    search.lblMemory->setText(QStringLiteral("servizi"));
    dialogs::ShowModal(&search);
}

void TfrmServizi::cmdInCorsoClick()
{
    TfrmInCorso list(this);
    dialogs::ShowModal(&list);
}

void TfrmServizi::cmdEsportaClick()
{
    TfrmExpServizi dlg(this); // reads the year archive named in lblFile
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::cmdStampaClick()
{
    TfrmStampaIstruttore dlg(this, [this](int field) { return FieldText(field); }); // prints the card as shown
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::icoInfoClick()
{
    TfrmIstruzioni dlg(this);
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::OpenDatePicker(QLineEdit *field, const QString &mode)
{
    // A new picker at each use: it opens on today's date.
    TfrmCalendario picker(this);
    picker.lblMemory->setText(mode);
    picker.SetDestination([field](const QString &date) { field->setText(date); });
    dialogs::ShowModal(&picker);
}
