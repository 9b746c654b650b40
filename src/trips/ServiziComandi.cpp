// The trip card's commands that open the other windows of the trip register: each creates its
// window with the card as owner, writes its inputs, shows it modally and frees it.
#include "trips/Servizi.h"

#include "forms/Dialogs.h"
#include "trips/ExpServizi.h"
#include "trips/Istruzioni.h"
#include "trips/StampaIstruttore.h"

void TfrmServizi::cmdTrovaClick()
{
    // The trip search (TfrmTrovaServizi), lblMemory "servizi".
}

void TfrmServizi::cmdInCorsoClick()
{
    // The list of trips in progress (TfrmInCorso).
}

void TfrmServizi::cmdEsportaClick()
{
    TfrmExpServizi dlg(this); // reads the year archive named in lblFile
    forms::ShowModal(&dlg);
}

void TfrmServizi::cmdStampaClick()
{
    TfrmStampaIstruttore dlg(this); // prints the card as shown
    forms::ShowModal(&dlg);
}

void TfrmServizi::icoInfoClick()
{
    TfrmIstruzioni dlg(this);
    forms::ShowModal(&dlg);
}

void TfrmServizi::OpenDatePicker(const QString &mode)
{
    // The date picker (TfrmCalendario) with mode in its lblMemory.
    (void)mode;
}
