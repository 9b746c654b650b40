#pragma once
// Trip records built from field texts and small trip archives, on QtCore alone.
#include "RecordFixture.h"
#include "trips/rules/SchedaViaggio.h"

namespace tripfix {

using Trip = listfix::Fields; // ViaggioInCorso "Sì"/"No" or any text

inline trips::TSchedaViaggio MakeTrip(const Trip &trip)
{
    return listfix::MakeRecord<trips::TSchedaViaggio>(trip, trips::ViaggioInCorso);
}

inline QString YearPath() { return trips::YearArchivePath(QStringLiteral("2025")); }

// Appends the trips to the 2025 archive of the test's program folder.
inline void WriteTrips(const QList<Trip> &list)
{
    listfix::AppendRecords<trips::TSchedaViaggio>(YearPath(), trips::kSchedaViaggioSize, list, trips::ViaggioInCorso);
}

inline Trip Travel(const QString &from, const QString &to, const QString &place, const QString &plate,
                   const QString &inProgress = QStringLiteral("No"))
{
    return {{trips::DataPartenza, from}, {trips::DataRientro, to}, {trips::Luogo, place},
            {trips::Veicolo, QStringLiteral("Fiat Ducato")}, {trips::Targa, plate},
            {trips::ViaggioInCorso, inProgress}};
}

} // namespace tripfix
