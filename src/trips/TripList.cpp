#include "trips/TripList.h"

#include "fleet/FleetList.h"
#include "runtime/Text.h"
#include "trips/Servizi.h"

#include <QLabel>

namespace trips {

QWidget *TripCard()
{
    if (frmServizi)
        return frmServizi;
    return fleet::FindLongLivedWindow("TfrmServizi", "frmServizi");
}

QString TripCardArchivePath()
{
    QWidget *card = TripCard();
    QLabel *file = card ? card->findChild<QLabel *>(QStringLiteral("lblFile")) : nullptr;
    return file ? rt::Trim(file->text()) : QString();
}

bool LoadIntoTripCard(const TSchedaViaggio &rec, qint64 number)
{
    auto *card = qobject_cast<TfrmServizi *>(TripCard());
    if (!card)
        return false;
    LoadIntoCard(card, rec, number);
    return true;
}

} // namespace trips
