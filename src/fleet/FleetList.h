#pragma once
// Where a vehicle chosen in the fleet search or the list of available vehicles goes.
#include "fleet/rules/SchedaAutomezzo.h"

#include <QString>

class QWidget;
class TfrmFlotta;

namespace fleet {

// --- Where a chosen vehicle goes ---------------------------------------------------------

// A long-lived window among the top-level windows, by its class or its object name;
// nullptr when it does not exist (yet). The trip card and the summary query are found so.
QWidget *FindLongLivedWindow(const char *className, const char *objectName);

// Record to card on the vehicle card, then number into lblPosizione.
void LoadIntoVehicleCard(TfrmFlotta *card, const TSchedaAutomezzo &rec, qint64 number);
// Make and model joined by a blank into txtVeicolo, the plate into txtTarga, the owner into
// txtConduttore; nothing else of the trip card changes.
void LoadIntoTripCard(QWidget *trip, const TSchedaAutomezzo &rec);
// The plate into txtCliente of the summary query.
void LoadIntoSummaryQuery(QWidget *query, const TSchedaAutomezzo &rec);

// Writes the vehicle into the window that the trimmed mode word names ("flotta", "servizi",
// "riepcosti"); false, writing nothing, for any other word or when that window does not exist.
bool LoadVehicle(const QString &mode, const TSchedaAutomezzo &rec, qint64 number);

} // namespace fleet
