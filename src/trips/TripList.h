#pragma once
// The long-lived trip card as the trip search, the list of trips in progress and the other trip
// windows reach it: its archive, and loading a chosen trip into it.
#include "trips/rules/SchedaViaggio.h"

#include <QString>

class QWidget;

namespace trips {

// The long-lived trip card: the global instance, or a top-level window of its class or name;
// nullptr when it does not exist.
QWidget *TripCard();

// The year archive the trip card works on: its lblFile, trimmed; empty without a trip card.
QString TripCardArchivePath();

// Record to card on the trip card, then number into its lblPosizione, so that its next save
// overwrites that record. False, writing nothing, when there is no trip card.
bool LoadIntoTripCard(const TSchedaViaggio &rec, qint64 number);

} // namespace trips
