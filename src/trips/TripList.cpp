/*
 * Passes calls to frmServizi, giving an empty path or false while it is null.
 */
#include "trips/TripList.h"

#include "trips/Servizi.h"

namespace trips {

QString TripCardArchivePath()
{
    return frmServizi ? frmServizi->archivePath() : QString();
}

bool LoadIntoTripCard(const TSchedaViaggio &rec, qint64 number)
{
    if (!frmServizi)
        return false;
    LoadIntoCard(frmServizi, rec, number);
    return true;
}

} // namespace trips
