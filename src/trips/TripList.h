#pragma once
// The long-lived trip card as the trip search and the list of trips in progress reach it: its
// archive, and loading a chosen trip into it.
#include "trips/rules/SchedaViaggio.h"

#include <QString>

namespace trips {

// The year archive the long-lived trip card frmServizi works on; empty without a trip card.
QString TripCardArchivePath();

// Record to card on the trip card, then number into its lblPosizione, so that its next save
// overwrites that record. False, writing nothing, when there is no trip card.
bool LoadIntoTripCard(const TSchedaViaggio &rec, qint64 number);

} // namespace trips
