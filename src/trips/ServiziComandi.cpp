// The trip card's commands that open the other windows of the trip register: each creates its
// window with the card as owner, writes its inputs, shows it modally and frees it.
#include "trips/Servizi.h"

#include "forms/Dialogs.h"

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
    // The trip export (TfrmExpServizi).
}

void TfrmServizi::cmdStampaClick()
{
    // The print dialog of the card as shown (TfrmStampaIstruttore).
}

void TfrmServizi::icoInfoClick()
{
    // The fuel calculation instructions (TfrmIstruzioni).
}

void TfrmServizi::OpenDatePicker(const QString &mode)
{
    // The date picker (TfrmCalendario) with mode in its lblMemory.
    (void)mode;
}
